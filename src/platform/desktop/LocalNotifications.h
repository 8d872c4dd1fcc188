#pragma once

#include <map>
#include <vector>

#include "platform/Notifications.h"
#include "platform/desktop/Backstage.h"

namespace stickworks {

/// Keeps the present schedule in `notifications.json`. Nothing delivers it while the game is closed.
class LocalNotifications final : public INotifications {
public:
    explicit LocalNotifications(Backstage& backstage) : backstage(backstage) {}

    void RequestPermission() override;
    PermissionStatus Permission() const override { return permission; }
    void RegisterChannel(const NotificationChannel& channel) override { channels[channel.id] = channel; }
    int Schedule(const Notification& notification) override;
    void CancelScheduled() override;
    void CancelShown() override {}

private:
    void WriteSchedule() const;

    Backstage& backstage;
    PermissionStatus permission = PermissionStatus::Unavailable;
    std::map<std::string, NotificationChannel> channels;
    /// Each as its JSON text, since the file is written anew for every one that joins.
    std::vector<std::string> schedule;
    int lastId = 0;
};

}  // namespace stickworks
