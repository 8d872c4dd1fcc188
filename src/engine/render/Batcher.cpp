/*
 * Turns pieces into instanced draws. Each material on a piece becomes a coat, whose key holds all
 * that must match for two coats to share a draw; coats with equal keys are then gathered into
 * batches. Opaque coats may be gathered from anywhere in the list, whereas see-through ones join
 * only their direct predecessor, to keep their order. Batches point to the pieces, meshes and
 * materials they came from and to shaders owned here, so they must not outlive them.
 */
#include "engine/render/Batcher.h"

namespace stickworks {

// The bare materials stand in the order in which ForShadow indexes them by the number of their
// faces value.
Batcher::Batcher(std::filesystem::path shaderFolder)
    : shaderFolder(std::move(shaderFolder)),
      bareMaterials{
          {{.faces = Material::Faces::Front}, {.faces = Material::Faces::Back}, {.faces = Material::Faces::Both}}} {
    // A broken installation shows at the start rather than at the first mesh.
    ShaderOf(Material()).GetProgram(SurfaceShader::Output::Color);
}

std::vector<Batch> Batcher::ForColor(const PieceList& pieces, const Camera& camera, const Piece* backdrop) {
    // Pixels per world unit at depth 1. With 1080 pixels and a half extent of 0.5 that is 1080,
    // and a piece at depth 10 gets 108.
    const float pixelsAtUnitDepth = camera.PixelSize().y / (2 * camera.HalfExtent().y);
    std::vector<Coat> opaque;
    std::vector<Coat> seeThrough;
    std::vector<Coat> opaqueBackdrop;
    const auto sort = [&](const Piece& piece, const MeshRef& mesh, std::vector<Coat>& opaqueCoats) {
        // Once one coat blends, the later ones of that piece follow it into the see-through list
        // even if opaque, since they lie over it and must be drawn after it.
        bool blends = false;
        for (std::size_t i = 0; i < piece.materials.size(); ++i) {
            const MaterialRef& material = piece.materials[i];
            if (!material) continue;
            blends |= material->blend != Blend::Opaque;
            (blends ? seeThrough : opaqueCoats).push_back(CoatOf(piece, mesh, i, *material));
        }
    };
    for (const Piece* piece : pieces) {
        const float pixelsPerUnit =
            piece->depth > 0 ? pixelsAtUnitDepth / piece->depth : std::numeric_limits<float>::infinity();
        sort(*piece, (*piece->mesh)->ForScale(*piece->mesh, pixelsPerUnit), opaque);
    }
    if (backdrop) sort(*backdrop, *backdrop->mesh, opaqueBackdrop);

    // What is drawn first spares the shading of what it hides: near before far, and small things before the large
    // ones on which they stand.
    const auto depth = [](const Coat& coat) { return coat.piece->depth; };
    std::ranges::stable_sort(opaque, std::less(), depth);
    std::vector<Batch> batches = Group(opaque);
    // Coat number goes first, so that highlights follow the bodies they cover. Stability leaves
    // batches of equal size near before far.
    std::ranges::stable_sort(batches, {}, [](const Batch& batch) {
        return std::pair(batch.key.coat, glm::length(batch.first->bounds.size));
    });
    std::ranges::copy(Group(opaqueBackdrop), std::back_inserter(batches));

    // A stable sort also keeps the coats of one piece in their order, as they share a depth.
    std::ranges::stable_sort(seeThrough, std::greater(), depth);
    for (const Coat& coat : seeThrough) {
        // Looks at the last batch alone: keys A, B, A from far to near give three draws, as
        // merging both A would put one on the wrong side of B.
        if (batches.empty() || batches.back().key != coat.key)
            batches.push_back({coat.key, coat.shader, coat.mesh, coat.piece});
        Append(coat, batches.back());
    }
    return SplitMarkings(std::move(batches));
}

std::vector<Batch> Batcher::ForShadow(const PieceList& pieces) {
    std::vector<Coat> coats;
    for (const Piece* piece : pieces) {
        const Material& material = *piece->materials.front();
        if (material.blend != Blend::Opaque) continue;
        const Material& bare = bareMaterials[static_cast<int>(material.faces)];
        const MeshRef& mesh = (*piece->mesh)->ForShadow(*piece->mesh);
        // Swapping in a bare material lets pieces with different paints share a key, and so a
        // draw, if the rest of it matches.
        coats.push_back(CoatOf(*piece, mesh, 0, ShaderOf(material).AltersShape() ? material : bare));
    }
    return Group(coats);
}

bool Batcher::ShadowChangesInPlace(const Piece& piece) {
    return piece.skin || ShaderOf(*piece.materials.front()).AltersShape();
}

SurfaceShader& Batcher::ShaderOf(const Material& material) {
    // Makes a shader the first time its name comes up. Growth of an unordered_map does not move
    // its elements, so the pointers held by batches stay good.
    return shaders.try_emplace(material.shader, shaderFolder, material.shader).first->second;
}

Batcher::Coat Batcher::CoatOf(const Piece& piece, const MeshRef& mesh, std::size_t index, const Material& material) {
    SurfaceShader& shader = ShaderOf(material);
    // A negative determinant means that the winding of triangles is reversed: a scale of (-1, 1,
    // 1) gives -1, while (-1, -1, 1) gives 1 and is not mirrored. For a skinned piece bone 0
    // speaks for the whole.
    const Batch::Key key{
        .coat = index,
        .mesh = mesh.get(),
        .material = &material,
        .loneProperties = shader.SetsShared(*piece.properties) ? piece.properties : nullptr,
        .skinned = piece.skin != nullptr,
        .mirrored = glm::determinant(glm::mat3(piece.skin ? piece.skin->BoneMatrix(0) : piece.toWorld)) < 0};
    return {key, &shader, &mesh, &piece};
}

std::vector<Batch> Batcher::Group(const std::vector<Coat>& coats) {
    std::vector<Batch> batches;
    // Holds indices rather than pointers, because the vector may move its batches as it grows.
    // Batches come out in the order in which their keys first appear.
    std::map<Batch::Key, std::size_t> places;
    for (const Coat& coat : coats) {
        const auto [place, isNew] = places.try_emplace(coat.key, batches.size());
        if (isNew) batches.push_back({coat.key, coat.shader, coat.mesh, coat.piece});
        Append(coat, batches[place->second]);
    }
    return batches;
}

std::vector<Batch> Batcher::SplitMarkings(std::vector<Batch> batches) {
    std::vector<Batch> split;
    split.reserve(batches.size());
    for (Batch& batch : batches) {
        if (!batch.key.mesh->HasMarkings() || !batch.shader->PaintsMarkings()) {
            split.push_back(std::move(batch));
            continue;
        }
        // Copied first and moved second, as both halves need the instances. They stay side by
        // side, so the order of drawing holds.
        split.push_back(batch);
        split.back().part = Batch::Part::Unmarked;
        split.push_back(std::move(batch));
        split.back().part = Batch::Part::Marked;
    }
    return split;
}

void Batcher::Append(const Coat& coat, Batch& batch) {
    const Piece& piece = *coat.piece;
    const Material& material = *coat.key.material;
    // A renderer's own colour is that of its body, not of a highlight on it.
    const Color* color = coat.key.coat == 0 ? material.Find(COLOR_PROPERTY, *piece.properties)
                                            : material.properties.Find(COLOR_PROPERTY);
    // Without a colour property the tint stands alone.
    batch.instances.push_back({.toWorld = MatrixRows(glm::transpose(piece.toWorld)),
                               .color = color ? *color * piece.tint : piece.tint,
                               .numbers = coat.shader->InstanceNumbers(*piece.properties, material),
                               .firstBone = static_cast<float>(piece.firstBone)});
}

}  // namespace stickworks
