#pragma once

#include <string>

#include "engine/core/SoleInstance.h"
#include "platform/Notifications.h"

namespace stickworks {

/// Schedules and cancels the platform's local notifications, with the game's icons. The application owns it.
class LocalNotificationManager : public SoleInstance<LocalNotificationManager> {
public:
    static constexpr const char* ICONNAME_SMALL = "icon_small";
    static constexpr const char* ICONNAME_LARGE = "icon_large";

    LocalNotificationManager(INotifications& notifications, const Clock& clock)
        : notifications(notifications), clock(clock) {}

    void RegisterChannel(const std::string& channelID, const std::string& title, const std::string& description);
    /// Cancels those that are scheduled and those that are shown.
    void AllClear();
    /// Answers the platform's id of the notification.
    int SetNotification(const std::string& title, const std::string& message, int badgeCount, int elapsedMinute,
                        const std::string& channelID);

private:
    INotifications& notifications;
    const Clock& clock;
};

}  // namespace stickworks
