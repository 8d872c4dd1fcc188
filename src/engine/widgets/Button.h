#pragma once

#include "engine/core/Event.h"
#include "engine/widgets/Graphic.h"

namespace stickworks {

/// Told what a pointer does to the graphics on and under the same object, before the scripts of that frame run.
class IPointerListener {
public:
    virtual void OnPointerEnter() {}
    virtual void OnPointerExit() {}
    virtual void OnPointerDown() {}
    /// Follows every OnPointerDown, wherever the pointer is lifted, and also when the object has been hidden.
    virtual void OnPointerUp() {}

protected:
    ~IPointerListener() = default;
};

/// Is clicked by a pointer that goes down and up on it, and looks pressed in between.
class Button : public Attachment {
public:
    Event<> onClick;
    bool interactable = true;
    /// Tints the button's face while it is not interactable.
    Color disabledColor{0.72f, 0.72f, 0.76f, 1};
};

}  // namespace stickworks
