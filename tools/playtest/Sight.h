#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace stickworks {

class Canvas;
class SceneObject;

/// Where the player sees the middle of an object: of its widget, else of the first collider, renderer or widget on or
/// under it. In the world that is through the topmost camera that sees it. Nothing when it is off the screen.
std::optional<Vector2> ScreenPointOf(SceneObject& object);

/// Around what a rectangle of a canvas's space covers on the screen, in pixels, of a world canvas as the top camera
/// that sees it shows it. It may reach past the screen's edges; nothing when it is wholly off the screen.
std::optional<Rect> ScreenRectOf(const Canvas& canvas, const Matrix4& toCanvas, const Rect& rect);
/// The same for a box in the world, through the top camera that sees the object's layer and the box's middle.
std::optional<Rect> ScreenRectOf(const SceneObject& object, const Bounds& box);

/// A text or a button on the screen. A button's text is that of its labels.
struct UiElement {
    std::string name;
    std::string text;
    bool interactable = false;
};

/// Those that are drawn, also where something else covers them.
std::vector<UiElement> VisibleUi();
/// The middles of the buttons that are drawn and can be used, also where something else covers them.
std::vector<Vector2> UsableButtonPoints();

}  // namespace stickworks
