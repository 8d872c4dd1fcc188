/*
 * Moves the content through its anchored position and stores no offset: Offset, Range and
 * Overshoot are measured afresh from the two rectangles on each call. Dragging and the wheel shift
 * the content at once, while OnFrame adds the glide and the spring and stands aside as long as a
 * drag lasts. OnAttach has to run first, because it sets the view that the measurements read.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/Engine.h"
#include "engine/widgets/Image.h"

namespace stickworks {
namespace {

// Rates of decay, per second.
constexpr float GLIDE_FRICTION = 3.5f;
constexpr float OVERSHOOT_FRICTION = 40;
constexpr float SPRING_RATE = 14;
constexpr float SPEED_SMOOTHING = 25;

// In canvas units.
constexpr float WHEEL_NOTCH = 160;
constexpr float RESTING_SPEED = 5;
/// Pulled this far past an end, the content follows the finger half as fast.
constexpr float PULL_SOFTNESS = 40;

}  // namespace

float ScrollView::NormalizedPosition() const {
    return Range() > 0 ? 1 - Clamp01(Offset() / Range()) : 1;
}

void ScrollView::SetNormalizedPosition(float position) {
    speed = 0;
    Move((1 - Clamp01(position)) * Range() - Offset());
}

void ScrollView::OnDrag(const Vector2& from, const Vector2& to) {
    dragged = true;
    // At 40 units past an end the divisor is 2, so a finger that moves 10 units shifts the content
    // by 5.
    const float distance = (to.y - from.y) / (1 + std::abs(Overshoot()) / PULL_SOFTNESS);
    Move(distance);
    const float deltaTime = Engine::Current().FrameTime();
    if (deltaTime > 0) speed = Lerp(speed, distance / deltaTime, SPEED_SMOOTHING * deltaTime);
}

void ScrollView::OnWheel(float notches) {
    speed = 0;
    Move(-notches * WHEEL_NOTCH);
    // Takes back what went past an end, so the wheel leaves nothing to spring back: with a range
    // of 300, one notch from 250 goes to 410 and returns to 300.
    Move(-Overshoot());
}

void ScrollView::OnAttach() {
    if (!Object().Get<Graphic>()) Object().Add<Image>().color.a = 0;
    Graphic& backdrop = *Object().Get<Graphic>();
    backdrop.takesTouches = true;
    backdrop.GetWidget().clips = true;
    view = &backdrop.GetWidget();
}

void ScrollView::OnFrame(float deltaTime) {
    if (dragged) return;
    const float overshoot = Overshoot();
    speed *= std::exp(-(overshoot == 0 ? GLIDE_FRICTION : OVERSHOOT_FRICTION) * deltaTime);
    if (std::abs(speed) < RESTING_SPEED) speed = 0;
    // The clamp keeps a long frame from springing the content beyond the end that it returns to.
    Move(speed * deltaTime - overshoot * Clamp01(SPRING_RATE * deltaTime));
}

float ScrollView::Offset() const {
    return content.GetTransform().LocalPosition().y + content.LocalRect().max.y - view->LocalRect().max.y;
}

float ScrollView::Range() const {
    return std::max(content.LocalRect().Size().y - view->LocalRect().Size().y, 0.f);
}

float ScrollView::Overshoot() const {
    return Offset() - std::clamp(Offset(), 0.f, Range());
}

void ScrollView::Move(float distance) {
    if (distance != 0) content.SetAnchoredPosition(content.AnchoredPosition() + Vector2(0, distance));
}

}  // namespace stickworks
