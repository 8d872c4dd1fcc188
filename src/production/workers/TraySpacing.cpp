#include "production/workers/TraySpacing.h"

#include <algorithm>
#include <vector>

#include "engine/scene/Transform.h"

namespace stickworks {
namespace {

/// From one human's feet to the next, when the tray has room for it: a little more than a head is wide.
constexpr float ROOMY_SPACING = 0.5f;
/// Of the spacing at which a crowd would fill the tray in rows that are packed as close as they go.
constexpr float CROWDED_SHARE = 0.97f;
/// How far from the edge of the room his feet keep, so that his body stays clear of the rim. At the tray's ends he
/// keeps further in: a wave of his arm reaches out sideways, and the arrows to the next areas stand beside them.
constexpr Vector2 RIM_MARGIN{0.5f, 0.15f};
/// Of each push between two, how much goes sideways.
constexpr float SIDESTEP = 0.3f;
/// Units a second: a shuffle aside, not a jump.
constexpr float STEP_SPEED = 1.2f;
/// Rows packed as close as they go leave each human this much of the area per spacing squared.
const float PACKED_AREA = std::sqrt(3.f) / 2;

float SpacingFor(std::size_t count, const Vector2& room) {
    const float crowded = std::sqrt(4 * room.x * room.y / (PACKED_AREA * static_cast<float>(count))) * CROWDED_SHARE;
    return std::min(ROOMY_SPACING, crowded);
}

/// A way apart for two who stand on the same spot, which differs from pair to pair.
Vector2 AnyWay(std::size_t i, std::size_t j) {
    const float angle = static_cast<float>(i * 7 + j * 13);
    return {std::cos(angle), std::sin(angle)};
}

/// Calls `near(i, j)`, i < j, for every two of `feet` that may stand closer than `spacing`: they are sorted into a grid
/// of cells a spacing wide, and only those of a cell and its neighbours are paired, so that a crowd costs in proportion
/// to its size rather than to its square. Feet a little past `reach` fall into the outer cells.
template <class Near>
void ForEachNearPair(const std::vector<Vector2>& feet, const Vector2& reach, float spacing, Near near) {
    const Vector2 low = -reach - spacing;
    const glm::ivec2 size = glm::ivec2(glm::ceil((2.f * reach + 2.f * spacing) / spacing)) + 1;
    auto CellOf = [&](const Vector2& at) {
        return glm::clamp(glm::ivec2(glm::floor((at - low) / spacing)), glm::ivec2(0), size - 1);
    };
    // Who stands in each cell, in the order of the feet: cell c holds standing[start[c]] .. standing[start[c + 1]].
    std::vector<int> start(static_cast<std::size_t>(size.x * size.y) + 1);
    for (const Vector2& at : feet) {
        const glm::ivec2 cell = CellOf(at);
        ++start[cell.y * size.x + cell.x + 1];
    }
    for (std::size_t c = 1; c < start.size(); ++c) start[c] += start[c - 1];
    std::vector<std::size_t> standing(feet.size());
    std::vector<int> filled(start.begin(), start.end() - 1);
    for (std::size_t i = 0; i < feet.size(); ++i) {
        const glm::ivec2 cell = CellOf(feet[i]);
        standing[filled[cell.y * size.x + cell.x]++] = i;
    }

    for (std::size_t i = 0; i < feet.size(); ++i) {
        const glm::ivec2 cell = CellOf(feet[i]);
        for (int y = std::max(cell.y - 1, 0); y <= std::min(cell.y + 1, size.y - 1); ++y) {
            for (int x = std::max(cell.x - 1, 0); x <= std::min(cell.x + 1, size.x - 1); ++x) {
                for (int k = start[y * size.x + x]; k < start[y * size.x + x + 1]; ++k) {
                    if (const std::size_t j = standing[k]; j > i) near(i, j);
                }
            }
        }
    }
}

}  // namespace

void SpreadOnTray(std::span<Transform* const> standing, const Vector2& reach, float deltaTime) {
    if (standing.empty()) return;
    const Vector2 room = glm::max(reach - RIM_MARGIN, Vector2(0));
    const float spacing = SpacingFor(standing.size(), room);

    std::vector<Vector2> feet;
    for (const Transform* human : standing) feet.emplace_back(human->LocalPosition().x, human->LocalPosition().z);
    std::vector<Vector2> push(feet.size());
    auto PushApart = [&](std::size_t i, std::size_t j) {
        const Vector2 apart = feet[i] - feet[j];
        const float distance = glm::length(apart);
        if (distance >= spacing) return;
        const Vector2 way = distance > 1e-4f ? apart / distance : AnyWay(i, j);
        // A little sideways as well, one way for each pair, so that a row pressed against the rim does not stay
        // pressed in a stand-off of equal pushes.
        const Vector2 aside = Vector2(-way.y, way.x) * (((i + j) % 2 == 0) ? SIDESTEP : -SIDESTEP);
        push[i] += (way + aside) * (spacing - distance) / 2.f;
        push[j] -= (way + aside) * (spacing - distance) / 2.f;
    };
    if (spacing > 0) ForEachNearPair(feet, reach, spacing, PushApart);
    // What points into the rim of one who stands on it goes nowhere, and would only use up his step.
    for (std::size_t i = 0; i < feet.size(); ++i) {
        for (int axis = 0; axis < 2; ++axis) {
            if (std::abs(feet[i][axis]) >= room[axis] && push[i][axis] * feet[i][axis] > 0) push[i][axis] = 0;
        }
    }

    const float most = STEP_SPEED * deltaTime;
    for (std::size_t i = 0; i < feet.size(); ++i) {
        const float length = glm::length(push[i]);
        const Vector2 step = length > most ? push[i] * (most / length) : push[i];
        // Back from the rim at the same pace, so that one dropped on its edge steps in.
        const Vector2 inside = glm::clamp(feet[i] + step, -room, room);
        const Vector2 to = feet[i] + glm::clamp(inside - feet[i], Vector2(-most), Vector2(most));
        if (to == feet[i]) continue;
        const Vector3 at = standing[i]->LocalPosition();
        standing[i]->SetLocalPosition({to.x, at.y, to.y});
    }
}

}  // namespace stickworks
