#pragma once

#include "engine/core/Event.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/PointerListener.h"

namespace stickworks {

/// Shows a value from 0 to 1 by how far a fill reaches across its parent. The player can drag it only if a graphic on
/// or under its object takes touches.
class Slider : public Attachment, public IDragListener {
public:
    explicit Slider(Image& fill) : fill(fill) { SetValue(0); }

    Image& fill;
    /// Raised when the player moves it, not by SetValue.
    Event<float> onValueChanged;

    float Value() const { return value; }
    /// Clamped; what is not a number counts as 0.
    void SetValue(float share);

    void OnDrag(const Vector2& from, const Vector2& to) override;

private:
    float value = 0;
};

}  // namespace stickworks
