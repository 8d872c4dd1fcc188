/*
 * Each widget keeps a copy of its parent's rectangle and derives its anchor point and its own
 * rectangle from it. The setters for anchors, pivot and size go through Rearrange, which moves the
 * position along with the anchor point and then hands the new rectangle to the child widgets, so
 * that a change runs down the tree.
 */
#include "engine/widgets/Widget.h"

namespace stickworks {

void Widget::Rearrange(auto&& change) {
    // Has to be read before the change, since the position is shifted by the difference.
    const Vector2 anchorPoint = AnchorPoint();
    change();
    Transform& transform = GetTransform();
    transform.SetLocalPosition(transform.LocalPosition() + Vector3(AnchorPoint() - anchorPoint, 0));
    for (Transform* child : transform.Children()) {
        if (auto* widget = child->Object().Get<Widget>()) widget->FollowParent(LocalRect());
    }
}

void Widget::SetAnchors(const Vector2& min, const Vector2& max) {
    Rearrange([&] { anchors = {min, max}; });
}

void Widget::SetPivot(const Vector2& value) {
    Rearrange([&] { pivot = value; });
}

Vector2 Widget::AnchoredPosition() const {
    return Vector2(GetTransform().LocalPosition()) - AnchorPoint();
}

void Widget::SetAnchoredPosition(const Vector2& value) {
    GetTransform().SetLocalPosition({AnchorPoint() + value, GetTransform().LocalPosition().z});
}

void Widget::SetSize(const Vector2& value) {
    Rearrange([&] { size = value; });
}

Rect Widget::LocalRect() const {
    const Vector2 whole = parentRect.Size() * anchors.Size() + size;
    return {-pivot * whole, (1.f - pivot) * whole};
}

void Widget::OnAttach() {
    FollowParent(FindParentRect());
}

void Widget::OnParentChanged(Keep kept) {
    const Rect rect = FindParentRect();
    if (kept == Keep::LocalPose) return FollowParent(rect);
    // Size makes up for what the anchors now span: stretched fully, with a parent that goes from
    // 300 to 200 wide, it grows by 100 and the rectangle stays the same.
    size += (parentRect.Size() - rect.Size()) * anchors.Size();
    parentRect = rect;
}

void Widget::FollowParent(const Rect& rect) {
    // An unchanged rectangle ends the walk down the tree here.
    if (rect != parentRect) Rearrange([&] { parentRect = rect; });
}

Rect Widget::FindParentRect() const {
    const Transform* parent = GetTransform().Parent();
    const Widget* widget = parent ? parent->Object().Get<Widget>() : nullptr;
    return widget ? widget->LocalRect() : Rect{};
}

Vector2 Widget::AnchorPoint() const {
    return parentRect.min + parentRect.Size() * (anchors.min + anchors.Size() * pivot);
}

}  // namespace stickworks
