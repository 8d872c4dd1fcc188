#pragma once

#include "engine/core/Math.h"

namespace stickworks {

class Transform;
struct GameEvent;
struct GameFunction;

/// Diamonds that have already been credited, on their way from one screen point to another. The counters show the gain
/// when they arrive.
struct FlyingDiamonds {
    int amount = 0;
    Vector3 from;
    Vector3 to;

    /// Sends them off as a pooled effect on a canvas.
    void Spawn(const GameFunction& gameFunction, const GameEvent& gameEvent, Transform& parent) const;
};

}  // namespace stickworks
