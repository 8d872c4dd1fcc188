#pragma once

#include "engine/render/Piece.h"

namespace stickworks {

/// The part of the world that the shadow map covers, as the sun sees it: just enough for what a camera has in view.
/// Its texels keep their size and their places in the world while the camera moves, so shadows do not crawl.
struct ShadowView {
    static constexpr int MAP_SIZE = 1792;
    /// The texels left clear on every side, so that whatever lies beyond the map is in the sun.
    static constexpr int BORDER = 2;

    /// `lastDepths` are those of the view of the same pass in the last frame, kept while they hold all that is needed
    /// and are not much deeper: the shadows kept of what stands still last only as long as the view.
    ShadowView(const Camera& camera, const PieceList& seen, const Vector3& sunDirection,
               const std::optional<Vector2>& lastDepths);

    /// The width of a texel in the world.
    float grain;
    /// How many pixels wide a texel is where it is nearest to the camera, on a surface that faces it.
    float texelInPixels;
    /// The nearest and the farthest that it holds, along the sun's rays.
    Vector2 depths;
    /// How many texels of the map it takes, from the border on.
    glm::ivec2 extent;
    Matrix4 worldToClip;
    /// To texture coordinates and depth.
    Matrix4 worldToMap;
};

}  // namespace stickworks
