/*
 * Answers what the bot can perceive: where he is, what he holds, whether the quest moved on, and
 * which item, person or chicken to go for. The searches for those three walk through the live
 * scene, drop what is unusable or passed over, and keep the nearest in a straight line; whether a
 * path leads there is for Reachable to say. PassOver puts a target on a timed list that the
 * searches read through IsPassedOver, so that the bot turns to something else for a while.
 */
#include "playtest/campaign_bot.h"

#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/ragdoll.h"
#include "engine/render/camera.h"
#include "game/animals/farm/chicken_brain.h"
#include "game/core/reference_handler.h"
#include "game/core/ui_manager.h"
#include "game/items/item_base.h"
#include "game/npc/npc_body.h"
#include "game/npc/npc_body_part.h"
#include "game/people/police/law_enforcement_body_part.h"
#include "game/people/police/security_brain.h"
#include "game/people/visitors/visitor_brain.h"
#include "game/player/jxw_character_controller.h"
#include "game/player/player_interaction.h"
#include "game/quests/givers/quest_bubble_interact.h"
#include "game/quests/proximity_guidance_system.h"
#include "game/quests/quest_manager.h"
#include "game/screens/ui_game_play.h"
#include "game/screens/ui_mission_reward_popup.h"
#include "game/screens/ui_tap_interact.h"

UIGamePlay& Bot::Hud() {
    return UIManager::Ins().GetUI<UIGamePlay>();
}

bool Bot::Shown(const Component& component) {
    return component.GetObject().IsActive() && Harness::CanTouch(component);
}

Vec3 Bot::Hero() const {
    return game.Get<JXWCharacterController>().Position();
}

ItemBase* Bot::Held() const {
    return game.Get<PlayerInteraction>().CurrentItem();
}

// Compares the current quest with the values kept in quest, step and completed. It is also true
// without a quest and while any screen is up, so that the bot breaks off what he is doing.
bool Bot::StepChanged() const {
    const QuestInstance* now = QuestManager::Ins().CurrentQuest();
    // The null test has to stand before the first use of now.
    return now != quest || !now || now->currentStep.Get() != step ||
           now->IsCompleted() != completed || UIManager::Ins().IsOpened<UIMissionRewardPopup>() ||
           AnyScreenUp();
}

bool Bot::Matches(const ItemBase& item, std::string_view id) {
    // A tool that is used up, such as a gun that has fired all its shots, is no longer wanted: its
    // button stays grey, as a player sees.
    const bool spent = item.Ability() && !item.IsAbilityUsable();
    return !spent && (item.ItemID == id || ItemBase::TagsMatch(item.ItemID, id));
}

// Null if nothing fits.
ItemBase* Bot::NearestItem(std::string_view id) const {
    ItemBase* nearest = nullptr;
    float best = kInfinity;
    const Vec3 here = Hero();
    for (ItemBase* item : Scene::FindAll<ItemBase>()) {
        if (!Matches(*item, id) || item == Held() || item->IsEquipped() || item->IsThrown() ||
            IsPassedOver(*item)) {
            continue;
        }
        if (!item->CanInteract()) continue;
        // Squared lengths sort like lengths and save the root: 3 and 4 metres compare as 9 and 16.
        const float distance = LengthSquared(item->Position() - here);
        if (distance < best) {
            best = distance;
            nearest = item;
        }
    }
    return nearest;
}

NPCBody* Bot::NearestVictim(Victims victims) const {
    NPCBody* nearest = nullptr;
    float best = kInfinity;
    const Vec3 here = Hero();
    for (NPCBody* body : Scene::FindAll<NPCBody>()) {
        if (!body->CanBeHit() || !body->PuppetMaster().IsNormal() || IsPassedOver(*body)) continue;
        // A body without a brain casts to null, and so is left out of both narrowed searches.
        if (victims == Victims::Visitors && !dynamic_cast<VisitorBrain*>(body->Brain())) continue;
        if (victims == Victims::Guards && !dynamic_cast<SecurityBrain*>(body->Brain())) continue;
        const float distance = LengthSquared(body->Position() - here);
        if (distance < best) {
            best = distance;
            nearest = body;
        }
    }
    return nearest;
}

