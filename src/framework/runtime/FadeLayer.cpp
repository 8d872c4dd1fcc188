/*
 * Fades the overlay by moving its alpha a little each frame, starting from whatever value it has
 * at that moment.
 */
#include "framework/runtime/FadeLayer.h"

#include "engine/Engine.h"

namespace stickworks {

void FadeLayer::ForceOverlay() {
    Object().SetActive(true);
    canvasGroup->alpha = 1;
}

Routine FadeLayer::FadeOut(float period) {
    return FadeTo(1, period);
}

Routine FadeLayer::FadeIn(float period) {
    co_await FadeTo(0, period);
    Object().SetActive(false);
}

Routine FadeLayer::FadeTo(float alpha, float period) {
    Object().SetActive(true);
    const float startAlpha = canvasGroup->alpha;
    for (float time = 0; time <= period;) {
        time += Engine::Current().FrameTime();
        canvasGroup->alpha = Lerp(startAlpha, alpha, period > 0 ? time / period : 1);
        co_await NextStep{};
    }
    // The last step can overshoot: with a period of 0.5 and frames of 0.2, time ends at 0.6 and
    // the share at 1.2. This sets the exact target.
    canvasGroup->alpha = alpha;
}

}  // namespace stickworks
