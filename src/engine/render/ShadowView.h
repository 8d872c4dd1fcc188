#pragma once

#include "engine/render/Piece.h"

namespace stickworks {

/// The part of the world that the shadow map covers, as the sun sees it: just enough for what a camera has in view.
/// Its texels keep their size and their places in the world while the camera moves, so shadows do not crawl.
struct ShadowView {
    static constexpr int MAP_SIZE = 1792;
    /// The texels left clear on every side, so that whatever lies beyond the map is in the sun.
    static constexpr int BORDER = 2;

    ShadowView(const Camera& camera, const PieceList& seen, const Vector3& sunDirection);

    /// The width of a texel in the world.
    float grain;
    /// How many texels of the map it takes, from the border on.
    glm::ivec2 extent;
    Matrix4 worldToClip;
    /// To texture coordinates and depth.
    Matrix4 worldToMap;
};

}  // namespace stickworks
