/*
 * Collects rectangles as triangles on the CPU so that one draw call can show them all. Add places
 * a rectangle on its canvas, cuts it there against the clip, then projects what is left and
 * appends it to corners. Draw uploads corners, draws them and empties the list for the next batch.
 */
#include "engine/widgets/QuadBatch.h"

#include <array>

namespace stickworks {
namespace {

struct Point {
    Vector4 onCanvas;
    Vector2 place;
};

/// A convex shape: a rectangle gains at most one point from each of four cuts.
struct Outline {
    std::array<Point, 8> points;
    std::size_t count = 0;

    void Add(const Point& point) {
        if (count < points.size()) points[count++] = point;
    }
};

/// Keeps the side of a line along an axis toward which `sign` points.
Outline Cut(const Outline& whole, int axis, float limit, float sign) {
    Outline kept;
    for (std::size_t i = 0; i < whole.count; ++i) {
        const Point& from = whole.points[i];
        const Point& to = whole.points[(i + 1) % whole.count];
        const float fromDepth = (from.onCanvas[axis] - limit) * sign;
        const float toDepth = (to.onCanvas[axis] - limit) * sign;
        if (fromDepth >= 0) kept.Add(from);
        if ((fromDepth >= 0) == (toDepth >= 0)) continue;
        // The ends lie on different sides, so the divisor is not 0; depths 3 and -1 meet the line
        // at 0.75.
        const float share = fromDepth / (fromDepth - toDepth);
        // Texture coordinates move with the cut, so the image is cropped and not squeezed.
        kept.Add({Lerp(from.onCanvas, to.onCanvas, share), Lerp(from.place, to.place, share)});
    }
    return kept;
}

}  // namespace

QuadBatch::QuadBatch(DrawStats& stats) : stats(stats) {
    layout.Feed(
        buffer, sizeof(Corner),
        {{0, 4, offsetof(Corner, position)}, {1, 4, offsetof(Corner, sampling)}, {2, 4, offsetof(Corner, color)}});
}

void QuadBatch::Add(const Plane& plane, const Quad& quad) {
    if (quad.rect.Size().x <= 0 || quad.rect.Size().y <= 0) return;

    Outline outline;
    // Goes around the rectangle, since Cut and the triangles below take neighbours in the list as
    // neighbours on the outline.
    for (const glm::bvec2& far : {glm::bvec2(0, 0), glm::bvec2(1, 0), glm::bvec2(1, 1), glm::bvec2(0, 1)}) {
        outline.Add({plane.toCanvas * Vector4(glm::mix(quad.rect.min, quad.rect.max, far), 0, 1),
                     glm::mix(quad.place.min, quad.place.max, far)});
    }
    for (int axis = 0; plane.clip && axis < 2; ++axis) {
        outline = Cut(Cut(outline, axis, plane.clip->min[axis], 1), axis, plane.clip->max[axis], -1);
    }

    // Multiplied by alpha: white at 0.5 becomes 0.5 in all four.
    const Color color(Vector3(quad.color) * quad.color.a, quad.color.a);
    // A fan from point 0: four points give two triangles, eight give six, and fewer than three, as
    // when all is cut away, give none.
    for (std::size_t last = 2; last < outline.count; ++last) {
        for (const std::size_t i : {std::size_t{0}, last - 1, last}) {
            const Point& point = outline.points[i];
            corners.push_back({plane.canvasToClip * point.onCanvas, {point.place, quad.ramp}, color});
        }
    }
}

void QuadBatch::Draw() {
    layout.Bind();
    buffer.Upload(corners);
    const auto count = static_cast<GLsizei>(corners.size());
    glDrawArrays(GL_TRIANGLES, 0, count);
    stats.CountDraw(count / 3);
    corners.clear();
}

}  // namespace stickworks
