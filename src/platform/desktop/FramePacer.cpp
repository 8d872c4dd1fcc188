#include "platform/desktop/FramePacer.h"

#include <thread>

namespace stickworks {

float FramePacer::WaitForFrame() {
    constexpr auto PERIOD = Timer::duration(std::chrono::seconds(1)) / FRAME_RATE;
    // Counted from when the last was due, so that oversleeping does not add up; lost time is not made up for.
    due = std::max(due + PERIOD, Timer::now());
    std::this_thread::sleep_until(due);

    const Timer::time_point now = Timer::now();
    return std::min(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count(), MAX_FRAME_TIME);
}

}  // namespace stickworks
