#pragma once

#include <optional>
#include <vector>

#include "engine/widgets/Graphic.h"

namespace stickworks {

class Camera;

/// A graphic with all that its ancestors on the canvas do to it.
struct PlacedGraphic {
    Graphic* graphic = nullptr;
    /// From the graphic's own space to the canvas's.
    Matrix4 toCanvas{1};
    /// Its own colour, after its groups and its button.
    Color color{1};
    /// In the canvas's space.
    std::optional<Rect> clip;
};

/// The root of a tree of widgets. Ordinary objects may stand between them; a canvas further down stands by itself.
///
/// A screen canvas covers the screen, scaled so that at least DESIGN_SIZE fits. A world position on it is a screen
/// point in pixels. A world canvas has whatever pose, scale and size it is given and is drawn, behind what stands in
/// front of it, by the cameras that see its object's layer. It reads the right way round when seen along its forward
/// axis.
class Canvas : public Listed<Canvas> {
public:
    enum class Space { Screen, World };

    static constexpr Vector2 DESIGN_SIZE{1080, 1920};

    explicit Canvas(Space space = Space::Screen, int order = 100) : space(space), order(order) {}

    const Space space;
    /// Of a screen canvas, among the cameras and screen canvases of all scenes. It covers a camera of the same order.
    int order;
    /// A world canvas is drawn turned to each camera, whatever its own rotation.
    bool facesCamera = false;
    /// The camera through which a world canvas is touched; without one it takes no touches. It outlives the canvas.
    const Camera* eventCamera = nullptr;

    /// Pixels to one unit of a screen canvas.
    static float ScreenScale();
    /// Brings a screen canvas to the size of the screen. The engine calls it when that changes.
    void FitScreen();

    /// What can be seen of it, from back to front.
    std::vector<PlacedGraphic> DrawnGraphics() const;
    /// The graphics that take touches, from back to front.
    std::vector<PlacedGraphic> TouchableGraphics() const;

    /// From the canvas's space to clip space. A screen canvas needs no camera.
    Matrix4 ToClipSpace(const Camera* camera) const;

protected:
    void OnAttach() override;
    void OnEnable() override;
};

}  // namespace stickworks
