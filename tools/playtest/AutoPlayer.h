#pragma once

#include <optional>

#include <nlohmann/json_fwd.hpp>

namespace stickworks {

class Playtest;

/// Plays as an attentive player would, by touches only: follows the tutorial, keeps the seats full and the humans
/// merged, buys what it can afford, opens machines and areas, watches only the ads that a lock asks for, and takes
/// no bundle. It plays for so many seconds, or without a limit until the next planet can be played. Answers
/// {"milestones":{"tutorial","rocket","ship","loop"},"longestIdle"} in seconds of play, null where not reached; idle
/// is a stretch in which nothing was bought or opened.
nlohmann::ordered_json AutoPlay(Playtest& game, std::optional<double> seconds);

}  // namespace stickworks
