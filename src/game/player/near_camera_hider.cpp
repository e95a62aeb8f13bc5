#include "game/player/near_camera_hider.h"

#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "game/animals/farm/animal_ragdoll.h"
#include "game/npc/npc_body.h"
#include "game/npc/npc_body_part.h"
#include "game/people/police/police_brain.h"
#include "game/quests/proximity_guidance_system.h"

namespace {

/// Of him, just outside `gone`: enough to see where he stands and which way he faces, and little
/// enough to see past him.
constexpr float kThinnest = 0.15f;
/// Of him, while he stands between the camera and what the mission points at.
constexpr float kSeenThrough = 0.4f;

void SetDensity(Renderer& renderer, float density) {
    for (Material& material : renderer.EditMaterials()) material.density = density;
}

}  // namespace

void NearCameraHider::Describe(Fields& fields) {
    fields.Require("model", model);
    fields.Require("followPoint", followPoint);
    fields.Require("playerCamera", playerCamera);
    fields.Add("nearest", nearest);
    fields.Add("gone", gone);
}

void NearCameraHider::OnCreate() {
    // Now, before anything is put in his paw.
    own = model->FindAllInChildren<Renderer>(Inactive::Include);
}

void NearCameraHider::OnAfterFrame() {
    const float distance = Distance(playerCamera->Position(), followPoint->Position());
    // Faint over most of the way in, so that what is ahead is seen through him, and whole only as
    // the camera nears its own distance.
    const float out = (distance - gone) / (nearest - gone);
    const float near = distance >= nearest ? 1
                       : distance <= gone  ? 0
                                           : Lerp(kThinnest, 1, out * out);
    // And while he hides what the mission points at, so that it is seen through him: a hen a pace
    // and a half ahead of him was hidden by his body, and players slapped the air short of her.
    // Over a few frames, as his walk takes him to and fro across the line to her.
    constexpr float kSecondsToThin = 0.2f;
    hiding =
        MoveTowards(hiding, HidesWhatIsPointedAt() ? 1.0f : 0.0f, Time::Delta() / kSecondsToThin);
    const float wanted = std::min(near, Lerp(1, kSeenThrough, hiding));
    // What he picks up or lets go of while the camera is in his head comes and goes with it, and
    // thins out with him: held solid while he was faint, a stick filled the view where he stood.
    if (wanted == 0) {
        HideHeld();
    } else {
        ShowHeld();
    }
    ThinHeld(wanted);
    if (wanted == density) return;
    density = wanted;
    for (Renderer* renderer : own) {
        if (!renderer) continue;
        renderer->SetEnabled(density > 0);
        SetDensity(*renderer, density);
    }
}

bool NearCameraHider::HidesWhatIsPointedAt() const {
    // His body, as a post from his feet to his shoulders as thick as he is.
    constexpr float kLowest = 0.2f, kHighest = 1.1f, kRise = 0.15f;
    constexpr float kThick = 0.28f;
    // Over its feet, at the middle of a hen or a visitor's knees.
    constexpr float kOverItsFeet = 0.25f;
    const ProximityGuidanceSystem* guidance = ProximityGuidanceSystem::InsIfAny();
    const IArrowTarget* marked = guidance ? guidance->LockedHighlightItem() : nullptr;
    const Object* place = marked ? marked->ArrowTargetTransform() : nullptr;
    // Not what he holds, which the mission may point at until he has thrown it.
    if (!place || place->IsUnder(*model)) return false;
    // Nor what lies paces beyond him, over which its arrow stands clear of him: seen through him,
    // a rock five metres on looked to be at his feet, and players pressed E for it there.
    constexpr float kFarthest = 3.5f;
    if (Distance(Flat(place->Position()), Flat(model->Position())) > kFarthest) return false;
    const Vec3 eye = playerCamera->Position();
    const Vec3 along = place->Position() + kUp * kOverItsFeet - eye;
    const float length2 = Dot(along, along);
    if (length2 <= 0) return false;
    for (float up = kLowest; up <= kHighest; up += kRise) {
        const Vec3 point = model->Position() + kUp * up;
        const float t = Dot(point - eye, along) / length2;
        if (t > 0 && t < 1 && Distance(point, eye + along * t) < kThick) return true;
    }
    return false;
}

void NearCameraHider::HideHeld() {
    std::erase_if(hiddenHeld, [&](const Ref<Renderer>& held) {
        if (!held || held->GetObject().IsUnder(*model)) return false;
        held->SetEnabled(true);
        return true;
    });
    for (Renderer* renderer : model->FindAllInChildren<Renderer>()) {
        if (!renderer->IsEnabled() || std::ranges::count(own, renderer) > 0) continue;
        renderer->SetEnabled(false);
        hiddenHeld.emplace_back(*renderer);
    }
}

