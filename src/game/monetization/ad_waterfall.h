#pragma once

#include "services/advertising.h"

enum class AdFloor { HIGH, MEDIUM, NORMAL, NOT_READY };

/// Keeps one ad of a format loaded. It asks for the best-paying floor first and steps down after
/// each failure, waiting longer every time.
class AdWaterfall final : public Tracked {
public:
    explicit AdWaterfall(AdFormat format) : format(format) {}

    /// `NOT_READY` while no ad is loaded.
    AdFloor LoadedFloor() const { return loaded; }
    AdFloor TargetFloor() const { return target; }
    bool IsReady(AdFloor floor) const;
    void Show(AdFloor floor) const;

    /// Once the mediation service is running.
    void Start();
    /// Forgets the loaded ad and starts again from the top. A fallback that is waiting still runs.
    void Reload();
    /// Forgets the loaded ad and tries the next floor now.
    void Abandon();

    // A floor above the normal one is passed over if its unit is empty.
    std::string highUnit;
    std::string mediumUnit;
    std::string normalUnit;

private:
    std::string UnitOf(AdFloor floor) const;
    void Load();
    void FallBack();
    void OnReported(AdFormat about, AdEvent event, std::string_view unit);

    AdFormat format;
    AdFloor loaded = AdFloor::NOT_READY;
    AdFloor target = AdFloor::HIGH;
    int retryAttempt = 0;
};
