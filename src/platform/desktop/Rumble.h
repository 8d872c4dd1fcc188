#pragma once

#include <cstdint>

namespace stickworks {

/// Shakes every connected controller that has a motor.
class Rumble {
public:
    Rumble();
    Rumble(const Rumble&) = delete;
    Rumble& operator=(const Rumble&) = delete;
    ~Rumble();

    void Pulse(std::int64_t milliseconds) const;
};

}  // namespace stickworks