void NearCameraHider::ThinHeld(float wanted) {
    std::erase_if(thinnedHeld, [&](const Ref<Renderer>& held) {
        if (held && held->GetObject().IsUnder(*model) && wanted < 1) return false;
        if (held) SetDensity(*held, 1);
        return true;
    });
    // Gone with him, it is not drawn at all.
    if (wanted >= 1 || wanted <= 0) return;
    for (Renderer* renderer : model->FindAllInChildren<Renderer>(Inactive::Include)) {
        if (std::ranges::count(own, renderer) > 0) continue;
        if (std::ranges::count(thinnedHeld, renderer) == 0) thinnedHeld.emplace_back(*renderer);
        SetDensity(*renderer, wanted);
    }
}

void NearCameraHider::ShowHeld() {
    for (Renderer* renderer : std::exchange(hiddenHeld, {})) {
        if (renderer) renderer->SetEnabled(true);
    }
}

void NearCameraThinner::Describe(Fields& fields) {
    fields.Add("radius", radius);
    fields.Add("inside", inside);
    fields.Add("layers", layers);
    fields.Add("hiddenBy", hiddenBy);
    fields.Add("hiddenNear", hiddenNear);
    fields.Add("followPoint", followPoint);
    fields.Add("density", density);
    fields.Add("hero", hero);
}

namespace {

/// Whose it is: a person's limbs stand beside the character whose skin they move, and an
/// animal's hull and bones each have a body of their own under the one whose skin they move, so
/// that a sheep at the lens was drawn whole over the view.
const Object& OwnerOf(const Collider& collider) {
    if (const NPCBodyPart* limb = collider.GetObject().FindInParents<NPCBodyPart>()) {
        return limb->GetNPCBody().GetObject();
    }
    if (const AnimalRagdoll* animal = collider.GetObject().FindInParents<AnimalRagdoll>()) {
        return animal->GetObject();
    }
    return collider.Body() ? collider.Body()->GetObject() : collider.GetObject();
}

/// All that is drawn of those, each once; what one holds is under the one who holds it.
template <class Drawn = Renderer>
std::vector<Ref<Drawn>> DrawnOf(std::span<const Object* const> owners) {
    std::vector<Ref<Drawn>> drawn;
    for (const Object* owner : owners) {
        for (Drawn* part : owner->FindAllInChildren<Drawn>()) {
            if (std::ranges::count(drawn, part) == 0) drawn.emplace_back(*part);
        }
    }
    return drawn;
}

/// Turns off those of `parts` that are on and not yet in `off`, into it.
template <class Part>
void TurnOff(std::span<const Ref<Part>> parts, std::vector<Ref<Part>>& off) {
    for (const Ref<Part>& part : parts) {
        // What is already off is not ours to turn on again.
        if (std::ranges::count(off, part) > 0 || !part->IsEnabled()) continue;
        part->SetEnabled(false);
        off.push_back(part);
    }
}

/// Turns on again those of `off` that are not in `keep`.
template <class Part>
void TurnOnBut(std::span<const Ref<Part>> keep, std::vector<Ref<Part>>& off) {
    std::erase_if(off, [&](const Ref<Part>& part) {
        if (!part) return true;
        if (std::ranges::count(keep, part) > 0) return false;
        part->SetEnabled(true);
        return true;
    });
}

}  // namespace

std::vector<const Object*> NearCameraThinner::OnTheLineOfSight(
    LayerMask on, float across, const std::function<const Object&(const Collider&)>& owner) const {
    std::vector<const Object*> owners;
    if (!followPoint || on == LayerMask()) return owners;
    // From the camera, as a cast also meets what it starts in: with the camera inside her, she is
    // in the way too. Short of his head: one who stands close in front of the elephant has his
    // head inside the room round her ears, and she was gone from the view as he walked up to her.
    constexpr float kShortOfHim = 0.6f;
    const Vec3 from = GetObject().Position();
    const Vec3 toHim = followPoint->Position() - from;
    const float length = Length(toHim);
    if (length <= 0) return owners;
    RayHit buffer[16];
    for (const RayHit& hit :
         Physics::SphereCastAll(buffer, {from, toHim / length}, across,
                                std::max(0.0f, length - kShortOfHim), on, Triggers::Ignore)) {
        const Object* whose = &owner(*hit.collider);
        if (std::ranges::count(owners, whose) == 0) owners.push_back(whose);
    }
    return owners;
}

std::vector<const Object*> NearCameraThinner::InTheWay() const {
    // Thin, so that it is what stands on the line of sight. A bulk is of the thing that it stands
    // round.
    constexpr float kSightRadius = 0.05f;
    // Of a solid part of a thing, such as a dispenser's body, the thing that is drawn.
    const auto drawnOf = [](const Collider& bulk) -> const Object& {
        const Object* owner = &bulk.GetObject();
        if (owner->Parent()) owner = owner->Parent();
        while (owner->Parent() && !owner->FindInChildren<Renderer>()) owner = owner->Parent();
        return *owner;
    };
    std::vector<const Object*> owners = OnTheLineOfSight(hiddenBy, kSightRadius, drawnOf);
    if (hiddenNear <= 0) return owners;
    // Only what stands as high as the lens fills the view from there: a drum that it looks down
    // over lies out of the view below it.
    const Vec3 lens = GetObject().Position();
    Collider* buffer[32];
    for (const Collider* bulk :
         Physics::Overlap(buffer, Solid::Sphere(lens, hiddenNear), hiddenBy, Triggers::Ignore)) {
        const Bounds bounds = bulk->WorldBounds();
        if (lens.y < bounds.min.y || lens.y > bounds.max.y) continue;
        const Object* owner = &drawnOf(*bulk);
        if (std::ranges::count(owners, owner) == 0) owners.push_back(owner);
    }
    return owners;
}

