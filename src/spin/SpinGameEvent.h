#pragma once

#include "engine/core/Event.h"

namespace stickworks {

class Collider;
class Cup;
class Gate;
class SceneObject;

/// The bus of the spin scene, which shares nothing with the main game's. It lives as long as the scene's managers.
struct SpinGameEvent {
    /// A figure has reached the cup: it leaves play.
    Event<Cup&, Collider&> onRemoveWallTriggerEnter;
    Event<Gate&, Collider&> onGateTriggerEnter;
    /// Gives an object back to the pool.
    Event<SceneObject&> onRemovePooledObject;
};

}  // namespace stickworks
