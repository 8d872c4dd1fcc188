#include "engine/render/MeshBuffers.h"

#include <map>

namespace stickworks {
namespace {

/// What places a vertex: where it is in the mesh, its bones and the share of the second.
using Place = std::tuple<float, float, float, std::uint8_t, std::uint8_t, float>;

/// The vertices of a mesh with those of the same place made one, and its indices to them. A mesh is split where its
/// paint or normals change, which a vertex program runs for all the same.
std::pair<std::vector<Vertex>, std::vector<std::uint32_t>> Merged(const Mesh& mesh) {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> merged(mesh.vertices.size());
    std::map<Place, std::uint32_t> places;
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vertex& vertex = mesh.vertices[i];
        const Place at{vertex.position.x, vertex.position.y, vertex.position.z,
                       vertex.bones[0],   vertex.bones[1],   vertex.boneBlend};
        const auto [place, isNew] = places.try_emplace(at, static_cast<std::uint32_t>(vertices.size()));
        if (isNew) vertices.push_back(vertex);
        merged[i] = place->second;
    }
    std::vector<std::uint32_t> indices;
    indices.reserve(mesh.indices.size());
    for (const std::uint32_t index : mesh.indices) indices.push_back(merged[index]);
    return {std::move(vertices), std::move(indices)};
}

}  // namespace

MeshBuffers::MeshBuffers(const Mesh& mesh, const gl::Buffer& instances, Use use)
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
    if (use == Use::Place) {
        const auto [placed, placedIndices] = Merged(mesh);
        vertices.Upload(placed, GL_STATIC_DRAW);
        indices.Upload(placedIndices, GL_STATIC_DRAW);
        return;
    }
    vertices.Upload(mesh.vertices, GL_STATIC_DRAW);
    indices.Upload(mesh.indices, GL_STATIC_DRAW);
}

void MeshBuffers::Draw(int instanceCount) const {
    Draw(instanceCount, 0, indexCount);
}

void MeshBuffers::Draw(int instanceCount, std::size_t first, std::size_t end) const {
    layout.Bind();
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(end - first), GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(first * sizeof(std::uint32_t)), instanceCount);
}

}  // namespace stickworks
