/*
 * Finds out whether the player consents to ads and passes the answer to the mediation and in-scene
 * ad services. StarCMP_Admob starts the services, then either tells a stored consent at once or
 * resets it and requests an update. That update leads through OnUpdated to the form and on to
 * OnFormDismissed. `ended` is called at the end of that chain, once the answer has been told.
 */
#include "game/monetization/consent_flow.h"

#include "engine/base/log.h"
#include "engine/scene/clock.h"
#include "game/monetization/player_prefs_native.h"
#include "services/services.h"

namespace {

PerRun<bool> lastKnown;

}  // namespace

bool ConsentFlow::isCMPConsent() {
    const std::string stored =
        Qrix::Utils::PlayerPrefsNative::GetString(IConsent::kPreferenceKey, "");
    Log::Error("CMPString: {}", stored);
    // A list that names any partner at all is longer than its header.
    constexpr size_t kLongestRefusal = 3;
    // A stored string of 3 characters counts as a refusal, one of 4 as consent.
    return stored.size() > kLongestRefusal;
}

bool ConsentFlow::LastKnown() {
    return *lastKnown;
}

void ConsentFlow::StarCMP_Admob(const std::function<void()>& startServices) {
    Log::Error("CMP: START :isCMPConsent: {}", isCMPConsent() ? "True" : "False");
    startServices();
    if (isCMPConsent()) {
        Tell(true);
    } else {
        ResetCMP_Admob();
    }
}

void ConsentFlow::ResetCMP_Admob() {
    IConsent& consent = *Services::Get().consent;
    consent.Reset();
    consent.Update(false, {this, std::bind_front(&ConsentFlow::OnUpdated, this)});
}

void ConsentFlow::OnUpdated(const IConsent::Error& error) {
    if (error) {
        // A failed update counts as a refusal. Time has not been stopped yet on this path, so
        // there is no scale to restore.
        Tell(false);
        ended();
        Log::Error("The consent update failed: {}", *error);
        return;
    }
    // Game time stands still while the form is up; OnFormDismissed sets the scale to 1 whether the
    // form succeeded or failed.
    Time::SetScale(0);
    Services::Get().consent->ShowFormIfRequired(
        {this, std::bind_front(&ConsentFlow::OnFormDismissed, this)});
}

void ConsentFlow::OnFormDismissed(const IConsent::Error& error) {
    // The stored string is read again here, because the form may have changed it.
    const bool consented = !error && Services::Get().consent->CanRequestAds() && isCMPConsent();
    if (error) {
        Log::Error("The consent form failed: {}", *error);
    } else {
        Log::Info("CMP: START 03 : {}", consented ? "True" : "False");
    }
    // Told before `ended`, so that whoever is called there can already read the answer from
    // LastKnown.
    Tell(consented);
    Time::SetScale(1);
    ended();
}

void ConsentFlow::Tell(bool consented) {
    *lastKnown = consented;
    Services::Get().mediation->SetHasUserConsent(consented);
    Services::Get().inSceneAds->SetConsent(consented);
}
