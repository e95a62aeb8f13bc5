#include "game/quests/arrow_target_marker.h"

#include "engine/render/outline.h"
#include "game/quests/proximity_guidance_system.h"

void ArrowTargetMarker::Describe(Fields& fields) {
    fields.Add("tags", tags);
    fields.Add("outline", outline);
    fields.Add("arrowOffset", arrowOffset);
}

void ArrowTargetMarker::OnEnable() {
    ProximityGuidanceSystem::Ins().Register(this);
}

void ArrowTargetMarker::OnDisable() {
    ProximityGuidanceSystem::Ins().Unregister(this);
}

void ArrowTargetMarker::Highlight(bool state, bool isGuiding) {
    if (outline) outline->SetEnabled(state && isGuiding);
}
