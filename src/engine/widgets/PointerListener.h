#pragma once

#include "engine/core/Math.h"

namespace stickworks {

/// Told what a pointer does to the graphics on and under the same object, before the scripts of that frame run.
class IPointerListener {
public:
    virtual void OnPointerEnter() {}
    virtual void OnPointerExit() {}
    virtual void OnPointerDown() {}
    /// Follows every OnPointerDown, wherever the pointer is lifted, and also when the object has been hidden.
    virtual void OnPointerUp() {}
    /// After OnPointerUp, when the pointer was lifted where it went down and did not turn into a drag.
    virtual void OnPointerClick() {}

protected:
    ~IPointerListener() = default;
};

/// Takes over a pointer that went down on or under the same object once it has moved a little. Points are in the
/// object's own space.
class IDragListener {
public:
    /// Every frame of the drag, whether the pointer moved or not.
    virtual void OnDrag(const Vector2& from, const Vector2& to) = 0;
    virtual void OnDragEnd() {}
    virtual void OnWheel(float /*notches*/) {}

protected:
    ~IDragListener() = default;
};

}  // namespace stickworks
