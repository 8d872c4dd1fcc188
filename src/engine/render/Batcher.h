#pragma once

#include <unordered_map>

#include "engine/render/MeshBuffers.h"
#include "engine/render/Piece.h"
#include "engine/render/SurfaceShader.h"

namespace stickworks {

/// One draw call: copies of one mesh in one material.
struct Batch {
    /// Which of the mesh's triangles it draws: a mesh with markings, in a surface that paints them, is drawn in two.
    enum class Part { Whole, Unmarked, Marked };

    /// What its pieces have in common.
    struct Key {
        /// The place of the material among those of its renderer.
        std::size_t coat;
        const Mesh* mesh;
        const Material* material;
        /// The block of a piece that cannot share a draw; else null.
        const PropertyBlock* loneProperties;
        bool skinned;
        bool mirrored;

        auto operator<=>(const Key&) const = default;
    };

    Key key;
    SurfaceShader* shader;
    /// That of the key, as its pieces hold it: theirs, or a coarser copy of it.
    const MeshRef* mesh;
    const Piece* first;
    std::vector<Instance> instances;
    Part part = Part::Whole;
};

/// Sorts pieces into as few draws as give the right picture, and owns the shaders that their materials name.
class Batcher {
public:
    explicit Batcher(std::filesystem::path shaderFolder);

    /// In the order of drawing: what is opaque, and then what is see-through, from far to near. Each piece is drawn
    /// in as much detail as that camera can show. An opaque backdrop comes after all else that is opaque, so that it
    /// is shaded only where nothing hides it.
    std::vector<Batch> ForColor(const PieceList& pieces, const Camera& camera, const Piece* backdrop = nullptr);
    /// Only a piece's first material casts a shadow, and only if it is opaque. The coarsest copy of a mesh casts it.
    std::vector<Batch> ForShadow(const PieceList& pieces);
    /// Whether its shadow may change while its mesh, first material and placement stay: it bends, or its material
    /// moves vertices or cuts holes.
    bool ShadowChangesInPlace(const Piece& piece);

private:
    /// One material on one piece.
    struct Coat {
        Batch::Key key;
        SurfaceShader* shader;
        const MeshRef* mesh;
        const Piece* piece;
    };

    SurfaceShader& ShaderOf(const Material& material);
    Coat CoatOf(const Piece& piece, const MeshRef& mesh, std::size_t index, const Material& material);
    static std::vector<Batch> Group(const std::vector<Coat>& coats);
    static std::vector<Batch> SplitMarkings(std::vector<Batch> batches);
    static void Append(const Coat& coat, Batch& batch);

    std::filesystem::path shaderFolder;
    std::unordered_map<std::string, SurfaceShader> shaders;
    /// Stand in for all materials whose shadow is that of the bare mesh, by the faces that they draw.
    std::array<Material, 3> bareMaterials;
};

}  // namespace stickworks
