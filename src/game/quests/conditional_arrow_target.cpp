/*
 * Passes the guidance's questions on to one of two targets, chosen afresh at each call by whether
 * the zone's item is outside. Only the highlight needs memory: _activeSub is the target last
 * chosen for it, and _isGuiding says whether it is lit, so the light can move when the zone
 * changes and go out on disabling.
 */
#include "game/quests/conditional_arrow_target.h"

#include "game/quests/item_zone.h"
#include "game/quests/proximity_guidance_system.h"

void ConditionalArrowTarget::Describe(Fields& fields) {
    fields.Add("tags", tags);
    fields.Add("defaultTarget", defaultTarget);
    fields.Add("fallbackTarget", fallbackTarget);
    fields.Require("zone", zone);
}

void ConditionalArrowTarget::OnEnable() {
    Listen(zone->OnStateChanged, &ConditionalArrowTarget::HandleZoneChanged);
    // Chosen anew, since the zone may have changed while this was disabled.
    _activeSub = ActiveSub();
    ProximityGuidanceSystem::Ins().Register(this);
}

void ConditionalArrowTarget::OnDisable() {
    ProximityGuidanceSystem::Ins().Unregister(this);
    if (std::exchange(_isGuiding, false) && _activeSub) _activeSub->Highlight(false, false);
}

IArrowTarget* ConditionalArrowTarget::ActiveSub() const {
    // With no zone, the item counts as inside and the default target stands.
    return zone && zone->IsOutside() ? fallbackTarget : defaultTarget;
}

Object* ConditionalArrowTarget::ArrowTargetTransform() const {
    return ActiveSub() ? ActiveSub()->ArrowTargetTransform() : nullptr;
}

Vec3 ConditionalArrowTarget::ArrowOffset() const {
    return ActiveSub() ? ActiveSub()->ArrowOffset() : kZero;
}

float ConditionalArrowTarget::ArrowScale() const {
    return ActiveSub() ? ActiveSub()->ArrowScale() : 1;
}

bool ConditionalArrowTarget::IsReached() const {
    return ActiveSub() && ActiveSub()->IsReached();
}

void ConditionalArrowTarget::Highlight(bool state, bool isGuiding) {
    _isGuiding = state && isGuiding;
    _activeSub = ActiveSub();
    if (_activeSub) _activeSub->Highlight(state, isGuiding);
}

void ConditionalArrowTarget::HandleZoneChanged() {
    // The old target is kept aside before the new one replaces it, as it has to be put out first.
    // While not guiding, only the record changes.
    IArrowTarget* previous = std::exchange(_activeSub, ActiveSub());
    if (!_isGuiding || previous == _activeSub) return;
    if (previous) previous->Highlight(false, false);
    if (_activeSub) _activeSub->Highlight(true, true);
}
