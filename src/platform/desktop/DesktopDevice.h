#pragma once

#include "engine/core/Event.h"
#include "platform/Device.h"
#include "platform/desktop/Backstage.h"

namespace stickworks {

inline constexpr const char* APPLICATION_ID = "stickworks";
inline constexpr const char* PRODUCT_NAME = "Stickworks";

/// The computer, answering as a recent phone would. It turns vibrations into single pulses, which the window passes
/// on to any controller that can rumble.
class DesktopDevice final : public IDevice, public IVibrator {
public:
    explicit DesktopDevice(Backstage& backstage) : backstage(backstage) {}

    /// With its length in milliseconds.
    Event<std::int64_t> onPulse;

    std::string ApplicationId() const override { return APPLICATION_ID; }
    std::string ProductName() const override { return PRODUCT_NAME; }
    int ApiLevel() const override;
    std::int64_t FreeBytes(const std::filesystem::path& folder) const override;

    void Vibrate(std::int64_t milliseconds) override;
    void Vibrate(std::span<const std::int64_t> pattern, int repeat) override;

private:
    Routine PlayPattern(std::vector<std::int64_t> pattern, int repeat, int vibration);

    Backstage& backstage;
    /// Counts them, so that a pattern can tell when another has taken its place.
    int latestVibration = 0;
};

}  // namespace stickworks
