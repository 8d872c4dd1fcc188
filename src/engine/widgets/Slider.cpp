#include "engine/widgets/Slider.h"

namespace stickworks {

void Slider::SetValue(float share) {
    value = share > 0 ? std::min(share, 1.f) : 0;
    fill.GetWidget().SetAnchors({0, 0}, {value, 1});
}

void Slider::OnDrag(const Vector2& /*from*/, const Vector2& to) {
    const Rect track = Object().Get<Widget>()->LocalRect();
    const float before = value;
    SetValue((to.x - track.min.x) / track.Size().x);
    if (value != before) onValueChanged(value);
}

}  // namespace stickworks
