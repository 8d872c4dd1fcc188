#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace stickworks {

class SceneObject;

/// The active objects of a name, in all scenes. In "shopUI/closeButton" the names before the last are of ancestors.
std::vector<SceneObject*> FindActiveObjects(std::string_view path);

/// The screen point that a command means by a target: "X,Y" in pixels from the bottom left, "human:N" for the human
/// at that index of the state, or the name of an active object. Among several of that name, one that a touch would
/// reach goes first. Nothing when none is on the screen.
std::optional<Vector2> TryLocate(const std::string& target);
/// Whether a touch at the target's point would reach it, rather than something that covers it.
bool IsReachable(const std::string& target);
/// The same, but it throws CommandError.
Vector2 Locate(const std::string& target);

}  // namespace stickworks
