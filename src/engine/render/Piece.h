#pragma once

#include <span>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace stickworks {

/// One mesh at one place, be it a renderer's, a particle or the sky. It points into the scene and lasts for one pass.
struct Piece {
    const MeshRef* mesh;
    std::span<const MaterialRef> materials;
    const PropertyBlock* properties;
    Matrix4 toWorld;
    Bounds bounds;
    /// Multiplies its "_Color".
    Color tint{1};
    /// Along the camera's view, for the order of what is see-through.
    float depth = 0;
    bool castsShadow = false;
    /// Null unless it bends.
    const SkinnedRenderer* skin = nullptr;
    /// Where the painter has put that skeleton.
    int firstBone = 0;
};

using PieceList = std::vector<Piece*>;

}  // namespace stickworks
