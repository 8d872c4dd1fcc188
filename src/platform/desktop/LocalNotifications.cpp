/*
 * Keeps the scheduled notifications as JSON texts in memory and writes the whole list to the file
 * after each change. Channels must be registered before a notification names them.
 */
#include "platform/desktop/LocalNotifications.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace stickworks {
namespace {

using Json = nlohmann::ordered_json;

Json Describe(const NotificationChannel& channel) {
    return {{"id", channel.id},
            {"name", channel.name},
            {"description", channel.description},
            {"importance", channel.importance == NotificationChannel::Importance::High ? "high" : "default"}};
}

}  // namespace

void LocalNotifications::RequestPermission() {
    permission = PermissionStatus::Pending;
    backstage.Later([this] {
        permission = backstage.faults.notificationsDenied ? PermissionStatus::Denied : PermissionStatus::Granted;
    });
}

// Throws std::out_of_range for an unregistered channel, before the schedule changes and whatever
// the permission is.
int LocalNotifications::Schedule(const Notification& notification) {
    const Json entry{{"id", ++lastId},
                     {"fireTime", FormatLocalTime(notification.fireTime)},
                     {"title", notification.title},
                     {"text", notification.text},
                     {"badge", notification.badge},
                     {"smallIcon", notification.smallIcon},
                     {"largeIcon", notification.largeIcon},
                     {"channel", Describe(channels.at(notification.channelId))}};
    // Only a refusal keeps the entry out: while the permission is Pending or was never requested,
    // it is still written. The caller gets a new id either way.
    if (permission != PermissionStatus::Denied) {
        schedule.push_back(entry.dump());
        WriteSchedule();
    }
    return lastId;
}

void LocalNotifications::CancelScheduled() {
    schedule.clear();
    WriteSchedule();
}

void LocalNotifications::WriteSchedule() const {
    // Two entries a and b become "[a,", a new line and " b]", which is one JSON array; none at all
    // gives "[]".
    backstage.Write("notifications.json", fmt::format("[{}]\n", fmt::join(schedule, ",\n ")));
}

}  // namespace stickworks
