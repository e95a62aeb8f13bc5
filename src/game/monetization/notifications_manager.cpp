/*
 * Schedules reminders on the device whenever the game loses the focus. The first frame asks for
 * permission and registers the channel that sending relies on. Each loss of focus cancels what was
 * scheduled and sends fourteen weekly repeating notifications, whose texts are taken in turn from
 * the list.
 */
#include "game/monetization/notifications_manager.h"

#include "services/services.h"

using std::chrono::days;
using std::chrono::hours;

namespace {

constexpr char kChannel[] = "default_channel";
constexpr days kWeek{7};

INotifications& Notifications() {
    return *Services::Get().notifications;
}

}  // namespace

void AndroidNotifications::RequestAuthorization() const {
    constexpr char kPermission[] = "android.permission.POST_NOTIFICATIONS";
    if (!Notifications().HasPermission(kPermission)) Notifications().RequestPermission(kPermission);
}

void AndroidNotifications::RegisterNotificationChannel() const {
    Notifications().RegisterChannel(
        {.id = kChannel, .name = "Default Channel", .description = "Full Lives"});
}

void AndroidNotifications::SendNotification(std::string title, std::string text,
                                            LocalTime fireTime) const {
    Notifications().Send({.title = std::move(title),
                          .text = std::move(text),
                          .fireTime = fireTime,
                          .smallIcon = "icon_1",
                          .largeIcon = "icon_0",
                          .repeatInterval = kWeek},
                         kChannel);
}

void NotificationsManager::Describe(Fields& fields) {
    fields.AddOrFind("androidNotifications", androidNotifications);
    fields.Add("notiDataBuilder", notiDataBuilder);
    fields.Add("length", length);
}

void NotificationsManager::OnFirstFrame() {
    androidNotifications->RequestAuthorization();
    androidNotifications->RegisterNotificationChannel();
}

void NotificationsManager::OnFocusChanged(bool focused) {
    constexpr std::array kTimesOfDay = {hours(11), hours(20)};
    // An empty list has to stop here, because the clamp in Send needs an upper bound of at least
    // 1. Reminders already scheduled then stay.
    if (focused || notiDataBuilder.empty()) return;
    Notifications().CancelAll();

    const LocalTime now = Services::Get().device->Now();
    const auto today = std::chrono::floor<days>(now);
    // Sunday counts as 0, so the weekday picks the first text. Wednesday is 3 and starts at turn
    // 6; with ten texts, turns 6 to 19 use texts 6 to 9 and then 0 to 9.
    int turn = static_cast<int>(kTimesOfDay.size() * std::chrono::weekday(today).c_encoding());
    for (auto day = today; day < today + kWeek; day += days(1)) {
        for (const hours timeOfDay : kTimesOfDay) {
            const LocalTime due = day + timeOfDay;
            // A time already past moves on a week: at 15:00, today's 11:00 goes to next week and
            // 20:00 stays today.
            Send(turn++, due > now ? due : due + kWeek);
        }
    }
}

void NotificationsManager::Send(int turn, LocalTime fireTime) const {
    // With four texts a length of 10 becomes 4, and a length of 0 becomes 1, so the remainder
    // below is never taken by zero.
    const int count = std::clamp(length, 1, static_cast<int>(notiDataBuilder.size()));
    const std::string& text = notiDataBuilder[turn % count];
    const size_t bar = text.find('|');
    // Only the first bar splits. A text without one becomes the title, with an empty body.
    androidNotifications->SendNotification(
        text.substr(0, bar), bar == std::string::npos ? "" : text.substr(bar + 1), fireTime);
}
