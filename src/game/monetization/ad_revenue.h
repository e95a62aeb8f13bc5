#pragma once

#include "services/advertising.h"

/// Each reports one paid impression to attribution, always as dollars, and then to analytics. All
/// but the native one drop a value that no single impression could be worth.
namespace RevenueReport {

void OfMediatedAd(const AdInfo& info);
void OfNetworkAd(const AdValue& value);
void OfInSceneAd(double price, int width, int height);
void OfNativeAd(double value, std::string_view currency);

}  // namespace RevenueReport

inline constexpr double kMicrosPerUnit = 1e6;
