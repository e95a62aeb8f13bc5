/*
 * Runs what a visitor does between walks: idling, watching, teasing, asking for things, eating and
 * its aftermath, and setting off for an exit. OnEnter typically stops him, starts a clip and sets
 * a face, and OnUpdate waits on the state's timer or on an item before it asks the brain for the
 * next state. Idle is the hub to which most paths return. Choices are made by a single roll
 * against summed weights, with a fallback where points are missing. Gifts are reported to the
 * quests from the asking states.
 */
#include "game/people/visitors/visitor_activity_states.h"

#include "engine/base/random.h"
#include "engine/render/particle_system.h"
#include "game/core/audio_manager.h"
#include "game/core/item_id.h"
#include "game/core/quest_events.h"
#include "game/items/item_base.h"
#include "game/player/knockout_manager.h"
#include "game/player/player_interaction.h"

namespace {

namespace Anim = VisitorAnimHash;

/// Within the first a visitor notices what the player holds; beyond the second, gives up on it.
constexpr float kNoticeDistance = 3.5f;
// Wider than the noticing distance, so a player at the edge does not make him waver. At 3.8 m the
// player is not noticed afresh, but one already being asked is not given up on.
constexpr float kGiveUpDistance = 4;
constexpr float kArrivalTurnSeconds = 0.4f;
constexpr float kTurnSeconds = 0.3f;

/// Null when there is no player within `distance`.
const PlayerInteraction* PlayerNear(const NPCBody& body, float distance) {
    const PlayerInteraction* player = body.GetPlayerReference();
    return player && Distance(player->Position(), body.Position()) <= distance ? player : nullptr;
}

void ShowAlone(NPCBody& body, Emotion emotion) {
    body.SetEmotion(emotion, 1, /*forceOverride=*/false, /*resetOther=*/true);
}

void MoveHandItemToHook(const NPCBody& body) {
    EquipmentSlot* hook = body.GetEquipmentSlot(EquipmentSlotType::RightHook);
    // All of this is settled before the item leaves the hand. Unequipping first could leave it in
    // neither slot when the hook is missing or full.
    if (!body.HasItemInSlot(EquipmentSlotType::Hand) || !hook || hook->IsOccupied()) return;
    hook->TryEquip(*body.GetEquipmentSlot(EquipmentSlotType::Hand)->TryUnequip());
}

}  // namespace

void VisitorIdleState::OnEnter() {
    constexpr float kBlinkChance = 0.3f;
    constexpr float kRequestChance = 0.7f;

    // Frees the point he held, so that it is not kept from others while he idles.
    brain->ReleaseReservedPoint();
    PauseOnTheSpot();
    Play(Anim::Locomotion, kFade);
    _dur = Config().GetRandomDuration(Config().idleDuration);
    ShowIdleFace();
    if (Random::Chance(kBlinkChance)) {
        Later(Random::Range(1.0f, 3.0f), [&face = Face()] { face.Blink(); });
    }
    // Comes last because it may move him to another state, after which nothing here should still
    // set up the idle one.
    if (CovetsPlayersItem() && Random::Chance(kRequestChance)) brain->GoRequesting();
}

void VisitorIdleState::OnUpdate() {
    if (Timer() >= _dur) Decide();
}

void VisitorIdleState::ShowIdleFace() const {
    // One roll is cut into bands: 30% smile, 20% O, 20% FF, 15% EE, and the last 15% a neutral
    // face.
    const float roll = Random::Value();
    if (roll < 0.3f) return Show(Emotion::Smile, 0.3f, 0.6f);
    if (roll < 0.5f) return Show(Emotion::O, 0.2f, 0.5f);
    if (roll < 0.7f) return Show(Emotion::FF, 0.3f, 0.6f);
    if (roll < 0.85f) return Show(Emotion::EE, 0.2f, 0.4f);
    Face().ResetToNeutral();
}

bool VisitorIdleState::CovetsPlayersItem() const {
    const PlayerInteraction* player = PlayerNear(Body(), kNoticeDistance);
    // The item must be one that may be given away, and his own hand must be free to take it.
    return player && player->IsHoldingItem() && player->CurrentItem()->CanGiveToNPC &&
           !Body().HasItemInSlot(EquipmentSlotType::Hand);
}

