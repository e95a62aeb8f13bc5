#pragma once

#include "engine/scene/component.h"

/// Opens the offer after every `ManagerAds::timeShowAds` of play. Time spent on the quest screen or
/// in the settings does not count.
class AdDisplayScheduler : public Component {
public:
    /// The first one made; null if there is none.
    static AdDisplayScheduler* ins();

    void Describe(Fields& fields) override { fields.Add("autoStart", autoStart); }

    /// Starts the countdown afresh; at 0 or less, from the ads manager's period.
    void ScheduleAdDisplay(float delaySeconds = -1);
    void CancelScheduledAd();

    Event<> OnAdScheduled;
    /// Also for an offer that was skipped.
    Event<> OnAdDisplayed;
    Event<> OnAdCancelled;

protected:
    /// An offer that finds another popup in its way is skipped, not postponed.
    virtual void ShowAd();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnDestroy() override { CancelScheduledAd(); }

    bool autoStart = true;
    std::optional<double> remaining;
};
