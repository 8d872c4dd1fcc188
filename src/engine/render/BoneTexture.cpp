/*
 * Gathers the bone matrices of a pass into one list, records in each skinned piece where its run
 * begins, and uploads the list as lines of texels.
 */
#include "engine/render/BoneTexture.h"

#include "engine/render/MeshBuffers.h"

namespace stickworks {
namespace {

/// World.glsl counts on this layout.
constexpr int BONES_PER_LINE = 256;
constexpr int WIDTH = BONES_PER_LINE * MatrixRows::length();

}  // namespace

BoneTexture::BoneTexture() : texture({WIDTH, 1}, gl::Texture::Format::Floats) {}

void BoneTexture::Store(const PieceList& pieces) {
    std::vector<MatrixRows> bones;
    for (Piece* piece : pieces) {
        if (!piece->skin) continue;
        piece->firstBone = static_cast<int>(bones.size());
        for (std::size_t i = 0; i < piece->skin->BoneCount(); ++i) {
            bones.emplace_back(glm::transpose(piece->skin->BoneMatrix(i)));
        }
    }
    if (bones.empty()) return;

    const int lines = static_cast<int>(bones.size() - 1) / BONES_PER_LINE + 1;
    // Fills up the last line, since the upload reads whole lines: 300 bones take two lines and 512
    // entries. The texture grows when it must and never shrinks.
    bones.resize(lines * BONES_PER_LINE);
    if (lines > texture.Size().y) texture = gl::Texture({WIDTH, lines}, gl::Texture::Format::Floats);
    texture.Write({0, 0}, {WIDTH, lines}, bones.data());
}

}  // namespace stickworks
