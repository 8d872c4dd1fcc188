#pragma once

#include "engine/scene/Script.h"
#include "engine/widgets/PointerListener.h"
#include "engine/widgets/Widget.h"

namespace stickworks {

/// A window onto a taller widget, which the player moves up and down by dragging or with the wheel. It glides on when
/// it is let go and springs back when it is pulled past an end. Its object clips the content and takes touches.
class ScrollView : public Script, public IPointerListener, public IDragListener {
public:
    /// The content is a child of the view's object.
    explicit ScrollView(Widget& content) : content(content) {}

    Widget& content;

    /// 1 at the top, 0 at the bottom.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);

    void OnPointerDown() override { speed = 0; }
    void OnDrag(const Vector2& from, const Vector2& to) override;
    void OnDragEnd() override { dragged = false; }
    void OnWheel(float notches) override;

protected:
    void OnAttach() override;
    void OnFrame(float deltaTime) override;

private:
    /// How far the content's top is above the view's, and how far it can be.
    float Offset() const;
    float Range() const;
    /// How far the offset is outside its range, with the sign of the side.
    float Overshoot() const;
    void Move(float distance);

    const Widget* view = nullptr;
    float speed = 0;
    bool dragged = false;
};

}  // namespace stickworks
