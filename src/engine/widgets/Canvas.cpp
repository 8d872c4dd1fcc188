/*
 * Flattens a tree of widgets into a list of graphics in canvas space, from back to front, and maps
 * that space to clip space. The walk hands matrix, alpha, clip and button down by value, so
 * siblings never see each other's changes. An object's graphics come before those of its children,
 * and floating widgets follow after the rest. Touching runs the same walk but ignores alpha and
 * what buttons do to the drawing.
 */
#include "engine/widgets/Canvas.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"

namespace stickworks {
namespace {

Matrix4 Compose(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    Matrix4 matrix = glm::scale(glm::mat4_cast(rotation), scale);
    matrix[3] = Vector4(position, 1);
    return matrix;
}

// A turned widget clips by the upright box around it. Clips that do not meet give a maximum below
// the minimum: 0 to 100 with 150 to 200 becomes 150 to 100, which the painter's overlap test
// rejects.
Rect Narrowed(const std::optional<Rect>& clip, const Rect& local, const Matrix4& toCanvas) {
    const Bounds box = Bounds::Between({local.min, 0}, {local.max, 0}).Transformed(toCanvas);
    const Rect own{Vector2(box.Min()), Vector2(box.Max())};
    return clip ? Rect{glm::max(clip->min, own.min), glm::min(clip->max, own.max)} : own;
}

/// One walk down a canvas, which drawing and touching share so that they agree on what is where.
class CanvasWalk {
public:
    enum class Purpose { Draw, Touch };

    explicit CanvasWalk(Purpose purpose) : purpose(purpose) {}

    std::vector<PlacedGraphic> From(const SceneObject& root) && {
        Visit(root, root.Get<Widget>(), {});
        // By index: what floats may hold more that floats.
        for (std::size_t i = 0; i < floating.size(); ++i) {
            // A copy, since Visit may append to the list and so move its elements in memory.
            const auto [widget, inherited] = floating[i];
            Visit(widget->Object(), widget, inherited);
        }
        return std::move(placed);
    }

private:
    struct Inherited {
        Matrix4 toCanvas{1};
        float alpha = 1;
        std::optional<Rect> clip;
        const Button* button = nullptr;
    };

    void Visit(const SceneObject& object, const Widget* widget, Inherited state) {
        if (const auto* group = object.Get<CanvasGroup>(); group && group->IsLive()) {
            // Returning here leaves out the whole subtree, including widgets in it that float.
            if (purpose == Purpose::Draw ? group->alpha <= 0 : !group->takesTouches) return;
            state.alpha *= Clamp01(group->alpha);
        }
        if (widget) {
            if (purpose == Purpose::Draw) ApplyButton(*widget, state);
            if (widget->clips) state.clip = Narrowed(state.clip, widget->LocalRect(), state.toCanvas);
            object.ForEach<Graphic>([&](Graphic& graphic) { Place(graphic, state); });
        }
        for (const Transform* child : object.transform.Children()) Descend(*child, state);
    }

    void Descend(const Transform& child, Inherited state) {
        const SceneObject& object = child.Object();
        if (!object.IsActiveSelf() || object.Get<Canvas>()) return;
        state.toCanvas *= Compose(child.LocalPosition(), child.LocalRotation(), child.LocalScale());
        const Widget* widget = object.Get<Widget>();
        if (widget && widget->floats) {
            // Only matrix and alpha go along: a floating widget escapes the clips of its ancestors
            // and is not tinted by a button above it.
            floating.emplace_back(widget, Inherited{state.toCanvas, state.alpha});
        } else {
            Visit(object, widget, state);
        }
    }

    static void ApplyButton(const Widget& widget, Inherited& state) {
        const auto* button = widget.Object().Get<Button>();
        if (!button) return;
        const float scale = button->DrawnScale();
        state.button = button;
        // Scales about the widget's centre. With a scale of 0.92 and a centre at x = 50 the offset
        // is 4, and 4 + 0.92 * 50 is 50 again.
        state.toCanvas *= Compose({widget.LocalRect().Center() * (1 - scale), 0}, {}, {scale, scale, 1});
    }

    void Place(Graphic& graphic, const Inherited& state) {
        if (!graphic.IsLive() || (purpose == Purpose::Draw ? graphic.color.a <= 0 : !graphic.takesTouches)) return;
        const Color color = state.button ? state.button->ColorOf(graphic) : graphic.color;
        placed.push_back({&graphic, state.toCanvas, color * Color(1, 1, 1, state.alpha), state.clip});
    }

    Purpose purpose;
    std::vector<PlacedGraphic> placed;
    std::vector<std::pair<const Widget*, Inherited>> floating;
};

}  // namespace

float Canvas::ScreenScale() {
    const Vector2 ratio = Engine::Current().ScreenSize() / DESIGN_SIZE;
    // The smaller ratio lets the design size fit both ways. A screen of 1080 by 2400 has ratios 1
    // and 1.25, so the scale is 1 and FitScreen makes the canvas 1080 by 2400 units.
    return std::min(ratio.x, ratio.y);
}

void Canvas::FitScreen() {
    const float scale = ScreenScale();
    // A screen without area has a scale of 0, by which the size below would be divided.
    if (space != Space::Screen || scale <= 0) return;
    const Vector2 screen = Engine::Current().ScreenSize();
    Object().Get<Widget>()->SetSize(screen / scale);
    GetTransform().SetPosition({screen / 2.f, 0});
    GetTransform().SetLocalScale(Vector3(scale));
}

std::vector<PlacedGraphic> Canvas::DrawnGraphics() const {
    return CanvasWalk(CanvasWalk::Purpose::Draw).From(Object());
}

std::vector<PlacedGraphic> Canvas::TouchableGraphics() const {
    return CanvasWalk(CanvasWalk::Purpose::Touch).From(Object());
}

Matrix4 Canvas::ToClipSpace(const Camera* camera) const {
    const Transform& transform = GetTransform();
    if (space == Space::Screen) {
        // Depth is dropped: a screen point that came from a camera carries its distance along.
        return Compose({-1, -1, 0}, {}, {2.f / Engine::Current().ScreenSize(), 0}) * transform.LocalToWorld();
    }
    // From here on the camera must not be null, even for a canvas that does not turn to it.
    const Matrix4 toWorld =
        facesCamera ? Compose(transform.Position(), camera->GetTransform().Rotation(), transform.WorldScale())
                    : transform.LocalToWorld();
    return camera->Projection() * camera->View() * toWorld;
}

void Canvas::OnAttach() {
    // Must come first: FitScreen uses the widget without checking for null.
    Object().GetOrAdd<Widget>();
    FitScreen();
}

void Canvas::OnEnable() {
    Listed::OnEnable();
    FitScreen();
}

}  // namespace stickworks
