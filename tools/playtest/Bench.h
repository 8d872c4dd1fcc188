#pragma once

#include <nlohmann/json_fwd.hpp>

namespace stickworks {

class Playtest;

/// Plays so many frames of the game as it stands, untouched, and times each: the step (logic, physics, animation) and
/// the drawing, to the GPU's finish. Answers {"logicMs":{"mean","p99"},"drawMs":{"mean"},"drawCalls","triangles"},
/// the counts being those of the last frame.
nlohmann::ordered_json Bench(Playtest& game, int frames);

}  // namespace stickworks
