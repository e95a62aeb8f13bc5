/*
 * Keeps analytics, ad revenue and notifications in local files, and reads remote settings from
 * one. Three services each append JSON lines to a Journal of their own, with times spelled in
 * local time. Remote settings move in two steps: Fetch reads the file into `fetched`, and Activate
 * copies that to `active`, which is what the getters look at. Requests that need an answer go
 * through OfflineNetwork, so their replies come on a later frame.
 */
#include "services/offline/offline_records.h"

#include <fmt/chrono.h>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/platform/files.h"
#include "engine/platform/saved_values.h"
#include "services/offline/offline_network.h"
#include "services/services.h"

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

std::string Spell(LocalTime time) {
    const std::time_t seconds = time.time_since_epoch().count();
    // The count already holds the local offset, so it is formatted with gmtime, which adds no
    // offset of its own.
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::gmtime(seconds));
}

std::string Now() {
    return Spell(Services::Get().device->Now());
}

/// A file that grows a line at a time, and starts over when it has grown large.
class Journal {
public:
    explicit Journal(std::string_view name) : file(Storage::Folder() / name) {}

    void Append(const Json& record) const {
        constexpr uintmax_t kLargest = 1 << 20;
        std::error_code error;
        fs::create_directories(file.parent_path(), error);
        // The size is checked before writing, so a file may pass 1048576 bytes by one record
        // before the next one starts it afresh. For a missing file the size comes back as the
        // largest uintmax_t, so Clear runs then too and finds nothing to remove.
        if (fs::file_size(file, error) > kLargest) Clear();
        // The indent of -1 keeps a record on one line, and invalid UTF-8 is replaced where the
        // default would throw.
        const std::string line = record.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
        if (!Files::AppendTo(file, line)) Log::Error("Cannot write {}", file.string());
    }

    void Clear() const {
        std::error_code absent;
        fs::remove(file, absent);
    }

private:
    fs::path file;
};

class OfflineAnalytics final : public IAnalytics {
public:
    void CheckDependencies(Reply<bool> checked) override {
        OfflineNetwork::Send(Request::StartAnalytics, {}, checked);
    }
    void SetCollectionEnabled(bool enabled) override { collecting = enabled; }

    void LogEvent(std::string_view name, const std::vector<Parameter>& parameters) override {
        // Events logged before collection is enabled are dropped, not held back for later.
        if (!collecting) return;
        Json record = {{"time", Now()}, {"event", name}};
        for (const Parameter& parameter : parameters) {
            // A parameter called "time" or "event" would overwrite the field of that name set
            // above.
            std::visit([&](const auto& value) { record[parameter.name] = value; }, parameter.value);
        }
        events.Append(record);
    }

private:
    Journal events{kEventsFile};
    bool collecting = false;
};

class OfflineAttribution final : public IAttribution {
public:
    void Start(const Config&) override {
        OfflineNetwork::Send(Request::StartAttribution, {}, [this](bool succeeded) {
            if (!succeeded) return sessionFailed({{"Message", "no session"}, {"WillRetry", "no"}});
            sessionSucceeded({{"Message", "local session"}, {"Timestamp", Now()}});
            attributionChanged({{"Tracker name", "Organic"}, {"Network", "Organic"}});
        });
    }

    void TrackAdRevenue(const AdRevenue& record) override {
        Json line = {{"time", Now()},
                     {"source", record.source},
                     {"revenue", record.revenue},
                     {"currency", record.currency}};
        if (!record.network.empty()) line["network"] = record.network;
        if (!record.unit.empty()) line["unit"] = record.unit;
        if (!record.placement.empty()) line["placement"] = record.placement;
        revenue.Append(line);
    }

private:
    Journal revenue{kRevenueFile};
};

class OfflineNotifications final : public INotifications {
public:
    bool HasPermission(std::string_view permission) const override {
        return granted.contains(permission);
    }
    // Permission is granted at once and held in memory, so it has to be requested again in the
    // next run.
    void RequestPermission(std::string_view permission) override { granted.emplace(permission); }
    void RegisterChannel(const Channel& channel) override {
        Log::Info("Notifications: registered '{}' ({})", channel.name, channel.description);
    }

    void Send(const Notification& notification, std::string_view channelId) override {
        schedule.Append({{"fireTime", Spell(notification.fireTime)},
                         {"title", notification.title},
                         {"text", notification.text},
                         {"repeatDays", notification.repeatInterval.count()},
                         {"channel", channelId},
                         {"smallIcon", notification.smallIcon},
                         {"largeIcon", notification.largeIcon}});
    }
    void CancelAll() override { schedule.Clear(); }

private:
    Journal schedule{kRemindersFile};
    std::set<std::string, std::less<>> granted;
};

class OfflineRemoteConfig final : public IRemoteConfig {
public:
    void Fetch(Reply<TaskEnd> reply) override {
        OfflineNetwork::Send(Request::FetchRemote, {}, [=, this](bool reached) {
            // The file is not read unless the request succeeds, so a failed request leaves
            // `fetched` as it was.
            const bool succeeded = reached && ReadFile();
            lastFetch = {succeeded ? FetchStatus::Success : FetchStatus::Error, Now()};
            reply(succeeded ? TaskEnd::Completed : TaskEnd::Faulted);
        });
    }
    FetchInfo LastFetch() const override { return lastFetch; }

    void Activate(Reply<TaskEnd> reply) override {
        OfflineNetwork::Send(Request::ActivateRemote, {}, [=, this](bool succeeded) {
            // A copy, so a later fetch does not touch the values in use until it is activated as
            // well.
            if (succeeded) active = fetched;
            reply(succeeded ? TaskEnd::Completed : TaskEnd::Faulted);
        });
    }

    int64_t GetInteger(std::string_view key) const override {
        const Json value = Find(key);
        // Whole numbers only: 3 gives 3, while 2.5 and "3" give 0.
        return value.is_number_integer() ? value.get<int64_t>() : 0;
    }
    // Only a JSON true counts: 1 and "true" both give false.
    bool GetBool(std::string_view key) const override { return Find(key) == true; }
    std::string GetString(std::string_view key) const override {
        const Json value = Find(key);
        return value.is_string() ? value.get<std::string>() : "";
    }

private:
    bool ReadFile() {
        const fs::path file = Storage::Folder() / kRemoteConfigFile;
        const std::optional<std::string> text = Files::Read(file);
        if (!text) {
            Files::WriteAtomically(file, Files::ReadAsset(kRemoteConfigFile));
            return false;
        }
        // Malformed text gives a discarded value and no exception. That is not an object, nor is a
        // list at the top level, so either makes the fetch fail.
        fetched = Json::parse(*text, nullptr, false);
        return fetched.is_object();
    }

    Json Find(std::string_view key) const {
        // Before the first Activate `active` is null, in which nothing is found, so the getters
        // return 0, false and an empty string.
        const auto entry = active.find(std::string(key));
        return entry == active.end() ? Json() : *entry;
    }

    FetchInfo lastFetch;
    Json fetched;
    Json active;
};

}  // namespace

std::unique_ptr<IAnalytics> MakeOfflineAnalytics() {
    return std::make_unique<OfflineAnalytics>();
}

std::unique_ptr<IAttribution> MakeOfflineAttribution() {
    return std::make_unique<OfflineAttribution>();
}

std::unique_ptr<INotifications> MakeOfflineNotifications() {
    return std::make_unique<OfflineNotifications>();
}

std::unique_ptr<IRemoteConfig> MakeOfflineRemoteConfig() {
    return std::make_unique<OfflineRemoteConfig>();
}
