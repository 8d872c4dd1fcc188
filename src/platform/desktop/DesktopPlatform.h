#pragma once

#include "platform/Platform.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/LocalAdMediation.h"
#include "platform/desktop/LocalAnalytics.h"
#include "platform/desktop/LocalAttribution.h"
#include "platform/desktop/LocalConsent.h"
#include "platform/desktop/LocalNotifications.h"
#include "platform/desktop/LocalReview.h"

namespace stickworks {

/// A computer, with a working local version of every outside service; nothing leaves the machine. It needs no window,
/// so the player's game, the playtest tool and the tests all run on it.
class DesktopPlatform final : public Platform {
public:
    explicit DesktopPlatform(const std::filesystem::path& dataFolder, const Faults& faults = {})
        : backstage(dataFolder) {
        backstage.faults = faults;
    }

    Faults& GetFaults() { return backstage.faults; }

    DesktopDevice& Device() override { return device; }
    IVibrator& Vibrator() override { return device; }
    INotifications& Notifications() override { return notifications; }
    IAdMediation& AdMediation() override { return adMediation; }
    IAnalytics& Analytics() override { return analytics; }
    IAttribution& Attribution() override { return attribution; }
    IConsent& Consent() override { return consent; }
    IReview& Review() override { return review; }

    void Step(float deltaTime) override { backstage.Step(deltaTime); }

private:
    Backstage backstage;
    DesktopDevice device{backstage};
    LocalNotifications notifications{backstage};
    LocalAdMediation adMediation{backstage};
    LocalConsent consent{backstage};
    EventFile events{backstage, consent};
    LocalAnalytics analytics{backstage, events};
    LocalAttribution attribution{backstage, events};
    LocalReview review{backstage};
};

}  // namespace stickworks
