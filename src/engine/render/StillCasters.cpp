/*
 * Counts for how many frames in a row each caster has kept its mesh, first material and placement,
 * and splits a frame's casters by that count. Sort replaces the counts on each call, then compares
 * the still casters with the list of what their map was last drawn of to decide on a redraw.
 */
#include "engine/render/StillCasters.h"

#include <cstring>
#include <string_view>

namespace stickworks {

bool StillCasters::Placed::operator==(const Placed& other) const {
    // Bit for bit, as the hash sees them: a placement that was not touched is worked out to the same bits each frame.
    return std::memcmp(this, &other, sizeof(Placed)) == 0;
}

std::size_t StillCasters::Hash::operator()(const Placed& placed) const {
    static_assert(sizeof(Placed) == 2 * sizeof(void*) + sizeof(Matrix4), "The hash would read padding.");
    return std::hash<std::string_view>()({reinterpret_cast<const char*>(&placed), sizeof(Placed)});
}

// The piece must have at least one material.
StillCasters::Placed StillCasters::PlacedOf(const Piece& piece) {
    return {piece.mesh->get(), piece.materials.front().get(), piece.toWorld};
}

StillCasters::Sorted StillCasters::Sort(const PieceList& casters, const Matrix4& sunView) {
    std::unordered_map<Placed, int, Hash> lastFrames = std::exchange(framesInPlace, {});
    Sorted sorted;
    for (Piece* piece : casters) {
        const Placed placed = PlacedOf(*piece);
        const auto found = lastFrames.find(placed);
        // A caster that was absent last frame starts at 1, so one that stays from frame 1 on
        // reaches the limit in frame 30.
        const int frames = std::min(found == lastFrames.end() ? 1 : found->second + 1, FRAMES_TO_STILL);
        framesInPlace.insert_or_assign(placed, frames);
        (frames == FRAMES_TO_STILL ? sorted.still : sorted.moving).push_back(piece);
    }

    // The counts above run on while the view moves, so casters long in place are still again in
    // the first frame that repeats the view.
    if (lastView != sunView) {
        lastView = sunView;
        sorted.moving.insert(sorted.moving.end(), sorted.still.begin(), sorted.still.end());
        sorted.still.clear();
    }
    sorted.redraw = !StillDrawn(sorted.still);
    if (sorted.redraw) {
        drawn.clear();
        for (const Piece* piece : sorted.still)
            drawn.push_back({PlacedOf(*piece), *piece->mesh, piece->materials.front()});
    }
    return sorted;
}

bool StillCasters::StillDrawn(const PieceList& still) const {
    if (still.size() != drawn.size()) return false;
    for (std::size_t i = 0; i < still.size(); ++i) {
        // Matched index by index: the same casters in another order also bring a redraw.
        const Drawn& old = drawn[i];
        if (!(old.placed == PlacedOf(*still[i])) || old.mesh.expired() || old.material.expired()) return false;
    }
    return true;
}

}  // namespace stickworks
