#pragma once

#include "engine/render/Piece.h"
#include "engine/render/gl/Texture.h"

namespace stickworks {

/// The poses of all the skeletons of a pass, where the vertex shader can read them, so that a crowd is one draw.
class BoneTexture {
public:
    BoneTexture();

    /// Stores the skeletons of those pieces that have one, and tells each where its own starts.
    void Store(const PieceList& pieces);
    void Bind(int unit) const { texture.Bind(unit); }

private:
    gl::Texture texture;
};

}  // namespace stickworks
