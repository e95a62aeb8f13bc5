#pragma once

#include <chrono>
#include <string>

using LocalTime = std::chrono::local_seconds;

/// The system round the game.
class IDevice {
public:
    virtual ~IDevice() = default;

    /// Two letters, as "vi"; not the language chosen in the game.
    virtual std::string Language() const = 0;
    virtual LocalTime Now() const = 0;
    /// Harmless when nothing handles it.
    virtual void OpenUrl(const std::string& url) = 0;
};

/// What the system shows while the game is closed.
class INotifications {
public:
    enum class Importance { Low, Default, High };
    struct Channel {
        std::string id;
        std::string name;
        std::string description;
        Importance importance = Importance::Default;
    };
    struct Notification {
        std::string title;
        std::string text;
        LocalTime fireTime;
        std::string smallIcon;
        std::string largeIcon;
        std::chrono::days repeatInterval{0};
    };

    virtual ~INotifications() = default;

    virtual bool HasPermission(std::string_view permission) const = 0;
    virtual void RequestPermission(std::string_view permission) = 0;
    virtual void RegisterChannel(const Channel& channel) = 0;
    virtual void Send(const Notification& notification, std::string_view channelId) = 0;
    virtual void CancelAll() = 0;
};
