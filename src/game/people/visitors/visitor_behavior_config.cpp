#include "game/people/visitors/visitor_behavior_config.h"

#include "engine/base/random.h"

const VisitorBehaviorConfig& VisitorBehaviorConfig::BuiltIn() {
    static const VisitorBehaviorConfig builtIn = [] {
        VisitorBehaviorConfig config;
        config.annoyDuration = {4, 4};
        config.durationVariance = 0;
        config.interactChance = 0.3f;
        config.despawnChance = config.poopChance = 0;
        config.stayIdleChance = 0.4f;
        return config;
    }();
    return builtIn;
}

void VisitorBehaviorConfig::Describe(Fields& fields) {
    fields.Add("reactionLevel", reactionLevel);
    fields.Add("idleDuration", idleDuration);
    fields.Add("observeDuration", observeDuration);
    fields.Add("annoyDuration", annoyDuration);
    fields.Add("standupDuration", standupDuration);
    fields.Add("postFightDuration", postFightDuration);
    fields.Add("hitReactDuration", hitReactDuration);
    fields.Add("durationVariance", durationVariance);
    fields.Add("leftHookChance", leftHookChance);
    fields.Add("rightHookChance", rightHookChance);
    fields.Add("headSlotChance", headSlotChance);
    fields.Add("faceSlotChance", faceSlotChance);
    fields.Add("handItemChance", handItemChance);
    fields.Add("leftHookItemPrefabs", leftHookItemPrefabs);
    fields.Add("rightHookItemPrefabs", rightHookItemPrefabs);
    fields.Add("headItemPrefabs", headItemPrefabs);
    fields.Add("faceItemPrefabs", faceItemPrefabs);
    fields.Add("handItemPrefabs", handItemPrefabs);
    fields.Add("observeChance", observeChance);
    fields.Add("interactChance", interactChance);
    fields.Add("despawnChance", despawnChance);
    fields.Add("poopChance", poopChance);
    fields.Add("stayIdleChance", stayIdleChance);
    fields.Add("doneObservingChance", doneObservingChance);
    fields.Add("wantInteractAfterObserveChance", wantInteractAfterObserveChance);
    fields.Add("leaveAfterObserveChance", leaveAfterObserveChance);
    fields.Add("throwItemChanceAtObserver", throwItemChanceAtObserver);
    fields.Add("panicAfterFightChance", panicAfterFightChance);
    fields.Add("walkSpeed", walkSpeed);
    fields.Add("runSpeed", runSpeed);
    fields.Add("panicSpeed", panicSpeed);
    fields.Add("knockoutDuration", knockoutDuration);
    fields.Add("eatDuration", eatDuration);
    fields.Add("poopDuration", poopDuration);
    fields.Add("liesCriesDuration", liesCriesDuration);
    fields.Add("feedAnimalChance", feedAnimalChance);
    fields.Add("eatSelfChance", eatSelfChance);
    fields.Add("holdFoodChance", holdFoodChance);
    fields.Add("braveAfterFightChance", braveAfterFightChance);
    fields.Add("cageHitsChance", cageHitsChance);
    fields.Add("teasingGorillaChance", teasingGorillaChance);
    fields.Add("assShowingChance", assShowingChance);
    fields.Add("reachDistance", reachDistance);
    fields.Add("stateCheckInterval", stateCheckInterval);
    fields.Add("braveryVariance", braveryVariance);
    fields.Add("throwArcHeight", throwArcHeight);
    fields.Add("throwDuration", throwDuration);
}

float VisitorBehaviorConfig::GetRandomDuration(float duration) const {
    constexpr float kShortest = 0.5f;
    return std::max(kShortest, duration + duration * durationVariance * Random::Range(-1.0f, 1.0f));
}

float VisitorBehaviorConfig::GetRandomDuration(Vec2 range) const {
    return GetRandomDuration(Random::Range(range));
}
