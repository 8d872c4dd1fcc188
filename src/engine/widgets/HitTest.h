#pragma once

#include "engine/widgets/Graphic.h"

namespace stickworks {

/// The graphic that takes a touch at a screen point: the frontmost, on the canvases of all scenes that are not paused.
/// Null when the touch would reach the world.
Graphic* GraphicAt(const Vector2& screenPoint);

inline bool IsOverInterface(const Vector2& screenPoint) {
    return GraphicAt(screenPoint) != nullptr;
}

/// Where on the screen the middle of a widget is. Off the screen on a world canvas without an event camera.
Vector2 ScreenCenter(const Widget& widget);
/// The point of an object on a canvas that lies under a screen point, in the object's own space.
Vector2 ScreenToLocal(const SceneObject& object, const Vector2& screenPoint);

}  // namespace stickworks
