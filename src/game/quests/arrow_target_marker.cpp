/*
 * Keeps itself registered with the proximity guidance while enabled, and gives it an optional
 * outline and an arrival test.
 */
#include "game/quests/arrow_target_marker.h"

#include "engine/render/outline.h"
#include "game/core/player_zone.h"
#include "game/quests/proximity_guidance_system.h"

void ArrowTargetMarker::Describe(Fields& fields) {
    fields.Add("tags", tags);
    fields.Add("outline", outline);
    fields.Add("arrowOffset", arrowOffset);
    fields.Add("reachedInsideCage", reachedInsideCage);
}

void ArrowTargetMarker::OnEnable() {
    ProximityGuidanceSystem::Ins().Register(this);
}

void ArrowTargetMarker::OnDisable() {
    ProximityGuidanceSystem::Ins().Unregister(this);
}

void ArrowTargetMarker::Highlight(bool state, bool isGuiding) {
    // Needs both flags: a highlight without guiding puts the outline out.
    if (outline) outline->SetEnabled(state && isGuiding);
}

bool ArrowTargetMarker::IsReached() const {
    // Without the flag, being in the cage never counts as arriving.
    return reachedInsideCage && PlayerZoneState::IsInsideCage();
}
