#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "services/reply.h"

class Camera;

enum class AdFormat { Interstitial, Rewarded, Banner, Rectangle, AppOpen };
enum class AdEvent { Loaded, LoadFailed, Displayed, DisplayFailed, Clicked, RewardEarned, Hidden };

/// One paid impression of a mediated ad.
struct AdInfo {
    double revenue = 0;  ///< In dollars.
    std::string networkName;
    std::string adUnitIdentifier;
    std::string placement;
    std::string adFormat;
};

/// Auctions interstitials, rewarded ads and a banner among several networks.
class IMediation {
public:
    virtual ~IMediation() = default;

    virtual void SetExtraParameter(std::string_view key, std::string_view value) = 0;
    virtual void SetUnitParameter(std::string_view unit, std::string_view key,
                                  std::string_view value) = 0;
    virtual void SetHasUserConsent(bool consented) = 0;
    /// Loads asked for before its answer are lost.
    virtual void Initialize(std::string_view key, Reply<> initialized) = 0;

    virtual void Load(AdFormat format, const std::string& unit) = 0;
    virtual bool IsReady(const std::string& unit) const = 0;
    /// Ends in `Hidden` or `DisplayFailed`.
    virtual void Show(AdFormat format, const std::string& unit) = 0;

    /// At the bottom centre.
    virtual void CreateBanner(const std::string& unit, Color background) = 0;
    virtual void SetBannerShown(const std::string& unit, bool shown) = 0;
    virtual void DestroyBanner(const std::string& unit) = 0;

    /// With the unit that it is about.
    Event<AdFormat, AdEvent, std::string_view> reported;
    Event<const AdInfo&> paid;
};

struct AdValue {
    int64_t micros = 0;
    std::string currencyCode;
};

/// The network that serves the bottom banner, the medium rectangle and the app-open ad, and holds
/// at most one of each. Lengths are density-independent pixels.
class IMobileAds {
public:
    using Extras = std::map<std::string, std::string>;

    virtual ~IMobileAds() = default;

    virtual void Initialize(Reply<> initialized) = 0;
    /// A banner or a rectangle, which shows as soon as it has an ad unless it is hidden.
    virtual void CreateView(AdFormat format, glm::ivec2 size) = 0;
    /// Its top left corner, from that of the screen.
    virtual void MoveRectangle(glm::ivec2 position) = 0;
    virtual void SetViewShown(AdFormat format, bool shown) = 0;
    /// Discards an app-open ad that is held.
    virtual void Load(AdFormat format, const std::string& unit, const Extras& extras) = 0;
    virtual bool CanShowAppOpen() const = 0;
    virtual void ShowAppOpen() = 0;

    /// With the network's response or error.
    Event<AdFormat, AdEvent, std::string_view> reported;
    Event<AdFormat, const AdValue&> paid;
};

/// Asks the player whether ads may be personalised, and leaves the answer in the preferences.
class IConsent {
public:
    static constexpr char kPreferenceKey[] = "IABTCF_AddtlConsent";
    using Error = std::optional<std::string>;

    virtual ~IConsent() = default;

    virtual void Reset() = 0;
    virtual void Update(bool underAgeOfConsent, Reply<Error> updated) = 0;
    virtual void ShowFormIfRequired(Reply<Error> dismissed) = 0;
    virtual bool CanRequestAds() const = 0;
};

/// Fills the placements that stand in the world, as the camera comes to see them.
class IInSceneAds {
public:
    virtual ~IInSceneAds() = default;

    virtual void SetMainCamera(Camera* camera) = 0;
    virtual void SetConsent(bool consented) = 0;
    virtual void Initialize() = 0;
    virtual void Terminate() = 0;

    /// The price in dollars, then the placement's width and height in pixels.
    Event<double, int, int> adReady;
};
