/*
 * Steps the coroutines that arrive on the bus and drops each one whose Step returns false. Tween
 * carries the timing for the other helpers: WaitTime is a tween with an empty function, and Delay
 * awaits that before its call.
 */
#include "game/systems/TweenSystem.h"

#include "engine/Engine.h"
#include "game/state/GameEvent.h"

namespace stickworks {

void TweenSystem::SetupEvents() {
    gameEvent->onTweenActivate.Add(
        [this](AGameSystem*, Routine&& routine) { enumerators.push_back(std::move(routine)); });
}

void TweenSystem::OnUpdate(float) {
    // A routine that is handed over meanwhile is appended behind the walk, and starts in the next frame.
    for (auto i = std::ssize(enumerators) - 1; i >= 0; --i) {
        if (!enumerators[i].Step()) enumerators.erase(enumerators.begin() + i);
    }
}

Routine TweenSystem::Tween(float tweenTime, std::function<void(float)> tweenFunction) {
    // With a tweenTime of 1 and frames of 0.4, the function gets 0, 0.4, 0.8 and then 1. A time of
    // 0 skips the loop and gives 1 at once.
    for (float elapsed = 0; elapsed < tweenTime;) {
        tweenFunction(elapsed / tweenTime);
        elapsed += TimeInFrame();
        co_await NextStep{};
    }
    tweenFunction(1);
}

Routine TweenSystem::Delay(float waitTime, std::function<void()> delayedFunction) {
    co_await WaitTime(waitTime);
    if (delayedFunction) delayedFunction();
}

Routine TweenSystem::WaitTime(float waitTime) {
    return Tween(waitTime, [](float) {});
}

float TweenSystem::TimeInFrame() {
    return Engine::Current().FrameTime();
}

}  // namespace stickworks
