#pragma once

namespace stickworks {

class SceneObject;

/// The scene that the game starts with and never leaves: the world, the screens over it, and GameMain wired to both.
void BuildMainScene(SceneObject& root);

}  // namespace stickworks
