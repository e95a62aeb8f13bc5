#pragma once

#include "engine/scene/component.h"
#include "services/device.h"

/// The game's one channel of weekly notifications.
class AndroidNotifications final : public Component {
public:
    /// Does not wait for the answer.
    void RequestAuthorization() const;
    void RegisterNotificationChannel() const;
    void SendNotification(std::string title, std::string text, LocalTime fireTime) const;
};

/// That platform gets no reminders.
class iOSNotifications final : public Component {};

/// Each time the game loses the focus, replaces the reminders with two a day for a week.
class NotificationsManager final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override { GetObject().KeepAcrossScenes(); }
    void OnFirstFrame() override;
    void OnFocusChanged(bool focused) override;
    void Send(int turn, LocalTime fireTime) const;

    Ref<AndroidNotifications> androidNotifications;
    /// Each is "title|body".
    std::vector<std::string> notiDataBuilder;
    /// How many of them take turns.
    int length = 10;
};