/// The bounds add up, so a choice that has no points falls through to the next.
void VisitorIdleState::Decide() const {
    const VisitorBehaviorConfig& config = Config();
    const float observe = config.observeChance;
    const float interact = observe + config.interactChance;
    const float leave = interact + config.despawnChance;
    // Scaling by the sum makes the chances weights that need not add up to 1. With 2 for
    // observing, 1 for interacting, 1 for leaving and 1 for staying, the bounds are 2, 3 and 4 of
    // 5. A roll of 2.5 means interacting, or leaving if there are no interact points.
    const float roll = Random::Value() * (leave + config.poopChance + config.stayIdleChance);

    if (roll < observe && !Points().observePoints.empty()) return brain->GoObserve();
    if (roll < interact && !Points().interactPoints.empty()) return brain->GoInteract();
    if (roll < leave && brain->BehaviorConfig() && !Points().despawnPoints.empty()) {
        return brain->GoDespawn(DespawnReason::Normal);
    }
    // Reached by the poop and idle shares of the roll, and by any choice that found no points. It
    // starts a new idle spell.
    brain->GoIdle();
}

void VisitorWalkState::WalkToOneOf(const VisitorPoints::List& points) {
    Object* point = brain->ReserveFrom(points);
    // No point could be reserved, so he idles and chooses again later.
    if (!point) return brain->GoIdle();
    SetOff(*point, Config().walkSpeed, Anim::Walk, kFade);
}

bool VisitorWalkState::TryRejoinMesh() {
    // Within 2 m first, and then farther afield: thrown into the pond, say, he would otherwise idle
    // there for good and try again each time.
    return Body().TryWarpToNavMesh();
}

void VisitorObserveActionState::OnEnter() {
    _dur = Config().GetRandomDuration(Config().observeDuration);
    PauseOnTheSpot();
    // Without a point he keeps the way he is facing.
    if (_point) TurnTo(_point->Rotation(), kArrivalTurnSeconds);
    Say(VisitorLine::Observing);
    Play(Anim::TalkingCycle, kFade);
    ShowWatchingFace();
}

void VisitorObserveActionState::OnUpdate() {
    if (Timer() >= _dur) Decide();
}

void VisitorObserveActionState::ShowWatchingFace() const {
    // The bands are 35% surprised, 25% EE and 20% smile; the remaining 20% get a blend of two
    // emotions.
    const float roll = Random::Value();
    if (roll < 0.35f) return Show(Emotion::Surprised, 0.5f, 0.8f);
    if (roll < 0.6f) return Show(Emotion::EE, 0.6f, 0.9f);
    if (roll < 0.8f) return Show(Emotion::Smile, 0.5f, 0.8f);
    Face().SetEmotionBlend({{Emotion::O, 0.6f}, {Emotion::Eyes_Up, 0.3f}});
}

bool VisitorObserveActionState::CouldThrowAtPlayer() const {
    const PlayerInteraction* player = Body().GetPlayerReference();
    if (!Body().HasItem() || !player) return false;
    const KnockoutManager* knockout = player->Find<KnockoutManager>();
    // A player without a KnockoutManager counts as open to attack.
    return !knockout || knockout->CanAttack();
}

void VisitorObserveActionState::Decide() const {
    if (!brain->BehaviorConfig()) return brain->GoIdle();
    const VisitorBehaviorConfig& config = Config();
    // A weight of zero takes this choice out of the roll, and the other shares grow to fill the
    // whole.
    const float temptation = CouldThrowAtPlayer() ? config.throwItemChanceAtObserver : 0;
    const float done = config.doneObservingChance;
    const float interact = done + config.wantInteractAfterObserveChance;
    // With weights of 1 each and a throw possible, the roll runs to 4: below 1 he is done, below 2
    // he interacts, below 3 he is tempted, and above that he leaves. With no throw possible it
    // runs to 3, and leaving starts at 2.
    const float roll = Random::Value() * (interact + config.leaveAfterObserveChance + temptation);

    if (roll < done) return brain->GoIdle();
    if (roll < interact && !Points().interactPoints.empty()) return brain->GoInteract();
    // The test for zero matters when there are no interact points. A roll in the interact band
    // would otherwise end here in idling, where it should fall through to leaving.
    if (temptation > 0 && roll < interact + temptation) return brain->GoIdle();
    if (!Points().despawnPoints.empty()) return brain->GoDespawn(DespawnReason::Normal);
    brain->GoIdle();
}

