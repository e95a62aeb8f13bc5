#pragma once

#include <memory>

#include "services/advertising.h"
#include "services/native.h"

// These serve house ads at a nominal price.
std::unique_ptr<IMediation> MakeOfflineMediation();
std::unique_ptr<IMobileAds> MakeOfflineMobileAds();
/// Its `v1`, `v2` and `v3` show the slogan, the small print and the animation. `ctaPos` "top" puts
/// the action first, and the close button may be "small" or "large".
std::unique_ptr<INativeAdLibrary> MakeOfflineNativeAds();

std::unique_ptr<IConsent> MakeOfflineConsent();
/// What that one stores for each answer. Anything longer than three characters reads as a yes.
inline constexpr char kConsentGiven[] = "1~2878";
inline constexpr char kConsentRefused[] = "1~";
