/*
 * Turns scene objects, widgets and world boxes into places on the player's screen, in pixels, and
 * lists the interface that is drawn there. A point or corner goes through a matrix to clip space
 * and from there to pixels. A canvas in screen space needs no camera for that; for a world canvas
 * or an object in the world, the topmost camera that sees it is chosen first. The lists walk the
 * drawn graphics of the live canvases and keep those whose middle is in sight. An empty optional
 * means that there is no place on the screen.
 */
#include "playtest/Sight.h"

#include <set>
#include <span>

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Text.h"

namespace stickworks {
namespace {

// The strict tests of x and y also reject a point with w of zero or less, so the division below
// never flips a point from behind the eye into view. Clip x 1 with w 2 gives 0.5, then (0.5 + 1) /
// 2 = 0.75, which is pixel 750 on a screen 1000 wide.
std::optional<Vector2> OnScreen(const Matrix4& toClip, const Vector3& point) {
    const Vector4 clip = toClip * Vector4(point, 1);
    if (!(std::abs(clip.x) < clip.w && std::abs(clip.y) < clip.w && std::abs(clip.z) <= clip.w)) return std::nullopt;
    return (Vector2(clip) / clip.w + 1.f) / 2.f * Engine::Current().ScreenSize();
}

/// The topmost camera that draws the object's layer and for which `project` gives a point.
const Camera* TopCamera(const SceneObject& object, const auto& project) {
    const Camera* top = nullptr;
    object.GetScene().Live<Camera>().ForEach([&](const Camera& camera) {
        const bool sees = !camera.target && camera.layers.Has(object.layer) && project(camera);
        // With `>=`, the later of two cameras of equal order wins.
        if (sees && (!top || camera.order >= top->order)) top = &camera;
    });
    return top;
}

/// What `project` gives for the topmost camera that draws the object's layer and has it in view.
std::optional<Vector2> ThroughTopCamera(const SceneObject& object, const auto& project) {
    const Camera* top = TopCamera(object, project);
    return top ? project(*top) : std::nullopt;
}

/// Around the corners as they fall on the screen. Nothing when a corner is behind the eye or all are off the screen.
std::optional<Rect> Enclose(const Matrix4& toClip, std::span<const Vector3> corners) {
    const Vector2 screen = Engine::Current().ScreenSize();
    // An inside-out rectangle, so that the first corner sets both min and max.
    Rect around{Vector2(INFINITY), Vector2(-INFINITY)};
    for (const Vector3& corner : corners) {
        const Vector4 clip = toClip * Vector4(corner, 1);
        if (clip.w <= 0) return std::nullopt;
        const Vector2 point = (Vector2(clip) / clip.w + 1.f) / 2.f * screen;
        around = {glm::min(around.min, point), glm::max(around.max, point)};
    }
    // An overlap with the screen is enough, and the rectangle isn't cut to it. One that only
    // touches an edge counts as off the screen.
    const bool seen = around.max.x > 0 && around.max.y > 0 && around.min.x < screen.x && around.min.y < screen.y;
    return seen ? std::optional(around) : std::nullopt;
}

// The object gives only its scene and layer, which decide the cameras that count; the point may
// lie elsewhere.
std::optional<Vector2> WorldPoint(const SceneObject& object, const Vector3& point) {
    return ThroughTopCamera(object,
                            [&](const Camera& camera) { return OnScreen(camera.Projection() * camera.View(), point); });
}

// Goes through world space into the canvas's own space, which both `ToClipSpace` and the clip
// rectangle of a placed graphic work in.
Vector3 CenterOnCanvas(const Widget& widget, const Canvas& canvas) {
    const Vector3 center = widget.GetTransform().TransformPoint(Vector3(widget.LocalRect().Center(), 0));
    return canvas.GetTransform().InverseTransformPoint(center);
}

// A widget without a canvas above it has no point.
std::optional<Vector2> WidgetPoint(const Widget& widget) {
    const Canvas* canvas = widget.Object().GetInParents<Canvas>();
    if (!canvas) return std::nullopt;
    const Vector3 center = CenterOnCanvas(widget, *canvas);
    if (canvas->space == Canvas::Space::Screen) return OnScreen(canvas->ToClipSpace(nullptr), center);
    return ThroughTopCamera(canvas->Object(),
                            [&](const Camera& camera) { return OnScreen(canvas->ToClipSpace(&camera), center); });
}

template <class T>
const T* FirstLive(SceneObject& root) {
    for (const SceneObject* object : root.Tree()) {
        if (const T* found = object->Get<T>(); found && found->IsLive()) return found;
    }
    return nullptr;
}

// Only the middle counts: a graphic that is half scrolled out of its clip is dropped once its
// middle is outside.
bool IsInSight(const PlacedGraphic& placed, const Canvas& canvas) {
    const Widget& widget = placed.graphic->GetWidget();
    return WidgetPoint(widget) && (!placed.clip || placed.clip->Contains(CenterOnCanvas(widget, canvas)));
}

void ListCanvas(const Canvas& canvas, std::vector<UiElement>& elements) {
    // Holds indices, not pointers, because `elements` may move its contents as it grows.
    std::map<const Button*, std::size_t> buttonPlaces;
    for (const PlacedGraphic& placed : canvas.DrawnGraphics()) {
        if (!IsInSight(placed, canvas)) continue;
        const SceneObject& object = placed.graphic->Object();
        const Button* button = object.GetInParents<Button>();
        // Only the first graphic in sight of a button adds its entry; later ones find their place
        // taken.
        if (button && buttonPlaces.try_emplace(button, elements.size()).second) {
            const bool usable = button->IsLive() && button->interactable && !object.GetScene().paused;
            elements.push_back({.name = button->Object().name, .interactable = usable});
        }

        const auto* text = dynamic_cast<const Text*>(placed.graphic);
        if (!text || text->GetText().empty()) continue;
        // The entry exists by now, made by this graphic or an earlier one. Labels "Buy" and "50"
        // join to "Buy 50".
        if (button) {
            std::string& label = elements[buttonPlaces[button]].text;
            label += (label.empty() ? "" : " ") + text->GetText();
        }
        // A label on an object below the button is listed a second time under its own name. A text
        // on the button's own object stands only in the button's entry.
        if (!object.Get<Button>()) elements.push_back({.name = object.name, .text = text->GetText()});
    }
}

}  // namespace

std::optional<Rect> ScreenRectOf(const Canvas& canvas, const Matrix4& toCanvas, const Rect& rect) {
    const auto place = [&](float x, float y) { return Vector3(toCanvas * Vector4(x, y, 0, 1)); };
    // All four corners are needed, since the matrix may turn the rectangle. The first two are
    // opposite each other, so their mean is the middle used below.
    const Vector3 corners[] = {place(rect.min.x, rect.min.y), place(rect.max.x, rect.max.y),
                               place(rect.min.x, rect.max.y), place(rect.max.x, rect.min.y)};
    if (canvas.space == Canvas::Space::Screen) return Enclose(canvas.ToClipSpace(nullptr), corners);
    const Vector3 middle = (corners[0] + corners[1]) / 2.f;
    // On a world canvas the middle must be in view of a camera, or there is no result, even if a
    // corner shows.
    const Camera* camera =
        TopCamera(canvas.Object(), [&](const Camera& eye) { return OnScreen(canvas.ToClipSpace(&eye), middle); });
    return camera ? Enclose(canvas.ToClipSpace(camera), corners) : std::nullopt;
}

std::optional<Rect> ScreenRectOf(const SceneObject& object, const Bounds& box) {
    const Camera* camera =
        TopCamera(object, [&](const Camera& eye) { return OnScreen(eye.WorldToClip(), box.center); });
    if (!camera) return std::nullopt;
    const Vector3 low = box.Min();
    const Vector3 high = box.Max();
    std::vector<Vector3> corners;
    // Each bit of the number picks low or high on one axis: 5 is binary 101, so high x, low y and
    // high z.
    for (int corner = 0; corner < 8; ++corner) {
        corners.emplace_back(corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y, corner & 4 ? high.z : low.z);
    }
    return Enclose(camera->WorldToClip(), corners);
}

std::vector<Vector2> UsableButtonPoints() {
    std::vector<Vector2> points;
    // Keeps a button with several graphics to one point at most.
    std::set<const Button*> seen;
    for (const auto& scene : Engine::Current().Scenes()) {
        if (scene->paused) continue;
        scene->Live<Canvas>().ForEach([&](const Canvas& canvas) {
            for (const PlacedGraphic& placed : canvas.DrawnGraphics()) {
                const Button* button = placed.graphic->Object().GetInParents<Button>();
                if (!button || !button->IsLive() || !button->interactable || !seen.insert(button).second) continue;
                if (!IsInSight(placed, canvas)) continue;
                const Widget* widget = button->Object().Get<Widget>();
                if (const auto point = WidgetPoint(widget ? *widget : placed.graphic->GetWidget()))
                    points.push_back(*point);
            }
        });
    }
    return points;
}

// An object's own widget decides alone: if it is off the screen, nothing else is tried. Otherwise
// a collider or renderer is projected by the layer of the object that carries it, and the bare
// position is the last resort.
std::optional<Vector2> ScreenPointOf(SceneObject& object) {
    if (const Widget* widget = object.Get<Widget>()) return WidgetPoint(*widget);
    if (const auto* body = FirstLive<Collider>(object)) return WorldPoint(body->Object(), body->WorldBounds().center);
    if (const auto* look = FirstLive<Renderer>(object)) return WorldPoint(look->Object(), look->WorldBounds().center);
    if (const auto* widget = FirstLive<Widget>(object)) return WidgetPoint(*widget);
    return WorldPoint(object, object.transform.Position());
}

// Paused scenes are listed too, but their buttons are marked as not interactable.
std::vector<UiElement> VisibleUi() {
    std::vector<UiElement> elements;
    for (const auto& scene : Engine::Current().Scenes()) {
        scene->Live<Canvas>().ForEach([&](const Canvas& canvas) { ListCanvas(canvas, elements); });
    }
    return elements;
}

}  // namespace stickworks