void VisitorGoToInteractState::OnArrived() {
    constexpr float kTakeChance = 0.7f;
    constexpr float kRequestChance = 0.4f;

    // Ends tweens still running on his object, so that none of them works against the turn that
    // follows.
    Tween::KillAll(brain->GetObject());
    TurnTo(Target().Rotation(), kArrivalTurnSeconds);
    if (const PlayerInteraction* player = PlayerNear(Body(), kNoticeDistance)) {
        // What the player holds decides who asks. If it is something, a visitor with a free hand
        // waits for it 7 times in 10; if nothing, a visitor who has an item starts requesting 4
        // times in 10. In the remaining cases he goes on to annoy the target.
        if (player->IsHoldingItem()) {
            const bool isHandFree = !Body().HasItemInSlot(EquipmentSlotType::Hand);
            if (isHandFree && Random::Chance(kTakeChance)) return brain->GoPlayerGive();
        } else if (Body().HasItem() && Random::Chance(kRequestChance)) {
            return brain->GoRequesting();
        }
    }
    brain->GoAnnoy(&Target());
}

void VisitorAnnoyState::OnEnter() {
    struct Teasing {
        NameHash animation;
        // Empty for a teasing that is done without words.
        std::optional<VisitorLine> line;
    };
    static constexpr Teasing kTeasings[] = {
        {Anim::CageHits, VisitorLine::RattlingCage},
        {Anim::TeasingGorilla, std::nullopt},
        {Anim::AssShowing, VisitorLine::Mooning},
        {Anim::TeasingEarsPalms, VisitorLine::PullingFaces},
    };

    _dur = Config().GetRandomDuration(Config().annoyDuration);
    PauseOnTheSpot();
    if (_target) TurnTo(_target->Rotation(), kTurnSeconds);
    // A stick takes precedence over the random teasings, and returning here also skips the spoken
    // line and the teasing face.
    if (CarriesStick()) return Play(Anim::TeasingStick, kFade);

    const Teasing& teasing = Random::Pick(kTeasings);
    Play(teasing.animation, kFade);
    if (teasing.line) Say(*teasing.line);
    Show(Emotion::Teasing, 0.7f, 1);
}

void VisitorAnnoyState::OnUpdate() {
    if (Timer() >= _dur) brain->GoIdle();
}

bool VisitorAnnoyState::CarriesStick() const {
    const auto holdsStick = [this](EquipmentSlotType hook) {
        // Both hooks are searched but not the hand, so a stick still held there does not count.
        const ItemBase* item = Body().GetEquippedItem(hook);
        return item && item->ItemID == ItemID::Stick;
    };
    return holdsStick(EquipmentSlotType::LeftHook) || holdsStick(EquipmentSlotType::RightHook);
}

void VisitorAskingState::HoldOutHand() const {
    PauseOnTheSpot();
    Play(Anim::Give, kFade);
    Say(VisitorLine::Asking);
    Face().SetEmotionBlend({{Emotion::EE, 0.6f}, {Emotion::Smile, 0.4f}});
}

bool VisitorAskingState::IsPlayerStillOffering() const {
    const PlayerInteraction* player = PlayerNear(Body(), kGiveUpDistance);
    // Fails as well when the player stays close but puts the item away.
    return player && player->IsHoldingItem();
}

void VisitorRequestingState::OnEnter() {
    HoldOutHand();
    if (const PlayerInteraction* player = Body().GetPlayerReference()) {
        // Flattening the direction keeps him upright when the player stands higher or lower.
        TurnTo(LookRotation(Flat(player->Position() - brain->Position())), kTurnSeconds);
    }
}

void VisitorRequestingState::OnUpdate() {
    constexpr float MaxWait = 5;
    // Looked at before the time limit, so a gift that arrives in the very frame the wait runs out
    // still counts.
    if (const ItemBase* item = HandItem()) {
        QuestEvents::OnStepByTypeCompleted(QuestConditionType::GiveVisitorAnything, item->ItemID);
        // The quest event may itself have moved him to another state, and going idle would then
        // override it.
        if (IsEntered()) brain->GoIdle();
    } else if (!IsPlayerStillOffering() || Timer() >= MaxWait) {
        brain->GoIdle();
    }
}

