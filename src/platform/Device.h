#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace stickworks {

/// What the operating system tells of itself and of the installed game.
class IDevice {
public:
    /// The name under which the system knows the game.
    virtual std::string ApplicationId() const = 0;
    /// The name under which the player knows it.
    virtual std::string ProductName() const = 0;
    /// The version of the phone's system interface.
    virtual int ApiLevel() const = 0;
    /// What may still be written in a folder. Throws std::system_error when the system cannot tell.
    virtual std::int64_t FreeBytes(const std::filesystem::path& folder) const = 0;

protected:
    ~IDevice() = default;
};

/// Shakes the device. Where there is nothing to shake, nothing happens.
class IVibrator {
public:
    /// One pulse.
    virtual void Vibrate(std::int64_t milliseconds) = 0;
    /// Milliseconds off, on, off and so on. It starts over from the index `repeat`, or ends if that is -1.
    virtual void Vibrate(std::span<const std::int64_t> pattern, int repeat) = 0;

protected:
    ~IVibrator() = default;
};

}  // namespace stickworks
