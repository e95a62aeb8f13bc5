/*
 * Subscribes loggers to the events of the attribution service and then starts it in production
 * mode. Apart from the deferred deep link, the reports go through LogDetails, which writes a
 * heading and then the labelled values that are not empty. The subscriptions come before Start, so
 * that reports made during start-up are heard too.
 */
#include "game/monetization/attribution.h"

#include "services/services.h"

namespace {

/// It identifies the device, so the log gets the label alone.
constexpr char kDeviceIdLabel[] = "ADID";

void LogDetails(std::string_view heading, const IAttribution::Details& details) {
    Log::Info("{}", heading);
    for (const auto& [label, value] : details) {
        if (!value.empty()) Log::Info("{}: {}", label, label == kDeviceIdLabel ? "" : value);
    }
}

void AttributionChangedCallback(const IAttribution::Details& details) {
    LogDetails("Attribution changed!", details);
    // The label is written once more with nothing after it, whether or not the details held one.
    Log::Info("{}: ", kDeviceIdLabel);
}

void DeferredDeeplinkCallback(std::string_view link) {
    Log::Info("Deferred deep link: {}", link.empty() ? "missing" : link);
}

}  // namespace

void AdjustManager::OnFirstFrame() {
    IAttribution& service = *Services::Get().attribution;
    service.attributionChanged.Subscribe(this, AttributionChangedCallback);
    // bind_front fixes the heading, which leaves a callable that takes just the details, as the
    // event passes them.
    service.eventSucceeded.Subscribe(this, std::bind_front(LogDetails, "Event tracked."));
    service.eventFailed.Subscribe(this, std::bind_front(LogDetails, "Event not tracked."));
    service.sessionSucceeded.Subscribe(this, std::bind_front(LogDetails, "Session tracked."));
    service.sessionFailed.Subscribe(this, std::bind_front(LogDetails, "Session not tracked."));
    service.deferredDeeplink.Subscribe(this, DeferredDeeplinkCallback);
    service.Start({.appToken = appToken, .production = true, .verbose = true});
}
