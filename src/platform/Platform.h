#pragma once

#include "engine/core/SoleInstance.h"
#include "platform/AdMediation.h"
#include "platform/Analytics.h"
#include "platform/Attribution.h"
#include "platform/Consent.h"
#include "platform/Device.h"
#include "platform/Notifications.h"
#include "platform/Review.h"

namespace stickworks {

/// The device and the outside services, as far as the game uses them. One is made for each application, before it,
/// and outlives it; so whoever listens to a service holds a Connection.
class Platform : SoleInstance<Platform> {
public:
    virtual ~Platform() = default;

    static Platform& Current() { return Instance(); }

    virtual IDevice& Device() = 0;
    virtual IVibrator& Vibrator() = 0;
    virtual INotifications& Notifications() = 0;
    virtual IAdMediation& AdMediation() = 0;
    virtual IAnalytics& Analytics() = 0;
    virtual IAttribution& Attribution() = 0;
    virtual IConsent& Consent() = 0;
    virtual IReview& Review() = 0;

    /// Delivers the services' answers. The application calls it before every frame.
    virtual void Step(float deltaTime) = 0;

private:
    friend SoleInstance;
};

}  // namespace stickworks
