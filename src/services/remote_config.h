#pragma once

#include <string>

#include "services/reply.h"

/// Values that can be changed without a new release.
class IRemoteConfig {
public:
    enum class TaskEnd { Completed, Faulted, Cancelled };
    enum class FetchStatus { Pending, Success, Throttled, Error };
    struct FetchInfo {
        FetchStatus status = FetchStatus::Pending;
        std::string fetchTime;
        std::string throttledUntil;
    };

    virtual ~IRemoteConfig() = default;

    /// Never from a cache.
    virtual void Fetch(Reply<TaskEnd> fetched) = 0;
    virtual FetchInfo LastFetch() const = 0;
    /// Makes the fetched values the ones that are read. Completes also when none is new.
    virtual void Activate(Reply<TaskEnd> activated) = 0;

    // A key that is missing reads as 0, false or empty.
    virtual int64_t GetInteger(std::string_view key) const = 0;
    virtual bool GetBool(std::string_view key) const = 0;
    virtual std::string GetString(std::string_view key) const = 0;
};