void NearCameraThinner::OnAfterFrame() {
    Collider* buffer[32];
    // Several limbs of one person are met at once: each owner is looked at once.
    std::vector<const Object*> owners;
    for (Collider* collider : Physics::Overlap(
             buffer, Solid::Sphere(GetObject().Position(), radius), layers, Triggers::Ignore)) {
        const Object* owner = &OwnerOf(*collider);
        if (std::ranges::count(owners, owner) == 0) owners.push_back(owner);
    }
    const size_t nearby = owners.size();
    // And whoever stands between it and him further off: a visitor in the cage stood close behind
    // him, solid, and filled the middle of the view.
    // Not the guard or SWAT, who come up behind him to strike: thinned there, a player saw his
    // health fall and nobody hitting him.
    constexpr float kPersonAcross = 0.15f;
    const auto strikesHim = [](const Object& owner) {
        const NPCBody* body = owner.Find<NPCBody>();
        return body && dynamic_cast<const PoliceBrain*>(body->Brain());
    };
    for (const Object* owner : OnTheLineOfSight(layers, kPersonAcross, OwnerOf)) {
        if (!strikesHim(*owner) && std::ranges::count(owners, owner) == 0) owners.push_back(owner);
    }
    // A big one is left whole until she is in the way, or close beside the camera, and then not
    // drawn at all: the old chicken, come up behind him for what he held, filled a quarter of the
    // view from a pace off the lens.
    std::vector<const Object*> unseen = InTheWay();
    for (const Object* owner : std::span(owners).first(nearby)) {
        const bool big = Collider::AnyOn(*owner, hiddenBy);
        if (big && std::ranges::count(unseen, owner) == 0) unseen.push_back(owner);
    }
    // So far, all of them are hidden for their bulk; those added after, for the lens being in them.
    const size_t forTheirBulk = unseen.size();
    std::erase_if(owners, [&](const Object* owner) {
        return (hero && owner->IsUnder(*hero)) || Collider::AnyOn(*owner, hiddenBy);
    });
    if (inside > 0) {
        for (Collider* collider : Physics::Overlap(
                 buffer, Solid::Sphere(GetObject().Position(), inside), layers, Triggers::Ignore)) {
            const Object* owner = &OwnerOf(*collider);
            if (std::ranges::count(owners, owner) > 0 && std::ranges::count(unseen, owner) == 0) {
                unseen.push_back(owner);
            }
        }
    }
    std::erase_if(owners,
                  [&](const Object* owner) { return std::ranges::count(unseen, owner) > 0; });
    const std::vector<Ref<Renderer>> thin = DrawnOf(owners);
    const std::vector<Ref<Renderer>> hide = DrawnOf(unseen);
    const std::vector<Ref<WorldCanvas>> hideWords = DrawnOf<WorldCanvas>(unseen);
    // What drifts off those that are hidden for their bulk, the givers, whose snores and sparkles
    // run on: turned on again, an effect starts over, and a one-off, such as somebody's puke or
    // the flash of a gun, would play twice.
    const std::vector<Ref<ParticleSystem>> hideEffects =
        DrawnOf<ParticleSystem>(std::span(unseen).first(forTheirBulk));
    Restore(thin, hide, hideWords, hideEffects);
    for (const Ref<Renderer>& renderer : thin) {
        if (std::ranges::count(thinned, renderer) > 0) continue;
        SetDensity(*renderer, density);
        thinned.push_back(renderer);
    }
    TurnOff<Renderer>(hide, hidden);
    TurnOff<WorldCanvas>(hideWords, hiddenWords);
    TurnOff<ParticleSystem>(hideEffects, hiddenEffects);
}

void NearCameraThinner::Restore(std::span<const Ref<Renderer>> thin,
                                std::span<const Ref<Renderer>> hide,
                                std::span<const Ref<WorldCanvas>> hideWords,
                                std::span<const Ref<ParticleSystem>> hideEffects) {
    std::erase_if(thinned, [&](const Ref<Renderer>& renderer) {
        if (!renderer) return true;
        if (std::ranges::count(thin, renderer) > 0) return false;
        SetDensity(*renderer, 1);
        return true;
    });
    TurnOnBut<Renderer>(hide, hidden);
    TurnOnBut<WorldCanvas>(hideWords, hiddenWords);
    TurnOnBut<ParticleSystem>(hideEffects, hiddenEffects);
}
