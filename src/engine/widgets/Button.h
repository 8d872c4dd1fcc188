#pragma once

#include "engine/core/Event.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/PointerListener.h"

namespace stickworks {

/// Is clicked by a pointer that goes down and up on it, and looks pressed in between. A graphic on or under its object
/// must take touches.
class Button : public Attachment, public IPointerListener {
public:
    Event<> onClick;
    bool interactable = true;
    /// Tints the button's face while it is not interactable. The further it is from white, the more of the face's own
    /// colour it washes out; white leaves the face as it is.
    Color disabledColor{0.72f, 0.72f, 0.76f, 1};
    /// A graphic under the button. Null stands for the one on its own object.
    Graphic* face = nullptr;
    /// How large it is drawn while it is held down.
    float pressedScale = 0.92f;

    /// How large it is drawn now. Only the drawing is scaled: its transform and the area that takes touches are not.
    float DrawnScale() const;
    /// The colour in which a graphic on or under it is drawn.
    Color ColorOf(const Graphic& graphic) const;

    void OnPointerDown() override;
    void OnPointerUp() override;
    void OnPointerClick() override;

private:
    /// 0 at rest, 1 held down, below 0 while it springs past its rest.
    float Depth() const;
    void SetPressed(bool value);

    bool pressed = false;
    double changeTime = 0;
    float depthAtChange = 0;
};

}  // namespace stickworks
