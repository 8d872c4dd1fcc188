#pragma once

#include <memory>
#include <vector>

#include "engine/core/Input.h"

namespace stickworks {

class SceneObject;

/// Hands each frame's touches and wheel turns to the listeners of the graphics under them. The engine owns it and
/// calls it before any script. A listener may hide, destroy or rewire whatever it likes.
class PointerRouter {
public:
    void Route(const InputFrame& input);

private:
    /// Runs empty when the object is destroyed.
    using Target = std::weak_ptr<SceneObject>;

    /// A touch that began on the interface.
    struct Pointer {
        int fingerId = 0;
        Vector2 start;
        Vector2 position;
        Target hovered;
        Target pressed;
        Target draggable;
        bool dragging = false;
    };

    void Begin(const Touch& touch);
    bool IsHeld(const SceneObject* object) const;
    /// False once the touch is over.
    static bool Follow(Pointer& pointer, const InputFrame& input);
    static void Hover(Pointer& pointer, SceneObject* object);
    static void Drag(Pointer& pointer, const Vector2& to);
    static void Release(Pointer& pointer);
    static void End(Pointer& pointer, bool lifted);

    std::vector<Pointer> pointers;
};

}  // namespace stickworks
