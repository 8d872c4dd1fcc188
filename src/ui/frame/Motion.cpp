/*
 * Restarts animator states, parks counters and moves icons, while the caller keeps whatever lasts
 * between frames.
 */
#include "ui/frame/Motion.h"

#include "engine/animation/Animator.h"
#include "engine/widgets/Widget.h"

namespace stickworks {

void PlayOnce(Animator& animator, NameId state) {
    animator.SetEnabled(true);
    animator.Restart(state);
}

void PlaceCounter(Widget& counter, bool unlocked) {
    counter.SetAnchoredPosition(unlocked ? Vector2() : PARKED_COUNTER_POSITION);
}

float FlyIcon(Transform& icon, const Vector3& from, const Vector3& to, float& timeCount, float period,
              float deltaTime) {
    timeCount += deltaTime;
    // The caller's timeCount must start at zero; 0.5 of a period of 2 gives 0.25.
    const float progress = Clamp01(timeCount / period);
    icon.SetPosition(Lerp(from, to, progress));
    return progress;
}

}  // namespace stickworks
