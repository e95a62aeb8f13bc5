/*
 * Keeps a searchable index of colliders, as proxies, and moves the dynamic bodies among them.
 * Changes between steps are mostly just marked as stale or moved; Index and Step work those lists
 * off before anything relies on the poses. Each substep starts from the awake bodies, gathers
 * their contacts and joints, hands them to Bullet's solver and advances the poses, stopping fast
 * bodies short of what they would pass through. A step ends with overlaps, showing the result, and
 * putting to sleep whole groups that have come to rest.
 */
#include "engine/physics/world.h"

#include "engine/physics/joint.h"

namespace physics {
namespace {

constexpr float kSubstep = 0.01f;
constexpr float kTimeToSleep = 0.5f;

bool Differ(const Solid& a, const Solid& b) {
    return physics::Differ(a.center, b.center) || physics::Differ(a.rotation, b.rotation) ||
           physics::Differ(a.halfSize, b.halfSize);
}

// Expresses a world solid relative to `from`; PlaceOnBody does the reverse.
Solid Seen(const Pose& from, Solid solid) {
    solid.center = from.ToLocal(solid.center);
    solid.rotation = Inverse(from.rotation) * solid.rotation;
    return solid;
}

bool IsOnDynamicBody(const Proxy& proxy) {
    return proxy.body && proxy.body->IsDynamic();
}

bool IsInTheWay(const Proxy& proxy) {
    return !proxy.collider.IsPassable() && !(proxy.body && proxy.body->IsPassenger());
}

}  // namespace

World::World() : ground(0, nullptr, nullptr) {
    for (const Data& row : Data::Load("layers.yaml").Find("collisions")->AsMap()) {
        const Layer first = Layer::Named(row.Key());
        for (const Data& name : row.AsList()) {
            const Layer second = Layer::Named(name.AsText());
            // Written both ways, so a pair need be listed only once: a row for layer 2 naming
            // layer 5 sets bit 5 in mask 2 and bit 2 in mask 5.
            collisionMasks[first.index].bits |= LayerMask::Of(second).bits;
            collisionMasks[second.index].bits |= LayerMask::Of(first).bits;
            collidingLayers = collidingLayers | LayerMask::Of(first) | LayerMask::Of(second);
        }
    }
    solverSettings.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    solverSettings.m_erp = solverSettings.m_erp2 = kErrorReduction;
    solverSettings.m_linearSlop = 0.001f;
    // Contacts that close at less than 1 metre a second do not bounce, which lets things settle.
    solverSettings.m_restitutionVelocityThreshold = 1;
    // Every overlap is undone by moving the bodies, so that none of it is kept as speed.
    solverSettings.m_splitImpulsePenetrationThreshold = 0;
}

void World::Remove(Proxy& proxy) {
    // Unfiling comes first, while the proxy still knows its contacts and body, so that what rested
    // on it is woken.
    Unfile(proxy);
    for (Proxy* other : proxy.overlaps) std::erase(other->overlaps, &proxy);
    if (proxy.body) std::erase(proxy.body->proxies, &proxy);
}

void World::Refile(Proxy& proxy) {
    Unfile(proxy);
    Add(proxy);
}

void World::Reconsider(Proxy& proxy) {
    // Nothing has moved, but the mark makes the next step search for overlaps and wake neighbours
    // again.
    MarkMoved(proxy);
    if (proxy.body) Wake(*proxy.body);
}

void World::Add(Proxy& proxy) {
    const RigidBody* owner = proxy.collider.FindInParents<RigidBody>();
    if (Body* body = owner ? &owner->Simulated() : nullptr; body != proxy.body) {
        if (proxy.body) std::erase(proxy.body->proxies, &proxy);
        if (body) body->proxies.push_back(&proxy);
        proxy.body = body;
    }
    proxy.layer = proxy.collider.GetLayer();
    // The role depends on the body, which therefore has to be settled above.
    proxy.role = proxy.collider.IsTrigger() ? Role::Trigger
                 : IsOnDynamicBody(proxy)   ? Role::Dynamic
                                            : Role::Fixed;
    // An entry left in the stale list does no harm: Sync passes over a proxy whose flag is down.
    proxy.stale = false;
    proxy.solid = proxy.collider.WorldSolid();
    proxy.bounds = proxy.solid.GetBounds();
    index.Insert(proxy);
    if (IsOnDynamicBody(proxy)) {
        // The offset is taken from the object's pose, and the solid is then placed by the body's
        // simulated pose. The two can differ while the object is shown between steps.
        proxy.onBody = Seen(Pose::Of(owner->GetObject()), proxy.solid);
        proxy.body->massIsStale = true;
        PlaceOnBody(proxy);
    }
    Reconsider(proxy);
}

void World::Unfile(Proxy& proxy) {
    while (!proxy.contacts.empty()) {
        // Drop takes the contact out of this list, which is what ends the loop.
        Contact& contact = *proxy.contacts.back();
        if (Body* other = contact.Other(proxy).body) Wake(*other);
        Drop(contact);
    }
    index.Remove(proxy);
    if (proxy.body) proxy.body->massIsStale = true;
}

void World::MarkStale(Proxy& proxy) {
    // Filed by layer, so that a query need only refresh the layers it asks for. The flag keeps a
    // proxy from being listed again while it waits.
    if (!std::exchange(proxy.stale, true)) staleProxies[proxy.layer.index].emplace_back(proxy);
}

void World::MarkStale(Body& body) {
    if (std::exchange(body.stale, true)) return;
    (body.IsDynamic() ? staleDynamics : staleKinematics).emplace_back(body);
}

void World::MarkMoved(Proxy& proxy) {
    if (!std::exchange(proxy.moved, true)) moved.emplace_back(proxy);
}

void World::PlaceOnBody(Proxy& proxy) {
    Solid solid = proxy.onBody;
    solid.center = proxy.body->pose.ToWorld(solid.center);
    solid.rotation = proxy.body->pose.rotation * solid.rotation;
    Place(proxy, solid);
}

void World::Place(Proxy& proxy, const Solid& solid) {
    proxy.solid = solid;
    proxy.bounds = solid.GetBounds();
    index.Move(proxy);
    MarkMoved(proxy);
}

void World::Sync(Proxy& proxy) {
    if (!std::exchange(proxy.stale, false)) return;
    const Solid solid = proxy.collider.WorldSolid();
    if (!IsOnDynamicBody(proxy)) {
        if (Differ(solid, proxy.solid)) Place(proxy, solid);
    } else if (const Solid onBody = Seen(Pose::Of(proxy.body->owner.GetObject()), solid);
               Differ(onBody, proxy.onBody)) {
        proxy.onBody = onBody;
        proxy.body->massIsStale = true;
        PlaceOnBody(proxy);
        Wake(*proxy.body);
    }
}

const ColliderIndex& World::Index(LayerMask layers) {
    // Bodies take in their objects' new poses whatever the layers, before colliders are measured
    // against them.
    for (Body* body : staleDynamics) {
        if (body) body->Sync();
    }
    staleDynamics.clear();
    // Clears the lowest set bit each time round: 0b1010 visits layers 1 and 3.
    for (uint32_t bits = layers.bits; bits != 0; bits &= bits - 1) {
        std::vector<Ref<Proxy>>& stale = staleProxies[std::countr_zero(bits)];
        for (Proxy* proxy : stale) {
            if (proxy) Sync(*proxy);
        }
        stale.clear();
    }
    return index;
}

bool World::MayMeet(const Proxy& a, const Proxy& b) const {
    return a.body != b.body && !a.collider.Ignores(b.collider);
}

bool World::MayTouch(const Proxy& a, const Proxy& b) const {
    // Jointed bodies pass through each other, or their contacts would fight the joint.
    return MayMeet(a, b) && IsInTheWay(a) && IsInTheWay(b) &&
           !(a.body && b.body && a.body->IsJointedTo(*b.body));
}

void World::Wake(Body& body) {
    // Starting the rest time again keeps the body awake for at least kTimeToSleep more.
    body.restTime = 0;
    Rouse(body);
}

/// Keeps the time that it has rested, so that a heap can fall asleep again as one.
void World::Rouse(Body& body) {
    if (!body.IsDynamic() || std::exchange(body.awake, true)) return;
    // Otherwise it would be shown coming from a pose it had before it slept.
    body.previous = body.pose;
    awake.push_back(&body);
}

void World::PutToSleep(Body& body) {
    if (std::exchange(body.awake, false)) std::erase(awake, &body);
}

void World::Step(float seconds) {
    ++step;
    index.Balance();
    // Fresh poses first, then the kinematic bodies that follow them: both can mark proxies as
    // moved, and WakeAroundMoved reads those marks.
    Index(collidingLayers);
    FollowKinematics(seconds);
    WakeAroundMoved();
    for (Body* body : awake) {
        body->previous = body->pose;
        body->isHeld = false;
    }

    // A step of 0.02 seconds makes two substeps of 0.01; one of 0.016 rounds to two of 0.008.
    const int substeps = std::max(1, RoundToInt(seconds / kSubstep));
    for (int i = 0; i < substeps && !awake.empty(); ++i) Substep(seconds / substeps);

    for (Proxy* proxy : moved) {
        if (proxy) FindOverlaps(*proxy);
    }
    moved.clear();
    // Handlers see where things are, not where they are drawn.
    Show(1);
    SleepRestingIslands(seconds);
}

void World::Show(float fraction) {
    // No layers are asked for, but dynamic bodies are still synced, so a pose just written to an
    // object is taken in before Show writes over it.
    Index({});
    // Writing a parent's pose carries its children off, so they come after it.
    const auto byDepth = [](const Body* a, const Body* b) { return a->depth < b->depth; };
    if (!std::ranges::is_sorted(awake, byDepth)) std::ranges::stable_sort(awake, byDepth);
    for (Body* body : awake) body->Show(fraction);
}

void World::FollowKinematics(float seconds) {
    for (Body* body : staleKinematics) {
        // Since it was listed, the body may have gone, been synced or turned dynamic.
        if (!body || !body->stale || body->IsDynamic()) continue;
        body->Follow(step, seconds);
        if (!std::exchange(body->isFollowing, true)) following.emplace_back(body);
    }
    staleKinematics.clear();
    // A body that has stopped moving must lose its velocity, or it would go on pushing what it
    // touches. One turned dynamic leaves the list with its velocity kept.
    std::erase_if(following, [&](Body* body) {
        if (!body) return true;
        if (!body->IsDynamic()) {
            if (!body->HasStopped(step, seconds)) return false;
            body->Stop();
        }
        body->isFollowing = false;
        return true;
    });
}

void World::WakeAroundMoved() {
    for (Proxy* proxy : moved) {
        if (!proxy || proxy->role != Role::Fixed) continue;
        for (const std::shared_ptr<Contact>& contact : proxy->contacts) {
            // Side `a` is the dynamic one, as ContactBetween makes it.
            Wake(*contact->a.body);
            // Points are kept relative to a body, and this one may have moved without it.
            if (!proxy->body || !proxy->body->isFollowing) contact->manifold.clearManifold();
        }
        // Sleepers that the moved collider has newly come up to have no contact with it yet, so
        // they are looked for by place.
        index.Near(Grown(proxy->bounds, kContactMargin), CollisionMask(proxy->layer), Role::Dynamic,
                   [&](Proxy& other) {
                       if (!other.body->awake && MayTouch(*proxy, other)) Wake(*other.body);
                   });
    }
}

void World::Substep(float seconds) {
    ++substep;
    contacts.clear();
    joints.clear();
    solverBodies.clear();
    solverManifolds.clear();
    solverJoints.clear();
    admittedCount = 0;

    for (Body* body : awake) {
        body->Sync();
        body->ApplyGravityAndDamping(seconds);
        body->isTouching = false;
    }
    // The list grows as sleepers are touched.
    for (size_t i = 0; i < awake.size(); ++i) {
        // The reference is to the body and not to its slot in the list, so it outlives the list's
        // growth.
        Body& body = *awake[i];
        solverBodies.push_back(&body.rigid);
        for (Proxy* proxy : body.proxies) {
            if (proxy->role == Role::Dynamic) FindContacts(*proxy, seconds);
        }
        GatherJoints(body, seconds);
    }

    solverSettings.m_timeStep = seconds;
    solver.solveGroup(solverBodies.data(), static_cast<int>(solverBodies.size()),
                      solverManifolds.data(), static_cast<int>(solverManifolds.size()),
                      solverJoints.data(), static_cast<int>(solverJoints.size()), solverSettings,
                      nullptr, nullptr);
    for (Contact* contact : contacts) {
        // Having points is not yet a touch, as these can arise within the margin; the solver must
        // have pressed on them.
        if (!contact->touching && contact->IsPressed()) NoteTouch(*contact, true);
    }

    for (Body* body : awake) {
        body->LimitVelocity();
        body->Advance(body->isHeld ? 0 : seconds, FreeShareOfMove(*body, seconds));
    }
    // Joints are corrected once both of their bodies have their new poses.
    for (Joint* joint : joints) joint->Correct();
}

void World::FindContacts(Proxy& proxy, float seconds) {
    const auto update = [&](Proxy& other) {
        if (!MayTouch(proxy, other)) return;
        Contact& contact = ContactBetween(proxy, other);
        // Two awake dynamic bodies find each other from both sides; the second finding stops here,
        // so the solver gets the contact once.
        if (std::exchange(contact.lastSeen, substep) == substep) return;
        contact.Update(seconds);
        if (!contact.HasPoints()) return NoteTouch(contact, false);

        contacts.push_back(&contact);
        solverManifolds.push_back(&contact.manifold);
        proxy.body->isTouching = true;
        if (other.body) other.body->isTouching = true;
        Admit(other.body);
    };
    index.Near(Grown(proxy.bounds, kContactMargin), CollisionMask(proxy.layer), kSolidRoles,
               update);

    // Backwards, since Drop erases from this list. What was not seen in this substep is out of
    // reach or may no longer touch.
    for (size_t i = proxy.contacts.size(); i-- > 0;) {
        Contact& contact = *proxy.contacts[i];
        if (contact.lastSeen == substep) continue;
        // What rested on a body that was teleported has to fall.
        if (Body* other = contact.Other(proxy).body; other && contact.touching) Wake(*other);
        NoteTouch(contact, false);
        Drop(contact);
    }
}

Contact& World::ContactBetween(Proxy& dynamic, Proxy& other) {
    for (const std::shared_ptr<Contact>& contact : dynamic.contacts) {
        if (&contact->Other(dynamic) == &other) return *contact;
    }
    // The dynamic side goes first. A collider without a body is solved against the shared
    // `ground`.
    other.contacts.push_back(std::make_shared<Contact>(dynamic, other, dynamic.body->rigid,
                                                       other.body ? other.body->rigid : ground));
    return *dynamic.contacts.emplace_back(other.contacts.back());
}

void World::Drop(Contact& contact) {
    // Both lists share ownership, so the contact may be gone once the second has let go; callers
    // must not use it afterwards.
    Proxy* const sides[] = {&contact.a, &contact.b};
    for (Proxy* side : sides) {
        std::erase_if(side->contacts, [dropped = &contact](const std::shared_ptr<Contact>& held) {
            return held.get() == dropped;
        });
    }
}

void World::GatherJoints(Body& body, float seconds) {
    for (Joint* joint : body.joints) {
        Body& other = body.Across(*joint);
        if (!other.owner.IsActiveAndEnabled()) continue;
        // Before the check below, so that a sleeping partner is roused and joins the awake list,
        // where its own turn gathers the joint.
        Admit(&other);
        // Between two dynamic bodies only the joint's own body gathers it, so it is solved once.
        if (other.IsDynamic() && &joint->Own() != &body) continue;
        joint->Prepare(seconds);
        joint->constraint->setOverrideNumSolverIterations(body.settings.solverIterations);
        joints.push_back(joint);
        solverJoints.push_back(joint->constraint.get());
    }
}

/// Makes ready for the solver a body that an awake one touches or is jointed to.
void World::Admit(Body* body) {
    if (!body) return;
    if (body->IsDynamic()) {
        Rouse(*body);
        body->Sync();
    } else {
        // The solver tells kinematic bodies apart by this number.
        body->rigid.setWorldArrayIndex(admittedCount++);
    }
}

float World::FreeShareOfMove(Body& body, float seconds) {
    // Thinner than the collider, so that the body comes to rest where it has a contact.
    constexpr float kSweptThickness = 0.8f;
    constexpr float kInnerThickness = 0.2f;

    const float distance = Length(body.Velocity()) * seconds;
    const Vec3 direction = Normalized(body.Velocity());
    const Flags<Role> roles = body.owner.IsContinuous() ? kSolidRoles : Role::Fixed;
    float free = distance;
    for (const Proxy* proxy : body.proxies) {
        const Vec3 half = proxy->solid.halfSize;
        // A move shorter than the thinnest half size needs no sweep. At 30 metres a second and
        // 0.01 seconds, a ball of radius 0.1 goes 0.3 and is swept; at 5 it goes 0.05 and is not.
        if (proxy->role != Role::Dynamic || distance < std::min({half.x, half.y, half.z})) continue;
        const Solid core = proxy->solid.Core(kSweptThickness);
        const Solid heart = Solid::Sphere(core.center, core.Radius() * kInnerThickness);
        index.Along(core.GetBounds(), direction, free, CollisionMask(proxy->layer), roles,
                    [&](Proxy& other) {
                        if (!MayTouch(*proxy, other)) return;
                        // A core that already overlaps would be stopped at once, so the far
                        // smaller heart is swept instead. If even that is inside, the solid is
                        // ignored and the contact is left to part them.
                        const Solid& swept = Overlap(core, other.solid) ? heart : core;
                        if (Overlap(heart, other.solid)) return;
                        if (const auto hit = Sweep(swept, direction, free, other.solid)) {
                            // Shortens the sweeps that follow, so the nearest hit of all the
                            // colliders wins.
                            free = hit->distance;
                        }
                    });
    }
    return distance > 0 ? free / distance : 1;
}

void World::SleepRestingIslands(float seconds) {
    for (Body* body : awake) body->CountRest(seconds);
    const int64_t searchesBefore = islandCount;
    for (Body* body : awake) {
        // Searches are numbered, so a higher number than before the loop means that this body's
        // island was already judged in this step.
        if (body->restTime < kTimeToSleep || body->island > searchesBefore) continue;
        if (!IsIslandAtRest(*body)) continue;
        for (Body* member : island) {
            // Only the flag changes here, as the loop is still walking `awake`; the list is pruned
            // at the end.
            member->awake = false;
            member->Stop();
        }
    }
    std::erase_if(awake, [](const Body* body) { return !body->awake; });
}

/// Gathers in `island` all the dynamic bodies that lean or hang on one another.
bool World::IsIslandAtRest(Body& first) {
    ++islandCount;
    island.clear();
    const auto join = [&](Body* body) {
        // Stamping each body with the search's number keeps rings of bodies from being walked
        // twice. Fixed, kinematic and sleeping ones are not awake, so islands do not join through
        // them.
        if (body && body->awake && std::exchange(body->island, islandCount) != islandCount) {
            island.push_back(body);
        }
    };
    join(&first);
    for (size_t i = 0; i < island.size(); ++i) {
        const Body& body = *island[i];
        for (const Joint* joint : body.joints) join(&body.Across(*joint));
        for (const Proxy* proxy : body.proxies) {
            for (const std::shared_ptr<Contact>& contact : proxy->contacts) {
                if (contact->HasPoints()) join(contact->Other(*proxy).body);
            }
        }
    }
    // One member that has rested too briefly keeps the whole island awake, so a pile does not
    // freeze in part.
    return std::ranges::all_of(island,
                               [](const Body* body) { return body->restTime >= kTimeToSleep; });
}

}  // namespace physics
