/*
 * Works out which trigger overlaps and touches have changed, queues reports of the changes, and
 * later calls the components' hooks. FindOverlaps and NoteTouch compare fresh results with what
 * the proxies and contacts remember, and push to the queues without running a handler. Report then
 * sends trigger exits, trigger entries and contacts, in that order, and empties the queues. Each
 * send notes the listeners on both sides before it calls the first of them.
 */
#include "engine/physics/world.h"

namespace physics {
namespace {

bool AreBothOn(const Collider* a, const Collider* b) {
    return a && b && a->IsActiveAndEnabled() && b->IsActiveAndEnabled();
}

/// Who hears about a collider, noted before any handler can reparent it.
class Audience {
public:
    explicit Audience(Collider& collider) : body(collider.Body()), own(collider.GetObject()) {}

    template <class Hook, class Argument>
    void Send(Hook hook, Argument& argument) const {
        own.Send(hook, argument);
        // A collider on the body's own object would otherwise hear everything twice.
        if (body && &body->GetObject() != &own) body->GetObject().Send(hook, argument);
    }

    RigidBody* const body;

private:
    Object& own;
};

/// Another contact that touches, between the same two bodies.
Contact* TouchingTwin(const Contact& contact) {
    for (const Proxy* proxy : contact.a.body->proxies) {
        for (const std::shared_ptr<Contact>& twin : proxy->contacts) {
            const Proxy& other = twin->Other(*proxy);
            // Colliders without a body count as separate partners, so leaving one while still
            // touching another is reported.
            const bool same = other.body ? other.body == contact.b.body : &other == &contact.b;
            if (same && twin->touching && twin.get() != &contact) return twin.get();
        }
    }
    return nullptr;
}

/// The solver's own impulse is spread over several substeps, so the first may be any share of it.
Vec3 ImpulseOf(const Contact& contact) {
    // A side without a body adds nothing, as if its mass were infinite. A mass of 2 that meets
    // such a collider at speed 3 along the normal gets 3 / 0.5 = 6; against another mass of 2 it
    // gets 3 / 1 = 3. Sides that are moving apart give zero.
    const float inverseMass = contact.a.body->rigid.getInvMass() +
                              (contact.b.body ? contact.b.body->rigid.getInvMass() : 0);
    return contact.normal * std::max(0.0f, Dot(contact.velocity, contact.normal)) / inverseMass;
}

/// Whether `mover` passed through `trigger` on its way here.
bool Crossed(const Solid& mover, Vec3 way, const Solid& trigger) {
    // Sweeps backwards from the present place, so `way` must not be zero. A mover that already
    // overlapped the trigger before the move is leaving it, not crossing it.
    if (!Sweep(mover.Core(1), Normalized(-way), Length(way), trigger)) return false;
    Solid before = mover;
    before.center -= way;
    return !Overlap(before, trigger);
}

}  // namespace

void World::NoteTouch(Contact& contact, bool touching) {
    // The flag changes even when a twin keeps the report back, since later searches for twins read
    // it. With two colliders of a box landing on one floor, the first touch is reported and the
    // second is not; on lifting, only the last to leave is.
    if (std::exchange(contact.touching, touching) == touching) return;
    // Two bodies are reported once, however many of their colliders meet.
    if (TouchingTwin(contact)) return;
    contactReports.push_back({contact.a.collider, contact.b.collider, touching, contact.point,
                              contact.normal, touching ? ImpulseOf(contact) : kZero,
                              contact.velocity});
    for (Body* body : {contact.a.body, contact.b.body}) {
        if (touching && body && body->owner.IsContinuous()) body->isHeld = true;
    }
}

void World::FindOverlaps(Proxy& proxy) {
    proxy.moved = false;
    const bool sweeps = proxy.body && proxy.body->awake && proxy.body->owner.IsContinuous();
    const Vec3 way = sweeps ? proxy.body->pose.position - proxy.body->previous.position : kZero;
    Bounds reach = proxy.bounds;
    // Covers the start of the move as well as its end: bounds of 10 to 11 after a move of 5 give a
    // reach of 5 to 11.
    reach.Add(Bounds{reach.min - way, reach.max - way});

    found.clear();
    // A trigger looks for every role and anything else only for triggers, so pairs without a
    // trigger never get here.
    index.Near(reach, CollisionMask(proxy.layer),
               proxy.role == Role::Trigger ? kAllRoles : Role::Trigger, [&](Proxy& other) {
                   if (!MayMeet(proxy, other)) return;
                   if (Overlap(proxy.solid, other.solid) ||
                       (way != kZero && Crossed(proxy.solid, way, other.solid))) {
                       found.push_back(&other);
                   }
               });
    // The order counts in this comparison. The same proxies in another order pass on to the loops
    // below, which then find nothing to report.
    if (found == proxy.overlaps) return;

    for (Proxy* other : proxy.overlaps) {
        if (std::ranges::count(found, other) > 0) continue;
        // Both lists are kept in step, so the other proxy's own search does not report the same
        // change again.
        std::erase(other->overlaps, &proxy);
        triggerReports.push_back({proxy.collider, other->collider, false});
    }
    for (Proxy* other : found) {
        if (std::ranges::count(proxy.overlaps, other) > 0) continue;
        other->overlaps.push_back(&proxy);
        triggerReports.push_back({proxy.collider, other->collider, true});
    }
    proxy.overlaps = found;
}

void World::Report() {
    // Exits go out before entries, whatever order they were queued in.
    for (const bool entries : {false, true}) {
        for (const TriggerReport& report : triggerReports) {
            if (report.enters == entries) Send(report);
        }
    }
    triggerReports.clear();
    for (const ContactReport& report : contactReports) Send(report);
    contactReports.clear();
}

void World::Send(const TriggerReport& report) {
    // Checked on sending, so a collider that an earlier handler turned off hears nothing more.
    if (!AreBothOn(report.a, report.b)) return;
    const auto hook = report.enters ? &Component::OnTriggerEnter : &Component::OnTriggerExit;
    const Audience a(*report.a);
    const Audience b(*report.b);
    a.Send(hook, *report.b);
    b.Send(hook, *report.a);
}

void World::Send(const ContactReport& report) {
    if (!AreBothOn(report.a, report.b)) return;
    const auto hook = report.begins ? &Component::OnCollisionEnter : &Component::OnCollisionExit;
    const Audience a(*report.a);
    const Audience b(*report.b);
    const Collision forA{*report.b,     b.body,         *report.a,      report.point,
                         report.normal, report.impulse, report.velocity};
    // The same touch from the other side: the point stays, while normal, impulse and velocity turn
    // round.
    const Collision forB{*report.a,      a.body,          *report.b,       report.point,
                         -report.normal, -report.impulse, -report.velocity};
    // What was thrown may change in its own handlers, and the struck side must see it as it came.
    const bool aIsLast = a.body && a.body->IsContinuous();
    if (!aIsLast) a.Send(hook, forA);
    b.Send(hook, forB);
    if (aIsLast) a.Send(hook, forA);
}

}  // namespace physics