void VisitorPlayerGiveState::OnUpdate() {
    constexpr float kReachSeconds = 1;
    constexpr float kThankSeconds = 2;
    // Moves from holding out through waiting to received. An item is not looked for during the
    // first second, so one handed over early is noticed once waiting begins. Waiting has no time
    // limit of its own and ends with an item or when the player stops offering.
    switch (_phase) {
        case Phase::HoldingOut:
            if (Timer() >= kReachSeconds) Begin(Phase::Waiting, Anim::GiveLoop);
            break;
        case Phase::Waiting:
            if (const ItemBase* item = HandItem()) return Receive(*item);
            if (!IsPlayerStillOffering()) brain->GoIdle();
            break;
        case Phase::Received:
            if (Timer() >= kThankSeconds) brain->GoIdle();
            break;
    }
}

void VisitorPlayerGiveState::Begin(Phase next, NameHash animation) {
    Play(animation, kFade);
    // Each phase counts from zero. Without the restart, a wait of 6 seconds would already exceed
    // the 2 seconds of thanks, and he would go idle at once.
    RestartTimer();
    _phase = next;
}

void VisitorPlayerGiveState::Receive(const ItemBase& item) {
    constexpr float kPutAwayDelay = 0.5f;
    Begin(Phase::Received, Anim::GiveEnd);
    Face().SetEmotionBlend(
        {{Emotion::Smile, Random::Range(0.8f, 1.0f)}, {Emotion::FF, Random::Range(0.4f, 0.6f)}});
    // One gift counts towards two kinds of quest step, the narrower and the general. A gift in the
    // requesting state reports just the general one.
    QuestEvents::OnStepByTypeCompleted(QuestConditionType::GiveVisitor, item.ItemID);
    QuestEvents::OnStepByTypeCompleted(QuestConditionType::GiveVisitorAnything, item.ItemID);
    // Captures the body and not the item, since the hand is checked again when the delay is over.
    // At half a second this falls well within the 2 seconds of thanks.
    Later(kPutAwayDelay, [&body = Body()] { MoveHandItemToHook(body); });
}

// Keeps just the flag, so the state does not depend on the item while he eats.
VisitorEatingState::VisitorEatingState(const ItemBase& item) : isGoodFood(item.IsGoodFood) {}

void VisitorEatingState::OnEnter() {
    PauseOnTheSpot();
    Play(Anim::Eat, kQuickFade);
    ShowAlone(Body(), Emotion::EE);
}

void VisitorEatingState::OnUpdate() {
    constexpr float Dur = 2.683f;
    if (Timer() < Dur) return;
    // Good food leads to applause, and any other to being sick.
    if (isGoodFood) return brain->GoHappy();
    brain->GoPuke();
}

void VisitorEatingState::OnExit() {
    // Done on exit and not when the clip ends, so the mouth is also emptied if something
    // interrupts the meal.
    if (EquipmentSlot* mouth = Body().MouthSlot()) mouth->TryUnequip();
}

void VisitorHappyState::OnEnter() {
    PauseOnTheSpot();
    Play(Anim::Applause, kQuickFade);
    ShowAlone(Body(), Emotion::Smile);
}

void VisitorHappyState::OnUpdate() {
    constexpr float Dur = 2.35f;
    if (Timer() >= Dur) brain->GoIdle();
}

void VisitorPukeState::OnEnter() {
    constexpr float kStreamSeconds = 2.633f;
    PauseOnTheSpot();
    Play(Anim::Puke, kQuickFade);
    ShowAlone(Body(), Emotion::Vomit);
    Body().PukeVFX().Play();
    AudioManager::Ins().PlaySFX("Puke"_sound);
    // The stream stops half a second before the state ends at 3.133 seconds, which leaves him a
    // moment without it.
    Later(kStreamSeconds, [&stream = Body().PukeVFX()] { stream.Stop(); });
}

void VisitorPukeState::OnUpdate() {
    constexpr float Dur = 3.133f;
    // Being sick leads on to panic, not back to idling.
    if (Timer() >= Dur) brain->GoPanic();
}

void VisitorGoToDespawnState::OnEnter() {
    // If he cannot set off, neither the farewell nor a face follows.
    if (!HeadFor(RandomExit(), Config().walkSpeed, Anim::Walk, kFade)) return;
    Say(_reason == DespawnReason::AfterCrying ? VisitorLine::LeavingHurt : VisitorLine::Leaving);

    // Four in ten leave smiling, three with a neutral face and three with FF.
    const float roll = Random::Value();
    if (roll < 0.4f) return Show(Emotion::Smile, 0.3f, 0.6f);
    if (roll < 0.7f) return Face().ResetToNeutral();
    Show(Emotion::FF, 0.2f, 0.5f);
}
