/*
 * Builds the service wrappers from the platform's interfaces and ties their lifetimes to one
 * object, which has to exist before their `Instance()` is used.
 */
#pragma once

#include "platform/Platform.h"
#include "services/AdMediationManager.h"
#include "services/AnalyticsSdkManager.h"
#include "services/AttributionSdkManager.h"
#include "services/LocalNotificationManager.h"
#include "services/ReminderNotificationManager.h"

namespace stickworks {

/// Holds the one instance of each wrapper. The game reaches them through their `Instance()`.
class Services {
public:
    Services(Platform& platform, const Clock& clock)
        : adMediation(platform.AdMediation(), platform.Attribution()),
          analytics(platform.Analytics(), platform.AdMediation()),
          attribution(platform.Attribution()),
          notifications(platform.Notifications(), clock) {}

private:
    AdMediationManager adMediation;
    AnalyticsSdkManager analytics;
    AttributionSdkManager attribution;
    LocalNotificationManager notifications;
    // Reaches the analytics and notification wrappers through their `Instance()`. Declared after
    // both, it is built last and destroyed first.
    ReminderNotificationManager reminders;
};

}  // namespace stickworks