Component* Bot::NearestChicken() const {
    Component* nearest = nullptr;
    float best = kInfinity;
    for (ChickenBrain* chicken : Scene::FindAll<ChickenBrain>()) {
        // One that he could not catch stays passed over for a while, as a visitor does.
        if (chicken->IsRagdolled() || IsPassedOver(*chicken)) continue;
        const float distance = LengthSquared(chicken->Position() - Hero());
        if (distance < best) {
            best = distance;
            nearest = chicken;
        }
    }
    return nearest;
}

// A path may end short of the place, so its last corner is measured against it. With a `within` of
// 1, a path that ends 0.8 short will do and one that ends 1.5 short will not.
bool Bot::Reachable(Vec3 place, float within) const {
    // The leading colons reach the class Hero, which the method of that name hides in here.
    const NavPath path = Navigation::FindPath(Hero(), place, ::Hero::WalkableAreas());
    return path.status != PathStatus::Invalid && !path.corners.empty() &&
           Distance(Flat(path.corners.back()), Flat(place)) <= within;
}

// Follows a ray from the middle of the screen for up to 30 metres. The first hit that a throw
// would not pass decides, so the hits have to come nearest first.
bool Bot::ScreenMiddleIsOn(const NPCBody& body) const {
    constexpr size_t kMaxHits = 8;
    static const LayerMask seen = LayerMask::Named({"Default", "Climbable", "Barrier", "Ragdoll"});
    const Ray aim = Camera::Main()->ViewportPointToRay(Vec2(0.5f));
    // The hits that are passed by take up room here too.
    RayHit buffer[kMaxHits];
    // Null if there is no handler, and then only the layer tells what a throw passes.
    const ReferenceHandler* passed = ReferenceHandler::InsIfAny();
    for (const RayHit& hit : Physics::RaycastAll(buffer, aim, 30, seen, Triggers::Ignore)) {
        // Thrown things pass the bars of the cage and the barriers over them.
        if (hit.collider->GetObject().GetLayer() == Layer::Named("Barrier") ||
            (passed && std::ranges::find(passed->ThrowIgnoreColliders, hit.collider,
                                         [](const Ref<Collider>& bar) { return bar.Get(); }) !=
                           passed->ThrowIgnoreColliders.end())) {
            continue;
        }
        // A guard's limbs lead to his body by a part of their own.
        if (const NPCBodyPart* part = hit.collider->Find<NPCBodyPart>()) {
            return &part->GetNPCBody() == &body;
        }
        // Anything else, such as a wall, has no such part and gives false: the body is covered.
        const LawEnforcementBodyPart* guard = hit.collider->Find<LawEnforcementBodyPart>();
        return guard && &guard->GetNPCBody() == &body;
    }
    // Nothing was hit but things that a throw passes, or nothing at all.
    return false;
}

// An empty giver takes the first bubble found, and null means that there is none.
Object* Bot::GiverBubble(std::string_view giver) const {
    for (QuestBubbleInteract* bubble : Scene::FindAll<QuestBubbleInteract>()) {
        if (giver.empty() || bubble->TargetId() == giver) return &bubble->GetObject();
    }
    return nullptr;
}

bool Bot::OffersToGive() const {
    // With a full hand the icon only ever offers to give.
    const UITapInteract* icon = Scene::FindFirst<UITapInteract>(Inactive::Include);
    // The search includes inactive icons, so being found does not yet mean being shown.
    return Held() && icon && icon->IsActive();
}

// Empty while no target is locked, or while the locked one has no transform to point at.
std::optional<Vec3> Bot::Guided() const {
    const IArrowTarget* target = ProximityGuidanceSystem::Ins().LockedHighlightItem();
    if (!target || !target->ArrowTargetTransform()) return std::nullopt;
    return target->ArrowTargetTransform()->Position();
}

void Bot::PassOver(Component& unreached) {
    // Whatever stands in the way may stay, so it is passed over for a while.
    std::erase_if(passedOver, [](const auto& entry) { return Time::Now() >= entry.second; });
    // A component may get a second entry, and is then passed over until the later one ends.
    passedOver.push_back({unreached, Time::Now() + kPassOverSeconds});
}

// Old entries are erased only in PassOver, so the time has to be checked here as well. One passed
// over at 100 s is wanted again from 100 + kPassOverSeconds on.
bool Bot::IsPassedOver(const Component& someone) const {
    return std::ranges::any_of(passedOver, [&](const auto& entry) {
        return entry.first == &someone && Time::Now() < entry.second;
    });
}
