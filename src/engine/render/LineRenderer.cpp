/*
 * Builds the mesh of a cable from a list of points. The points lose their repeats, the corners
 * between them become short curves, and a ring of six vertices is set at each point of the result.
 * Triangles then join each ring to the next. The renderer gets the mesh and keeps the points as
 * they were given.
 */
#include "engine/render/LineRenderer.h"

namespace stickworks {
namespace {

constexpr int SIDES = 6;
constexpr int CORNER_STEPS = 4;
/// How far before a corner the cable starts to bend, in widths.
constexpr float BEND_REACH = 2.5f;

using Path = std::vector<Vector3>;

// Neighbours closer than 1e-4 would leave a segment with no direction, and normalizing it in Rings
// would give NaN.
Path WithoutRepeats(Path path) {
    const auto repeats = std::ranges::unique(path, [](auto& a, auto& b) { return glm::distance(a, b) < 1e-4f; });
    path.erase(repeats.begin(), repeats.end());
    return path;
}

Path RoundCorners(const Path& path, float reach) {
    Path rounded{path.front()};
    for (std::size_t i = 1; i + 1 < path.size(); ++i) {
        const Vector3& corner = path[i];
        const auto toward = [&](const Vector3& other) {
            // A bend takes at most half of a segment, so the bends at its two ends cannot overlap.
            // At a width of 0.2 the reach is 0.5, but on a segment 0.6 long each bend starts 0.3
            // from its corner.
            return MoveTowards(corner, other, std::min(reach, glm::distance(corner, other) / 2));
        };
        for (float step = 0; step <= CORNER_STEPS; ++step) {
            rounded.push_back(QuadraticBezier(toward(path[i - 1]), corner, toward(path[i + 1]), step / CORNER_STEPS));
        }
    }
    rounded.push_back(path.back());
    return WithoutRepeats(std::move(rounded));
}

/// Rings round the path, closed by a ring of no width beyond each end.
std::vector<Vertex> Rings(const Path& path, float radius) {
    std::vector<Vertex> vertices;
    Quaternion facing = LookRotation(path[1] - path[0]);
    float travelled = 0;
    // A tip of -1 or 1 draws the ring together behind or ahead of the point.
    const auto addRing = [&](const Vector3& center, float tip) {
        for (float side = 0; side < SIDES; ++side) {
            // With a tip all six normals are the same, so the whole ring falls on one point, a
            // radius beyond the end of the path.
            const Vector3 normal = facing * (tip != 0 ? FORWARD * tip : AngleAxis(360 * side / SIDES, FORWARD) * RIGHT);
            vertices.push_back({center + normal * radius, normal, {side / SIDES, travelled}});
        }
    };

    addRing(path.front(), -1);
    addRing(path.front(), 0);
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Vector3 arriving = glm::normalize(path[i] - path[i - 1]);
        // The last point has nothing after it, so its ring faces straight along the final segment.
        // Elsewhere the sum of the two directions sets the ring halfway between them.
        const Vector3 leaving = i + 1 < path.size() ? glm::normalize(path[i + 1] - path[i]) : arriving;
        // Turning each ring from the last keeps the cable from twisting.
        facing = LookRotation(arriving + leaving, facing * UP);
        travelled += glm::distance(path[i], path[i - 1]);
        addRing(path[i], 0);
    }
    addRing(path.back(), 1);
    return vertices;
}

MeshRef Cable(const Path& points, float width) {
    const Path corners = WithoutRepeats(points);
    // Fewer than two distinct points have no direction to follow, so there is no mesh.
    if (corners.size() < 2) return nullptr;
    std::vector<Vertex> vertices = Rings(RoundCorners(corners, width * BEND_REACH), width / 2);
    std::vector<std::uint32_t> indices;
    for (std::uint32_t a = 0; a + SIDES < vertices.size(); ++a) {
        // The next vertex round the same ring, wrapping at its end: for a = 11 it is 6, not 12.
        const std::uint32_t b = a / SIDES * SIDES + (a + 1) % SIDES;
        indices.insert(indices.end(), {a, b, a + SIDES, b, b + SIDES, a + SIDES});
    }
    return std::make_shared<Mesh>(std::move(vertices), std::move(indices));
}

}  // namespace

LineRenderer::LineRenderer(std::vector<Vector3> points, float width, MaterialRef material)
    : Renderer(Cable(points, width), std::move(material)), points(std::move(points)) {}

}  // namespace stickworks
