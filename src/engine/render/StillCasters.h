#pragma once

#include <unordered_map>

#include "engine/render/Piece.h"

namespace stickworks {

/// Tells which shadow casters of a pass have stood still for a while. Most of a scene does not move, so its shadows are
/// kept in a map of their own, drawn again only when the still casters or the sun's view of them change, and a frame
/// draws only what moves on a copy of it.
///
/// Only a piece's mesh, first material and placement are followed from frame to frame, so the caller keeps back those
/// whose shadow changes in place: those that bend, or whose material moves vertices or cuts holes.
class StillCasters {
public:
    /// Frames that a caster stays in one place before it is taken for still. Something that only pauses now and then
    /// stays with the moving ones, instead of costing a new map each time that it stops and starts.
    static constexpr int FRAMES_TO_STILL = 30;

    struct Sorted {
        PieceList still;
        PieceList moving;
        /// The map of the still casters is to be drawn again from `still`, or dropped while that is empty: it is now
        /// taken to hold them.
        bool redraw = false;
    };

    /// Once a frame, with the pass's casters and the sun's view of them. While that view moves, nothing is still.
    Sorted Sort(const PieceList& casters, const Matrix4& sunView);

private:
    /// A caster as it stands in one frame.
    struct Placed {
        const Mesh* mesh;
        const Material* material;
        Matrix4 toWorld;

        bool operator==(const Placed& other) const;
    };
    struct Hash {
        std::size_t operator()(const Placed& placed) const;
    };
    /// What the map was drawn of, with the assets held weakly: one that is gone is never taken for a new one at its
    /// address.
    struct Drawn {
        Placed placed;
        std::weak_ptr<const Mesh> mesh;
        std::weak_ptr<const Material> material;
    };

    static Placed PlacedOf(const Piece& piece);
    bool StillDrawn(const PieceList& still) const;

    /// For each caster of the last frame, how many frames in a row it has stood where it is.
    std::unordered_map<Placed, int, Hash> framesInPlace;
    std::optional<Matrix4> lastView;
    /// Empty while there is no map.
    std::vector<Drawn> drawn;
};

}  // namespace stickworks
