#pragma once

#include <stdexcept>

#include <fmt/format.h>

namespace stickworks {

/// Something that the game cannot run without is missing or wrong. The message is shown to the player as it stands.
class FatalError : public std::runtime_error {
public:
    template <class... Args>
    explicit FatalError(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

}  // namespace stickworks
