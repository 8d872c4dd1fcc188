#include "engine/render/ShadowView.h"

#include "engine/render/Frustum.h"

namespace stickworks {
namespace {

/// Also sets how soft a shadow's edge is. A view too wide for it gets a coarser one.
constexpr float FINEST_GRAIN = 1.f / 50;
constexpr float GRAIN_STEP = 1.5f;
/// Shadows end this far behind the nearest thing in view.
constexpr float SHADED_DEPTH = 70;
/// How far above what is seen a caster may be: more than the tallest rocket, less than the way up from the underground.
constexpr float CASTER_REACH = 25;
/// The sine of its height.
constexpr float LOWEST_SUN = 0.2f;
/// Room for the filter, and for surfaces that move their vertices.
constexpr float MARGIN = 0.25f;
/// The depths that the map spans are rounded out to steps of this, and kept while a step or two too deep, so that
/// a receiver that moves up or down leaves the view as it was.
constexpr float DEPTH_STEP = 5;
constexpr float SPARE_DEPTH = 2 * DEPTH_STEP;

/// Slides a point along the sun's ray to a height of 0, and keeps how far down it was as its depth. Unlike a view
/// straight along the rays, this lays the texels square on the ground: the edges of pads and belts run between them
/// without steps, and a level surface has one depth and cannot shade itself.
Matrix4 WorldToSun(const Vector3& sunDirection) {
    const Vector3 slide = sunDirection / std::max(-sunDirection.y, LOWEST_SUN);
    return Matrix4(glm::mat3({1, 0, 0}, {slide.x, slide.z, -1}, {0, 1, 0}));
}

/// The depth of the nearest thing in the camera's view.
float NearestSeen(const Camera& camera, const PieceList& seen) {
    const Frustum view(camera.WorldToClip());
    float nearest = camera.farPlane;
    for (const Piece* piece : seen) {
        // Nothing of a piece is nearer than this, which spares most of them the cutting.
        if (piece->depth - glm::length(piece->bounds.size) / 2 >= nearest) continue;
        for (const Vector3& corner : view.CornersOfOverlap(piece->bounds)) {
            nearest = std::min(nearest, camera.DepthOf(corner));
        }
    }
    return nearest;
}

/// The camera's view, cut off where shadows end.
Matrix4 ShadedView(const Camera& camera, float nearest) {
    const Vector2 half = camera.HalfExtent() * camera.nearPlane;
    return glm::frustum(-half.x, half.x, -half.y, half.y, camera.nearPlane, nearest + SHADED_DEPTH) * camera.View();
}

Vector2 DepthsFor(const Bounds& receivers, const std::optional<Vector2>& lastDepths) {
    const Vector2 needed(std::floor((receivers.Min().z - CASTER_REACH) / DEPTH_STEP) * DEPTH_STEP,
                         std::ceil(receivers.Max().z / DEPTH_STEP) * DEPTH_STEP);
    const bool keep = lastDepths && lastDepths->x <= needed.x && lastDepths->y >= needed.y &&
                      lastDepths->y - lastDepths->x <= needed.y - needed.x + SPARE_DEPTH;
    return keep ? *lastDepths : needed;
}

/// Holds all that can be seen to lie in a shadow.
Bounds Receivers(const Frustum& view, const PieceList& seen, const Matrix4& worldToSun) {
    Vector3 min(std::numeric_limits<float>::max());
    Vector3 max = -min;
    for (const Piece* piece : seen) {
        for (const Vector3& corner : view.CornersOfOverlap(piece->bounds)) {
            const Vector3 point = worldToSun * Vector4(corner, 1);
            min = glm::min(min, point);
            max = glm::max(max, point);
        }
    }
    return min.x <= max.x ? Bounds::Between(min - MARGIN, max + MARGIN) : Bounds{{}, ONE};
}

}  // namespace

ShadowView::ShadowView(const Camera& camera, const PieceList& seen, const Vector3& sunDirection,
                       const std::optional<Vector2>& lastDepths)
    : grain(FINEST_GRAIN) {
    const Matrix4 worldToSun = WorldToSun(sunDirection);
    const float nearest = NearestSeen(camera, seen);
    const Bounds receivers = Receivers(Frustum(ShadedView(camera, nearest)), seen, worldToSun);
    depths = DepthsFor(receivers, lastDepths);

    // Snapping to whole texels may add one at each end.
    constexpr int ROOM = MAP_SIZE - 2 * BORDER - 2;
    while (std::max(receivers.size.x, receivers.size.y) > grain * ROOM) grain *= GRAIN_STEP;
    const Vector2 first = glm::floor(Vector2(receivers.Min()) / grain);
    const Vector2 last = glm::ceil(Vector2(receivers.Max()) / grain);
    extent = last - first;
    texelInPixels = grain * camera.PixelSize().y / (2 * camera.HalfExtent().y * std::max(nearest, camera.nearPlane));

    worldToClip =
        glm::ortho(first.x * grain, last.x * grain, first.y * grain, last.y * grain, depths.x, depths.y) * worldToSun;
    const Vector3 half(Vector2(extent) / (2.f * MAP_SIZE), 0.5f);
    const Vector3 corner(Vector2(BORDER) / float{MAP_SIZE}, 0);
    worldToMap = glm::scale(glm::translate(Matrix4(1), corner + half), half) * worldToClip;
}

}  // namespace stickworks
