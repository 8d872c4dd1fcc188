/*
 * Answers from the faults where they hold a value, and plays vibration patterns as routines that
 * the backstage steps.
 */
#include "platform/desktop/DesktopDevice.h"

namespace stickworks {

int DesktopDevice::ApiLevel() const {
    constexpr int RECENT_API_LEVEL = 34;
    return backstage.faults.apiLevel.value_or(RECENT_API_LEVEL);
}

std::int64_t DesktopDevice::FreeBytes(const std::filesystem::path& folder) const {
    return backstage.faults.freeBytes.value_or(std::filesystem::space(folder).available);
}

void DesktopDevice::Vibrate(std::int64_t milliseconds) {
    // Raising the count also ends a pattern that is still playing, once its present entry has run
    // out.
    ++latestVibration;
    onPulse(milliseconds);
}

void DesktopDevice::Vibrate(std::span<const std::int64_t> pattern, int repeat) {
    backstage.Start(PlayPattern({pattern.begin(), pattern.end()}, repeat, ++latestVibration));
}

Routine DesktopDevice::PlayPattern(std::vector<std::int64_t> pattern, int repeat, int vibration) {
    for (int i = 0; i >= 0 && i < std::ssize(pattern) && vibration == latestVibration;) {
        if (i % 2 == 1) onPulse(pattern[i]);
        float left = static_cast<float>(pattern[i]) / 1000;
        // Waits at least one step even for an entry of 0, so a repeating pattern of zeros cannot
        // hold up the frame.
        do {
            co_await NextStep{};
            left -= backstage.FrameTime();
        } while (left > 0);
        // With 4 entries and a repeat of 2, i runs 0, 1, 2, 3, 2, 3 and on; a repeat of -1 fails
        // the loop's test.
        if (++i == std::ssize(pattern)) i = repeat;
    }
}

}  // namespace stickworks
