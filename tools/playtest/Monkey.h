#pragma once

#include <cstdint>
#include <functional>

#include <nlohmann/json_fwd.hpp>

namespace stickworks {

class Playtest;

/// Plays for so many seconds at random, the way no player would: taps, holds, drags and swipes at any moment, mostly on
/// what can be pressed, with pauses and jumps of the clock either way. After every frame it checks what must hold
/// whatever the touches. The first fault throws CommandError with the time at which it was found; otherwise it
/// answers {"actions","seconds"}. `afterAction`, if given, is called whenever an action is over.
nlohmann::ordered_json Monkey(Playtest& game, double seconds, std::uint64_t seed,
                              const std::function<void()>& afterAction = {});

}  // namespace stickworks
