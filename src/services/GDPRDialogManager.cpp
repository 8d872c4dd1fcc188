#include "services/GDPRDialogManager.h"

#include "engine/Engine.h"
#include "platform/Platform.h"
#include "services/ConsentFormManager.h"

namespace stickworks {
namespace {

constexpr float STATUS_TIMEOUT = 10;

}  // namespace

void GDPRDialogManager::Init(std::function<void()> onCompleteGDPRCheck, TargetPlatform targetPlatform) {
    onComplete = std::move(onCompleteGDPRCheck);
    if (targetPlatform == TargetPlatform::Android || targetPlatform == TargetPlatform::iOS) StartRoutine(CoStartInit());
}

Routine GDPRDialogManager::CoStartInit() {
    IConsent& consent = Platform::Current().Consent();
    std::make_shared<ConsentFormManager>(consent)->UpdateInfo(onComplete);

    for (float left = STATUS_TIMEOUT; consent.Status() == ConsentStatus::Unknown && left > 0;) {
        co_await NextStep{};
        left -= Engine::Current().FrameTime();
    }
    while (consent.Status() == ConsentStatus::Required) co_await NextStep{};

    if (onComplete) onComplete();
    Object().Destroy();
}

}  // namespace stickworks
