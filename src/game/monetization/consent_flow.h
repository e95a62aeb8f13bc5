#pragma once

#include "services/advertising.h"

/// Finds out whether the player agrees to personalised ads, asking if need be, and tells the ad
/// services. Whatever goes wrong counts as a no.
class ConsentFlow final : public Tracked {
public:
    /// Whether the stored answer is a yes.
    static bool isCMPConsent();
    /// What the services were told last; false before that.
    static bool LastKnown();

    /// Brings the ad services up, then passes a stored yes on, or else asks afresh. The stored
    /// answer is read again after they start, as starting them may have changed it.
    void StarCMP_Admob(const std::function<void()>& startServices);
    /// Forgets the answer and asks again. Game time stands still while the form is up.
    void ResetCMP_Admob();

    /// After asking, however that went.
    Event<> ended;

private:
    void OnUpdated(const IConsent::Error& error);
    void OnFormDismissed(const IConsent::Error& error);
    static void Tell(bool consented);
};
