#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "support/EngineTest.h"

namespace stickworks {

/// An engine with a screen canvas, and a finger.
class WidgetTest : public EngineTest {
protected:
    static constexpr Vector2 MIDDLE{540, 960};

    /// An image that takes touches, placed from the middle of its parent.
    static Image& AddImage(SceneObject& parent, Vector2 position, Vector2 size) {
        Image& image = parent.AddChild("image").Add<Image>();
        image.takesTouches = true;
        image.GetWidget().SetAnchoredPosition(position);
        image.GetWidget().SetSize(size);
        return image;
    }

    void Finger(TouchPhase phase, Vector2 point) { Step(1, {.touches = {{.phase = phase, .position = point}}}); }

    void Tap(Vector2 point) {
        Finger(TouchPhase::Began, point);
        Finger(TouchPhase::Ended, point);
    }

    Canvas& canvas = scene.CreateObject("canvas").Add<Canvas>();
    SceneObject& root = canvas.Object();
};

}  // namespace stickworks
