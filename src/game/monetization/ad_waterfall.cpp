/*
 * Loads an ad by trying the high, medium and normal units in turn. Load requests the target floor
 * and OnReported hears the result; after a failure and a wait, FallBack picks the next floor and
 * loads again. `loaded` tells which floor has an ad, `target` which one was last asked for. Start
 * has to be called for this to work, since it subscribes to the reports.
 */
#include "game/monetization/ad_waterfall.h"

#include "engine/scene/tween.h"
#include "services/services.h"

std::string AdWaterfall::UnitOf(AdFloor floor) const {
    switch (floor) {
        case AdFloor::HIGH:
            return highUnit;
        case AdFloor::MEDIUM:
            return mediumUnit;
        case AdFloor::NORMAL:
            return normalUnit;
        case AdFloor::NOT_READY:
            return {};
    }
}

bool AdWaterfall::IsReady(AdFloor floor) const {
    const std::string unit = UnitOf(floor);
    return !unit.empty() && Services::Get().mediation->IsReady(unit);
}

void AdWaterfall::Show(AdFloor floor) const {
    Services::Get().mediation->Show(format, UnitOf(floor));
}

void AdWaterfall::Start() {
    IMediation& mediation = *Services::Get().mediation;
    mediation.reported.Subscribe(this, &AdWaterfall::OnReported);
    // With a high unit set, the service's own retries are turned off, which leaves the retrying to
    // the steps in this class.
    if (!highUnit.empty()) {
        for (const std::string& unit : {highUnit, mediumUnit, normalUnit}) {
            mediation.SetUnitParameter(unit, "disable_auto_retries", "true");
        }
    }
    Reload();
}

void AdWaterfall::Reload() {
    loaded = AdFloor::NOT_READY;
    target = AdFloor::HIGH;
    Load();
}

void AdWaterfall::Abandon() {
    loaded = AdFloor::NOT_READY;
    FallBack();
}

void AdWaterfall::Load() {
    const std::string unit = UnitOf(target);
    // An empty normal unit is not passed over: if all three were empty, Load and FallBack would
    // call each other without end.
    if (unit.empty() && target != AdFloor::NORMAL) return FallBack();
    Services::Get().mediation->Load(format, unit);
}

void AdWaterfall::FallBack() {
    // After the normal floor the round begins again at the top, and the extra count lengthens the
    // next wait.
    if (target == AdFloor::NORMAL) {
        target = AdFloor::HIGH;
        ++retryAttempt;
    } else {
        target = target == AdFloor::HIGH ? AdFloor::MEDIUM : AdFloor::NORMAL;
    }
    Load();
}

void AdWaterfall::OnReported(AdFormat about, AdEvent event, std::string_view unit) {
    constexpr int kMostDoublings = 6;
    if (about != format) return;
    if (event == AdEvent::Loaded) {
        retryAttempt = 0;
        loaded = unit == highUnit     ? AdFloor::HIGH
                 : unit == mediumUnit ? AdFloor::MEDIUM
                                      : AdFloor::NORMAL;
    } else if (event == AdEvent::LoadFailed) {
        // With all three units set, failures wait 2, 4 and 8 seconds in the first round. FallBack
        // then raises the count to 4, so the next failure makes it 5 and waits 32; from 6 on the
        // wait stays at 64.
        const auto seconds = static_cast<float>(1 << std::min(++retryAttempt, kMostDoublings));
        Tween::Delay(this, seconds, [this] { FallBack(); });
    }
}
