#include "services/LocalNotificationManager.h"

namespace stickworks {

void LocalNotificationManager::RegisterChannel(const std::string& channelID, const std::string& title,
                                               const std::string& description) {
    notifications.RegisterChannel({channelID, title, description, NotificationChannel::Importance::High});
}

void LocalNotificationManager::AllClear() {
    notifications.CancelScheduled();
    notifications.CancelShown();
}

int LocalNotificationManager::SetNotification(const std::string& title, const std::string& message, int badgeCount,
                                              int elapsedMinute, const std::string& channelID) {
    constexpr DateStamp MINUTE = 60'000;
    return notifications.Schedule({.channelId = channelID,
                                   .title = title,
                                   .text = message,
                                   .smallIcon = ICONNAME_SMALL,
                                   .largeIcon = ICONNAME_LARGE,
                                   .badge = badgeCount,
                                   .fireTime = clock.Now() + elapsedMinute * MINUTE});
}

}  // namespace stickworks
