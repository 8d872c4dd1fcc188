#include "engine/widgets/Slider.h"

namespace stickworks {

void Slider::SetValue(float share) {
    value = share > 0 ? std::min(share, 1.f) : 0;
    Widget& bar = fill.GetWidget();
    bar.SetAnchors({0, 0}, {1, 1});
    // A fill with round ends cannot be shorter than it is high.
    const Vector2 full = bar.LocalRect().Size();
    const float least = value > 0 && full.x > full.y ? full.y / full.x : 0;
    bar.SetAnchors({0, 0}, {std::max(value, least), 1});
}

void Slider::OnDrag(const Vector2& /*from*/, const Vector2& to) {
    const Rect track = Object().Get<Widget>()->LocalRect();
    const float before = value;
    SetValue((to.x - track.min.x) / track.Size().x);
    if (value != before) onValueChanged(value);
}

}  // namespace stickworks
