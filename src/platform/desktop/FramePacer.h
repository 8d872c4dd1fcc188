#pragma once

#include <chrono>

namespace stickworks {

/// Keeps the frame loop at 60 frames a second, whatever the display's own rate.
class FramePacer {
public:
    static constexpr int FRAME_RATE = 60;
    /// After a stall the game goes on from where it stood, rather than leaping ahead.
    static constexpr float MAX_FRAME_TIME = 0.1f;

    /// Sleeps until the next frame is due, and answers the seconds that it stands for.
    float WaitForFrame();

private:
    using Timer = std::chrono::steady_clock;

    Timer::time_point lastFrame = Timer::now();
    Timer::time_point due = lastFrame;
};

}  // namespace stickworks
