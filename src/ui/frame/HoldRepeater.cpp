#include "ui/frame/HoldRepeater.h"

namespace stickworks {
namespace {

/// Without it, the rounding of the subtractions would allow one step past the shortest interval.
constexpr float TOLERANCE = 1e-4f;

}  // namespace

HoldRepeater::HoldRepeater(float maximumInterval, float minimumInterval, float accelerationAmount)
    : maximumInterval(maximumInterval), minimumInterval(minimumInterval), accelerationAmount(accelerationAmount) {}

void HoldRepeater::Release() {
    held = false;
    counter = interval = maximumInterval;
}

bool HoldRepeater::Step(float deltaTime, bool usable) {
    if (!held || !usable) return false;
    counter += deltaTime;
    if (counter < interval) return false;
    counter = 0;
    if (interval > minimumInterval + TOLERANCE) interval -= accelerationAmount;
    return true;
}

}  // namespace stickworks
