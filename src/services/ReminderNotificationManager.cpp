/*
 * Schedules a series of return reminders through LocalNotificationManager, spaced by an interval
 * that a remote value can override. Setup has to come first: it registers the channel under the
 * application id and stores the table name, without which SetNotification_Return leaves at once.
 * Later calls clear what is scheduled before they add the new series.
 */
#include "services/ReminderNotificationManager.h"

#include "engine/Engine.h"
#include "platform/Platform.h"
#include "services/AnalyticsSdkManager.h"
#include "services/LocalNotificationManager.h"

namespace stickworks {
namespace {

constexpr int NOTIFICATIONGROUP_PUSHNUM = 20;
constexpr int NOTIFICATION_IMPLEMENTED_TEXTCOUNT = 3;
constexpr const char* DESCRIPTION = "Reminder_Notification";
constexpr const char* LOCALIZE_DEF_ID_TITLE = "Notification_Return_Title";
constexpr const char* LOCALIZE_DEF_ID_MESSAGE = "Notification_Return_Message";
constexpr const char* REMOTECONFIGSVALUE = "noti_interval";
constexpr int DEFAULT_ELAPSETIME = 840;

}  // namespace

void ReminderNotificationManager::Setup(std::string tableName) {
    const IDevice& device = Platform::Current().Device();
    LocalNotificationManager::Instance().RegisterChannel(device.ApplicationId(), device.ProductName(), DESCRIPTION);
    AllClear();
    textTableName = std::move(tableName);
}

int ReminderNotificationManager::GetNotificationElapseTime() const {
    const auto remote = AnalyticsSdkManager::Instance().GetPositiveRemoteValue(REMOTECONFIGSVALUE);
    // A missing remote value becomes 0 here and so falls back to the default of 840 minutes, which
    // is 14 hours.
    const int minutes = SaturateToInt(remote.value_or(0));
    return minutes > 0 ? minutes : DEFAULT_ELAPSETIME;
}

void ReminderNotificationManager::AllClear() {
    LocalNotificationManager::Instance().AllClear();
}

void ReminderNotificationManager::SetNotification_Return() {
    if (!textTableName) return;
    AllClear();

    const StringTable& texts = Engine::Current().localization.Table(*textTableName);
    const std::string channel = Platform::Current().Device().ApplicationId();
    const double interval = GetNotificationElapseTime();
    // Makes 20 * 3 = 60 entries. At 840 minutes the first is due after 840 and the last after
    // 50400. The product is taken in double, so a huge interval is clamped at the end and does not
    // overflow an int.
    for (int n = 0; n < NOTIFICATIONGROUP_PUSHNUM * NOTIFICATION_IMPLEMENTED_TEXTCOUNT; ++n) {
        // Runs 0, 1, 2, 0 and so on; title and message take the same suffix and stay a pair.
        const std::string variant = std::to_string(n % NOTIFICATION_IMPLEMENTED_TEXTCOUNT);
        LocalNotificationManager::Instance().SetNotification(texts.Get(LOCALIZE_DEF_ID_TITLE + variant),
                                                             texts.Get(LOCALIZE_DEF_ID_MESSAGE + variant), n,
                                                             SaturateToInt(interval * (n + 1)), channel);
    }
}

}  // namespace stickworks
