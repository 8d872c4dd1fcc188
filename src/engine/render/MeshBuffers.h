#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/gl/VertexArray.h"

namespace stickworks {

/// The top three rows of a matrix, which are all that a placement needs.
using MatrixRows = glm::mat3x4;

/// What the vertex shader knows of one copy of a mesh.
struct Instance {
    MatrixRows toWorld;
    Color color;
    Vector4 numbers;
    /// Where its skeleton starts in the bone texture.
    float firstBone = 0;
};

/// A mesh on the GPU, laid out for World.glsl.
class MeshBuffers {
public:
    /// What a pass needs of the vertices.
    enum class Use {
        All,
        /// Their place alone, as for a shadow map: vertices that differ only in their paint, normal or uv are one.
        Place,
    };

    /// The buffer of instances is shared by all meshes and outlives them.
    MeshBuffers(const Mesh& mesh, const gl::Buffer& instances, Use use = Use::All);

    /// Draws the first so many instances of that buffer, all of the mesh's triangles or those of indices
    /// [first, end).
    void Draw(int instanceCount) const;
    void Draw(int instanceCount, std::size_t first, std::size_t end) const;

private:
    gl::VertexArray layout;
    gl::Buffer vertices;
    gl::Buffer indices{GL_ELEMENT_ARRAY_BUFFER};
    GLsizei indexCount;
};

}  // namespace stickworks
