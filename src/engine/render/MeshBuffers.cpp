#include "engine/render/MeshBuffers.h"

namespace stickworks {

MeshBuffers::MeshBuffers(const Mesh& mesh, const gl::Buffer& instances)
    : indexCount(static_cast<GLsizei>(mesh.indices.size())) {
    layout.Feed(vertices, sizeof(Vertex),
                {{0, 3, offsetof(Vertex, position)},
                 {1, 3, offsetof(Vertex, normal)},
                 {2, 2, offsetof(Vertex, uv)},
                 {3, 4, offsetof(Vertex, color)},
                 {4, 3, offsetof(Vertex, gloss)},
                 {5, 2, offsetof(Vertex, bones), GL_UNSIGNED_BYTE},
                 {6, 1, offsetof(Vertex, boneBlend)}});
    layout.Feed(instances, sizeof(Instance),
                {{7, 4, offsetof(Instance, toWorld)},
                 {8, 4, offsetof(Instance, toWorld) + sizeof(Vector4)},
                 {9, 4, offsetof(Instance, toWorld) + 2 * sizeof(Vector4)},
                 {10, 4, offsetof(Instance, color)},
                 {11, 4, offsetof(Instance, numbers)},
                 {12, 1, offsetof(Instance, firstBone)}},
                gl::VertexArray::Per::Instance);
    vertices.Upload(mesh.vertices, GL_STATIC_DRAW);
    indices.Upload(mesh.indices, GL_STATIC_DRAW);
}

void MeshBuffers::Draw(int instanceCount) const {
    layout.Bind();
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr, instanceCount);
}

}  // namespace stickworks
