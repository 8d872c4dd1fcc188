#pragma once

#include <nlohmann/json_fwd.hpp>

namespace stickworks {

class Playtest;

/// The answer to `lint`: {"problems": [...]}, what a player should never see in the game as it stands, on the screen
/// and in the world, each a short text that names what it concerns.
nlohmann::ordered_json Lint(const Playtest& game);

}  // namespace stickworks
