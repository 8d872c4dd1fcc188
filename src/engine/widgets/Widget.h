#pragma once

#include "engine/scene/Scene.h"

namespace stickworks {

/// The rectangle of an object on a canvas. The object's position is its pivot, and stays the truth: the game may move
/// a widget through its transform as well as through its anchored position.
///
/// It starts with no size in the middle of its parent. A parent without a widget counts as a point at its origin.
/// Given a new parent, it keeps its anchored position with Keep::LocalPose and its rectangle with Keep::WorldPose.
class Widget : public Attachment {
public:
    /// What is drawn on and under its object is neither seen nor touched outside its rectangle.
    bool clips = false;
    /// Its object's tree comes after the rest of the canvas, and no ancestor clips it.
    bool floats = false;

    /// Shares of the parent's rectangle. Anchors that are apart stretch the widget with its parent.
    void SetAnchors(const Vector2& min, const Vector2& max);
    /// A share of its own rectangle.
    void SetPivot(const Vector2& value);

    /// From the anchors to the pivot, in canvas units.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(const Vector2& value);

    /// What the widget adds to the distance between its anchors: its whole size, unless it stretches.
    Vector2 Size() const { return size; }
    void SetSize(const Vector2& value);

    /// In the object's own space.
    Rect LocalRect() const;

protected:
    void OnAttach() override;
    void OnParentChanged(Keep kept) override;

private:
    /// Makes a change under which the anchored position stays, and passes the new rectangle on to the children.
    void Rearrange(auto&& change);
    void FollowParent(const Rect& rect);
    Rect FindParentRect() const;
    Vector2 AnchorPoint() const;

    Rect parentRect;
    Rect anchors{Vector2(0.5f), Vector2(0.5f)};
    Vector2 pivot{0.5f};
    Vector2 size;
};

}  // namespace stickworks
