/*
 * Guides the player to the target a quest step asks for. Quest events set the sought tag and start
 * a coroutine, which searches the registered targets now and then, outlines the nearest match and
 * decides on each pass whether the arrow is shown; OnAfterFrame only moves the arrow over the
 * target that the coroutine chose. Targets must register to be found. Clear stops the coroutine
 * before it wipes the tag, arrow and outline they share.
 */
#include "game/quests/proximity_guidance_system.h"

#include "engine/scene/template.h"
#include "game/core/quest_events.h"
#include "game/core/quest_instance.h"
#include "game/items/item_base.h"
#include "game/player/player_interaction.h"
#include "game/quests/arrow.h"

void ProximityGuidanceSystem::Describe(Fields& fields) {
    fields.Add("player", player);
    fields.Add("arrowTemplate", arrowTemplate);
    fields.Add("showArrowDistance", showArrowDistance);
    fields.Add("checkInterval", checkInterval);
    fields.Add("retryFindInterval", retryFindInterval);
    fields.Add("playerInteraction", playerInteraction);
}

void ProximityGuidanceSystem::OnEnable() {
    Listen(QuestEvents::OnQuestStarted, &ProximityGuidanceSystem::HandleStep);
    Listen(QuestEvents::OnStepChanged, &ProximityGuidanceSystem::HandleStep);
    Listen(QuestEvents::OnQuestCompleted, &ProximityGuidanceSystem::Clear);
}

void ProximityGuidanceSystem::OnFirstFrame() {
    if (arrowTemplate) _arrow = arrowTemplate->Instantiate(&GetObject()).Find<Arrow>();
}

void ProximityGuidanceSystem::OnAfterFrame() {
    const Object* place = _currentTarget ? _currentTarget->ArrowTargetTransform() : nullptr;
    // _currentTarget is given a target only by ShowArrowOver, which needs an arrow, so _arrow is
    // not tested here.
    if (place) _arrow->GetObject().SetPosition(place->Position() + _currentTarget->ArrowOffset());
}

void ProximityGuidanceSystem::Register(IArrowTarget* target) {
    if (target && std::ranges::find(_targets, target) == _targets.end()) {
        _targets.emplace_back(target);
    }
}

void ProximityGuidanceSystem::Unregister(IArrowTarget* target) {
    if (!target) return;
    std::erase(_targets, target);
    if (_lastHighlighted != target) return;
    _lastHighlighted = nullptr;
    target->Highlight(false, false);
}

void ProximityGuidanceSystem::RegisterEquipped(ItemBase* item) {
    if (item) item->SetEquipped(true);
}

void ProximityGuidanceSystem::UnregisterEquipped(ItemBase* item) {
    if (item) item->SetEquipped(false);
}

bool ProximityGuidanceSystem::IsPlayerHolding(const ItemBase* item) const {
    return item == (playerInteraction ? playerInteraction->CurrentItem() : nullptr);
}

void ProximityGuidanceSystem::HandleStep(QuestInstance& quest) {
    using enum QuestConditionType;
    const QuestStepSO& step = *quest.currentStep;
    if (step.conditionType.Has(TalkToNPC)) {
        Clear();
        return;
    }
    // Steps of these two kinds only point the way, so they complete as soon as tracking starts; an
    // InteractWorldObject step stays open.
    const bool onlyPoints = step.conditionType.HasAny(Flags(ArrowTarget) | StealArrowTarget);
    if (!onlyPoints && !step.conditionType.Has(InteractWorldObject)) return;

    _currentTargetTag = step.targetId;
    _isStealMode = step.conditionType.Has(StealArrowTarget);
    StartTracking();
    // Raised last, because the listeners may change the step at once and call back into
    // HandleStep; assignments after it would overwrite the new step's tag.
    if (onlyPoints) QuestEvents::OnStepComplete();
}

void ProximityGuidanceSystem::ForceRefreshTarget() {
    if (tracking.IsRunning()) StartTracking();
}

void ProximityGuidanceSystem::Clear() {
    tracking.Stop();
    _currentTargetTag.clear();
    _isStealMode = false;
    HideArrow();
    MoveHighlightTo(nullptr);
}

void ProximityGuidanceSystem::StartTracking() {
    tracking.Stop();
    tracking = StartTask(Track());
}

Routine ProximityGuidanceSystem::Track() {
    // Both start empty, so the first pass searches at once: 0 less 0.2 is below zero. After that
    // the countdown from 2 gives a search about every tenth pass.
    Ref<IArrowTarget> target;
    float untilSearch = 0;
    while (player) {
        untilSearch -= checkInterval;
        if (untilSearch <= 0) {
            untilSearch = retryFindInterval;
            if (IArrowTarget* nearest = FindNearestTarget(); nearest != target) {
                target = nearest;
                MoveHighlightTo(nearest);
            }
        }
        // The distances are compared squared: the default 10 means more than 100 here. Nearer than
        // that, or once reached, the target keeps only its outline.
        if (target && !target->IsReached() &&
            SquaredDistanceTo(*target) > showArrowDistance * showArrowDistance) {
            ShowArrowOver(*target);
        } else {
            HideArrow();
        }
        co_await Seconds{checkInterval};
    }
}

bool ProximityGuidanceSystem::IsSought(const IArrowTarget& target) const {
    const std::span<const std::string> tags = target.ArrowTargetTags();
    if (std::ranges::find(tags, _currentTargetTag) == tags.end()) return false;
    // Stealing narrows the choice only for targets that can be stolen: one nobody has is passed
    // over, while others need just the tag.
    const auto* stealable = _isStealMode ? dynamic_cast<const IStealableTarget*>(&target) : nullptr;
    return !stealable || stealable->IsEquipped();
}

float ProximityGuidanceSystem::SquaredDistanceTo(const IArrowTarget& target) const {
    const Object* place = target.ArrowTargetTransform();
    return place ? LengthSquared(place->Position() - player->Position()) : kInfinity;
}

IArrowTarget* ProximityGuidanceSystem::FindNearestTarget() const {
    if (_currentTargetTag.empty()) return nullptr;
    IArrowTarget* nearest = nullptr;
    float least = kInfinity;
    for (IArrowTarget* target : _targets) {
        if (!target || !IsSought(*target)) continue;
        // Strictly less than infinity, so a target with no place is never picked; at equal
        // distances the one registered first wins.
        if (const float distance = SquaredDistanceTo(*target); distance < least) {
            least = distance;
            nearest = target;
        }
    }
    return nearest;
}

void ProximityGuidanceSystem::MoveHighlightTo(IArrowTarget* target) {
    // Unlocked first: an item that is still locked lights itself again.
    if (IArrowTarget* previous = std::exchange(_lockedHighlight, nullptr)) {
        previous->Highlight(false, false);
    }
    if (target) {
        target->Highlight(true, true);
        // The arrow may be absent before the first frame or with no template; the outline works
        // without it.
        if (_arrow) _arrow->SetScale(target->ArrowScale());
    }
    _lastHighlighted = _lockedHighlight = target;
}

void ProximityGuidanceSystem::ShowArrowOver(IArrowTarget& target) {
    if (!_arrow) return;
    _arrow->Open();
    _currentTarget = target;
}

void ProximityGuidanceSystem::HideArrow() {
    if (_arrow) _arrow->Hide();
    _currentTarget = nullptr;
}
