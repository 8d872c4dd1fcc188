#include "engine/widgets/Button.h"

#include "engine/Engine.h"

namespace stickworks {
namespace {

// Per second.
constexpr float PRESS_RATE = 45;
constexpr float SPRING_DAMPING = 11;
constexpr float SPRING_RADIANS = 30;

/// The quickest tap springs back from at least this deep, so that it is seen.
constexpr float LEAST_RELEASE_DEPTH = 0.8f;
/// A light grey is enough to take most of the colour out of a face.
constexpr float WASH_STRENGTH = 2.8f;

}  // namespace

float Button::DrawnScale() const {
    return 1 + (pressedScale - 1) * Depth();
}

Color Button::ColorOf(const Graphic& graphic) const {
    const bool isFace = face ? face == &graphic : &graphic.Object() == &Object();
    if (interactable || !isFace) return graphic.color;
    const float wash = (1 - std::min({disabledColor.r, disabledColor.g, disabledColor.b})) * WASH_STRENGTH;
    return {Lerp(Vector3(graphic.color), Vector3(disabledColor), wash), graphic.color.a * disabledColor.a};
}

void Button::OnPointerDown() {
    if (interactable) SetPressed(true);
}

void Button::OnPointerUp() {
    if (pressed) SetPressed(false);
}

void Button::OnPointerClick() {
    if (interactable && IsLive()) onClick();
}

float Button::Depth() const {
    const auto elapsed = static_cast<float>(Engine::Current().Time() - changeTime);
    if (pressed) return 1 + (depthAtChange - 1) * std::exp(-PRESS_RATE * elapsed);
    return depthAtChange * std::exp(-SPRING_DAMPING * elapsed) * std::cos(SPRING_RADIANS * elapsed);
}

void Button::SetPressed(bool value) {
    depthAtChange = value ? Depth() : std::max(Depth(), LEAST_RELEASE_DEPTH);
    changeTime = Engine::Current().Time();
    pressed = value;
}

}  // namespace stickworks
