/*
 * Finds what lies under a screen point by carrying the point back into the plane of a graphic.
 * GraphicAt sorts the touchable canvases by drawing order and asks GraphicOn from the last to the
 * first until one answers. ScreenCenter and ScreenToLocal share ObjectToClipSpace: one projects a
 * widget's middle, the other undoes the projection.
 */
#include "engine/widgets/HitTest.h"

#include <ranges>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Canvas.h"

namespace stickworks {
namespace {

/// Where the line of sight through a screen point meets a plane z = 0. None behind the eye, edge-on or scaled to
/// nothing.
std::optional<Vector2> Unproject(const Matrix4& toClip, const Vector2& screenPoint) {
    // With z = 0 the third column has no effect, and depth is not asked for, so a 3 by 3 matrix
    // from (x, y, 1) to clip x, y and w is left to invert.
    const auto flat = [&](int column) { return Vector3(toClip[column].x, toClip[column].y, toClip[column].w); };
    const glm::mat3 planeToScreen(flat(0), flat(1), flat(3));
    if (glm::determinant(planeToScreen) == 0) return std::nullopt;
    const Vector3 point =
        glm::inverse(planeToScreen) * Vector3(screenPoint / Engine::Current().ScreenSize() * 2.f - 1.f, 1);
    // Here z is 1 / w, so a positive one means in front of the eye, and dividing by it restores x
    // and y.
    return point.z > 0 ? std::optional(Vector2(point) / point.z) : std::nullopt;
}

// Precedence reads the eventCamera of world canvases unchecked and relies on this filter.
bool CanBeTouched(const Canvas& canvas) {
    return canvas.space == Canvas::Space::Screen || (canvas.eventCamera && canvas.eventCamera->IsLive());
}

/// Greater for the canvas that is drawn later.
std::pair<int, float> Precedence(const Canvas* canvas) {
    if (canvas->space == Canvas::Space::Screen) return {canvas->order, 0};
    // On equal order the smaller z wins: 3 becomes -3, which ranks above -8.
    return {canvas->eventCamera->order, -canvas->eventCamera->WorldToViewport(canvas->GetTransform().Position()).z};
}

Graphic* GraphicOn(const Canvas& canvas, const Vector2& screenPoint) {
    const Matrix4 toClip = canvas.ToClipSpace(canvas.eventCamera);
    const std::vector<PlacedGraphic> graphics = canvas.TouchableGraphics();
    for (const PlacedGraphic& placed : std::views::reverse(graphics)) {
        const std::optional<Vector2> local = Unproject(toClip * placed.toCanvas, screenPoint);
        if (!local || !placed.graphic->GetWidget().LocalRect().Contains(*local)) continue;
        // The clip is in canvas space, unlike the rectangle just tested.
        if (!placed.clip || placed.clip->Contains(Vector2(placed.toCanvas * Vector4(*local, 0, 1))))
            return placed.graphic;
    }
    return nullptr;
}

Matrix4 ObjectToClipSpace(const SceneObject& object) {
    const Canvas* canvas = object.GetInParents<Canvas>();
    // The zero matrix stands for no place: its determinant and w are 0, so Unproject gives none
    // and ScreenCenter its (-1, -1).
    if (!canvas || !CanBeTouched(*canvas)) return Matrix4(0);
    const Matrix4 toCanvas = glm::inverse(canvas->GetTransform().LocalToWorld()) * object.transform.LocalToWorld();
    return canvas->ToClipSpace(canvas->eventCamera) * toCanvas;
}

}  // namespace

Graphic* GraphicAt(const Vector2& screenPoint) {
    std::vector<const Canvas*> canvases;
    for (const auto& scene : Engine::Current().Scenes()) {
        if (scene->paused) continue;
        scene->Live<Canvas>().ForEach([&](const Canvas& canvas) {
            if (CanBeTouched(canvas)) canvases.push_back(&canvas);
        });
    }
    // Of canvases with equal precedence, the one gathered last is tried first.
    std::ranges::stable_sort(canvases, {}, Precedence);
    for (const Canvas* canvas : std::views::reverse(canvases)) {
        if (Graphic* graphic = GraphicOn(*canvas, screenPoint)) return graphic;
    }
    return nullptr;
}

Vector2 ScreenCenter(const Widget& widget) {
    const Vector4 clip = ObjectToClipSpace(widget.Object()) * Vector4(widget.LocalRect().Center(), 0, 1);
    return clip.w > 0 ? (Vector2(clip) / clip.w + 1.f) / 2.f * Engine::Current().ScreenSize() : Vector2(-1);
}

Vector2 ScreenToLocal(const SceneObject& object, const Vector2& screenPoint) {
    return Unproject(ObjectToClipSpace(object), screenPoint).value_or(Vector2());
}

}  // namespace stickworks
