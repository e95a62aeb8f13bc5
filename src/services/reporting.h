#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/base/event.h"
#include "services/reply.h"

class IAnalytics {
public:
    struct Parameter {
        std::string name;
        std::variant<std::string, double> value;
    };

    virtual ~IAnalytics() = default;

    /// Answers whether they are available.
    virtual void CheckDependencies(Reply<bool> checked) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(std::string_view name, const std::vector<Parameter>& parameters = {}) = 0;
};

struct AdRevenue {
    std::string source;
    double revenue = 0;
    std::string currency;
    // Each of these is empty when it is not known.
    std::string network;
    std::string unit;
    std::string placement;
};

/// Finds out where an installation came from, and adds up what it earns.
class IAttribution {
public:
    struct Config {
        std::string appToken;
        bool production = false;
        bool verbose = false;
    };
    /// Labels with their values; an empty value is one that is absent.
    using Details = std::vector<std::pair<std::string, std::string>>;

    virtual ~IAttribution() = default;

    virtual void Start(const Config& config) = 0;
    virtual void TrackAdRevenue(const AdRevenue& record) = 0;

    Event<const Details&> attributionChanged;
    Event<const Details&> eventSucceeded;
    Event<const Details&> eventFailed;
    Event<const Details&> sessionSucceeded;
    Event<const Details&> sessionFailed;
    /// Empty when the link is missing.
    Event<std::string_view> deferredDeeplink;
};
