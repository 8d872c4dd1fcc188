#pragma once

#include <string>

#include "engine/core/Clock.h"

namespace stickworks {

enum class PermissionStatus { Pending, Granted, Denied, Unavailable };

/// A heading under which the system lists notifications, and lets the player turn them off.
struct NotificationChannel {
    enum class Importance { Default, High };

    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Default;
};

struct Notification {
    std::string channelId;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    int badge = 0;
    DateStamp fireTime = 0;
};

/// Messages that the system shows for the game while it is closed.
class INotifications {
public:
    /// Asks the player for the right to notify.
    virtual void RequestPermission() = 0;
    /// Pending from a request until its answer.
    virtual PermissionStatus Permission() const = 0;

    /// Comes before anything is scheduled on the channel.
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Answers the id that the notification was given.
    virtual int Schedule(const Notification& notification) = 0;
    /// Withdraws those that have not fired.
    virtual void CancelScheduled() = 0;
    /// Removes those that have.
    virtual void CancelShown() = 0;

protected:
    ~INotifications() = default;
};

}  // namespace stickworks
