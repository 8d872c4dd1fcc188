/*
 * Turns a closed outline into rows of bytes in two passes. Measure visits the texels around one
 * edge at a time and notes in a shared grid the nearest distance and where the outline crosses a
 * row. Around then sums the crossings along each row to tell inside from outside and packs the
 * signed distance.
 */
#include "engine/widgets/DistanceField.h"

namespace stickworks {
namespace {

using Edge = DistanceField::Edge;

constexpr float REACH = DistanceField::REACH;

/// What the edges have told one texel so far.
struct Survey {
    float nearestSquared = REACH * REACH;
    /// Summed along a row from the left, it is not 0 inside the shape.
    int windingChange = 0;
};

Rect WithinReach(const Vector2& min, const Vector2& max) {
    return {glm::floor(min - REACH), glm::ceil(max + REACH)};
}

/// Texel (x, y) has its middle at the point (x, y).
void Measure(const Edge& edge, const glm::ivec2& size, std::vector<Survey>& grid) {
    const Vector2 along = edge.to - edge.from;
    const float lengthSquared = glm::dot(along, along);
    if (lengthSquared == 0) return;

    const Rect near = WithinReach(glm::min(edge.from, edge.to), glm::max(edge.from, edge.to));
    const glm::ivec2 first = glm::max(glm::ivec2(near.min), 0);
    const glm::ivec2 last = glm::min(glm::ivec2(near.max), size - 1);
    for (int y = first.y; y <= last.y; ++y) {
        Survey* row = &grid[y * size.x];
        for (int x = first.x; x <= last.x; ++x) {
            const Vector2 offset = Vector2(x, y) - edge.from;
            const Vector2 away = offset - along * Clamp01(glm::dot(offset, along) / lengthSquared);
            row[x].nearestSquared = std::min(row[x].nearestSquared, glm::dot(away, away));
        }
        // An end on the row counts as below it, so a corner at y = 3 between edges 1 to 3 and 3 to
        // 5 is counted once, by the second. Level edges drop out, which keeps along.y from being 0
        // in the division.
        if ((edge.from.y <= y) != (edge.to.y <= y)) {
            const float crossing = edge.from.x + along.x * (y - edge.from.y) / along.y;
            // A crossing at 4.3 is entered at texel 5, the first whose middle is not left of it.
            row[static_cast<int>(std::ceil(crossing))].windingChange += along.y > 0 ? 1 : -1;
        }
    }
}

}  // namespace

DistanceField DistanceField::Around(std::span<const Edge> edges) {
    if (edges.empty()) return {};
    Rect shape{edges[0].to, edges[0].to};
    // The ends suffice, since in a closed outline each start is another edge's end.
    for (const Edge& edge : edges) shape = {glm::min(shape.min, edge.to), glm::max(shape.max, edge.to)};
    const Rect area = WithinReach(shape.min, shape.max);

    DistanceField field{.size = area.Size(), .bounds = {area.min / RESOLUTION, area.max / RESOLUTION}};
    std::vector<Survey> grid(field.size.x * field.size.y);
    // The middle of the first texel; subtracting it gives texel middles whole coordinates.
    const Vector2 firstTexel = area.min + 0.5f;
    for (const Edge& edge : edges) Measure({edge.from - firstTexel, edge.to - firstTexel}, field.size, grid);

    for (int y = field.size.y - 1; y >= 0; --y) {
        int winding = 0;
        for (const Survey& survey : std::span(grid).subspan(y * field.size.x, field.size.x)) {
            winding += survey.windingChange;
            const float depth = std::sqrt(survey.nearestSquared) * (winding != 0 ? 1 : -1);
            // The capped distance keeps this within a byte: depth -14 gives 0, 0 gives 128 and 14
            // gives 255.
            field.texels.push_back(static_cast<std::uint8_t>(127.5f * (depth / REACH + 1) + 0.5f));
        }
    }
    return field;
}

}  // namespace stickworks
