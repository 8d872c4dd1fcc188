/*
 * Rewrites a frame's touches in place: a cut turns those still down into ended ones and keeps
 * their fingers hidden until they lift.
 */
#include "engine/core/TouchCutoff.h"

namespace stickworks {

void TouchCutoff::Apply(std::vector<Touch>& touches) {
    for (Touch touch : std::exchange(touches, {})) {
        const bool begins = touch.phase == TouchPhase::Began;
        const bool ends = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        // Read before the set changes below, so that a touch being cut still passes once, as
        // Ended.
        const bool hidden = hiddenFingers.contains(touch.fingerId) || (cutting && begins);
        if (ends) {
            hiddenFingers.erase(touch.fingerId);
        } else if (cutting) {
            hiddenFingers.insert(touch.fingerId);
            touch.phase = TouchPhase::Ended;
        }
        if (!hidden) touches.push_back(touch);
    }
    cutting = false;
}

}  // namespace stickworks
