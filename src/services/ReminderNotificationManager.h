#pragma once

#include <optional>
#include <string>

#include "engine/core/SoleInstance.h"

namespace stickworks {

/// Schedules the series of notifications that call the player back. The application owns it. It holds nothing of a
/// run: the texts are looked up when they are scheduled, in the language of that moment.
class ReminderNotificationManager : public SoleInstance<ReminderNotificationManager> {
public:
    /// Registers the channel and cancels what an earlier process scheduled.
    void Setup(std::string tableName);
    /// Minutes from one reminder to the next.
    int GetNotificationElapseTime() const;
    void AllClear();
    /// Replaces the series by one that starts now. Does nothing before Setup.
    void SetNotification_Return();

private:
    std::optional<std::string> textTableName;
};

}  // namespace stickworks
