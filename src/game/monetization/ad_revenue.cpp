/*
 * Turns a paid impression from one of four ad sources into an attribution record and an
 * `ad_impression` analytics event. Each public function fits its source's data into a record and a
 * list of parameters; Report completes both and sends them. No state is kept between calls.
 */
#include "game/monetization/ad_revenue.h"

#include "engine/base/log.h"
#include "services/services.h"

namespace {

constexpr char kDollars[] = "USD";
constexpr char kNetworkSource[] = "admob_sdk";

// Zero passes and the upper bound does not: 0 and 0.99 are plausible, 1.0 and -0.01 are not. NaN
// fails the comparison and is dropped as well.
bool IsPlausible(double dollars) {
    return dollars >= 0 && dollars < 1;
}

// The record and the parameters are taken by value, because Report fills in the last fields on its
// own copies.
void Report(AdRevenue record, std::vector<IAnalytics::Parameter> parameters,
            std::string_view currency = kDollars) {
    record.currency = kDollars;
    Services::Get().attribution->TrackAdRevenue(record);
    Log::Info("Ad revenue: {} {} from {}", record.revenue, record.currency, record.source);

    parameters.push_back({"currency", std::string(currency)});
    parameters.push_back({"value", record.revenue});
    Services::Get().analytics->LogEvent("ad_impression", parameters);
}

}  // namespace

void RevenueReport::OfMediatedAd(const AdInfo& info) {
    if (!IsPlausible(info.revenue)) return;
    Report({.source = "applovin_max_sdk",
            .revenue = info.revenue,
            .network = info.networkName,
            .unit = info.adUnitIdentifier,
            .placement = info.placement},
           {{"ad_platform", "Applovin"},
            {"ad_source", info.networkName},
            {"ad_unit_name", info.adUnitIdentifier},
            {"ad_format", info.adFormat}});
}

void RevenueReport::OfNetworkAd(const AdValue& value) {
    // Micros are millionths, so 2,500 become 0.0025, while 1,000,000 become 1.0 and are dropped by
    // the next check.
    const double dollars = static_cast<double>(value.micros) / kMicrosPerUnit;
    if (!IsPlausible(dollars)) return;
    // The reports have always counted the banners under this format too.
    Report({.source = kNetworkSource, .revenue = dollars},
           {{"ad_source", "admob"}, {"ad_format", "app_open"}});
}

void RevenueReport::OfInSceneAd(double price, int width, int height) {
    constexpr char kSource[] = "Adverty";
    // IsPlausible lets zero through, so a free impression needs its own test to be left out.
    if (price == 0 || !IsPlausible(price)) return;
    // The unit is named after the size of the ad: 300 by 250 gives "adverty_300x250".
    const std::string unit = fmt::format("adverty_{}x{}", width, height);
    Report({.source = kSource, .revenue = price, .unit = unit}, {{"ad_platform", kSource},
                                                                 {"ad_source", kSource},
                                                                 {"ad_unit_name", unit},
                                                                 {"ad_format", "InPlay"}});
}

void RevenueReport::OfNativeAd(double value, std::string_view currency) {
    Report({.source = kNetworkSource, .revenue = value}, {{"ad_platform", "nativeAd"}}, currency);
}
