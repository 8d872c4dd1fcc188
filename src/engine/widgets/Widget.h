#pragma once

#include "engine/scene/Scene.h"

namespace stickworks {

/// The rectangle of an object on a canvas. The object's position is its pivot, and stays the truth: the game may move
/// a widget through its transform as well as through its anchored position.
class Widget : public Attachment {
public:
    /// Shares of the parent's rectangle. Anchors that are apart stretch the widget with its parent.
    void SetAnchors(const Vector2& min, const Vector2& max);
    /// A share of its own rectangle.
    void SetPivot(const Vector2& value);

    /// From the anchors to the pivot, in canvas units.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(const Vector2& value);

    /// What the widget adds to the distance between its anchors: its whole size, unless it stretches.
    Vector2 Size() const;
    void SetSize(const Vector2& value);

    /// In the object's own space.
    Rect LocalRect() const;
};

}  // namespace stickworks
