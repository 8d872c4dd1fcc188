#pragma once

#include <functional>

namespace stickworks {

class SceneObject;

/// Shows the quiet strip at the foot of the screen, until the object is destroyed.
SceneObject& OpenAdBanner(std::function<void()> onClick);

}  // namespace stickworks
