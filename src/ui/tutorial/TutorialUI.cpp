/*
 * Moves the tutorial's pointers from a single clock. OnFrame advances the time, Phase turns it
 * into a fraction of each motion's period, and the animators derive position, scale and opacity
 * from that fraction, so no motion keeps progress of its own.
 */
#include "ui/tutorial/TutorialUI.h"

#include "engine/widgets/CanvasGroup.h"

namespace stickworks {
namespace {

constexpr float BOUNCE_PERIOD = 0.7f;
constexpr float DRAG_PERIOD = 2;
constexpr float QUICK_TAP_PERIOD = 0.36f;
constexpr float SLOW_TAP_PERIOD = 1;
/// Every period fits into it a whole number of times, so the clock can start over unseen.
constexpr float COMMON_PERIOD = 126;

constexpr float BOUNCE_HEIGHT = 60;
constexpr Vector3 TAP_LIFT{22, -40, 0};
constexpr float LIFTED_SCALE = 1.15f;

// A root needs at least one child: the last is the pointer, and under a tapping root the first is
// the ripple.
Transform& PointerOf(const Transform& root) {
    return *root.Children().back();
}

void AnimateBounce(const Transform& root, float phase) {
    const float height = std::sin(phase * PI);
    // Squashed only near the bottom: at height 0 the scale is 1.14 by 0.86, and from height 0.4 up
    // it is 1 by 1.
    const float squash = 0.14f * (1 - glm::smoothstep(0.f, 0.4f, height));
    PointerOf(root).SetLocalPosition(UP * BOUNCE_HEIGHT * (height - 1));
    PointerOf(root).SetLocalScale({1 + squash, 1 - squash, 1});
}

/// The finger is down as the phase starts over, and a ripple spreads from there.
void AnimateTap(const Transform& root, float phase) {
    const float lift = std::sin(phase * PI);
    PointerOf(root).SetLocalPosition(TAP_LIFT * lift);
    PointerOf(root).SetLocalScale(ONE * Lerp(1.f, LIFTED_SCALE, lift));

    Transform& ripple = *root.Children().front();
    ripple.SetLocalScale(ONE * std::sqrt(phase));
    ripple.Object().Get<CanvasGroup>()->alpha = 1 - phase;
}

}  // namespace

void TutorialUI::HideAll() {
    for (Transform* root : {fingerRoot, arrowRoot, speedUpFingerRoot, unlockFungerRoot})
        root->Object().SetActive(false);
}

void TutorialUI::OnFrame(float deltaTime) {
    // 126 holds 180 bounces, 63 drags, 350 quick taps and 126 slow ones, so every phase is back at
    // its start on wrapping.
    time = std::fmod(time + deltaTime, COMMON_PERIOD);
    AnimateBounce(*arrowRoot, Phase(BOUNCE_PERIOD));
    AnimateDrag(Phase(DRAG_PERIOD));
    AnimateTap(*speedUpFingerRoot, Phase(QUICK_TAP_PERIOD));
    AnimateTap(*unlockFungerRoot, Phase(SLOW_TAP_PERIOD));
}

float TutorialUI::Phase(float period) const {
    return std::fmod(time / period, 1.f);
}

void TutorialUI::AnimateDrag(float phase) const {
    const auto ramp = [phase](float from, float to) { return glm::smoothstep(from, to, phase); };
    // Fully pressed from 0.22 to 0.75, which encloses the move from 0.28 to 0.7.
    const float pressed = ramp(0.1f, 0.22f) - ramp(0.75f, 0.85f);
    Transform& hand = PointerOf(*fingerRoot);
    hand.SetPosition(Lerp(fingerRoot->Position(), dragTarget, ramp(0.28f, 0.7f)));
    hand.SetLocalScale(ONE * Lerp(LIFTED_SCALE, 1.f, pressed));
    // Fades out by phase 1, which hides the jump back to the start.
    hand.Object().Get<CanvasGroup>()->alpha = ramp(0, 0.08f) - ramp(0.88f, 1);
}

}  // namespace stickworks
