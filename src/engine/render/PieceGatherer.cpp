/*
 * Flattens a scene's renderers and particles into one list of pieces, without testing whether they
 * are in view. Pieces hold addresses, not copies, of meshes, materials and property blocks. Those
 * belong to the scene's components or to the gatherer itself, so both must stay in place while the
 * pieces are in use. The sky is made separately, as a sheet sized to the camera.
 */
#include "engine/render/PieceGatherer.h"

namespace stickworks {
namespace {

using Shape = ParticleSettings::Shape;

/// A spark is longer than it is wide by the way that it flies in this many seconds.
constexpr float SPARK_TRAIL = 0.1f;

/// A unit across, facing a camera that looks along z.
MeshRef Square() {
    std::vector<Vertex> corners;
    // The corners run clockwise as the camera sees them, which is what the painter takes for a
    // front face. Another order would turn the square's back to the camera.
    for (const Vector2& uv : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
        corners.push_back({{uv - 0.5f, 0}, -FORWARD, uv});
    }
    return std::make_shared<Mesh>(std::move(corners), std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3});
}

Matrix4 Placement(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    // Applied to a point from right to left: scale, then turn, then move.
    return glm::scale(glm::translate(Matrix4(1), position) * glm::mat4_cast(rotation), scale);
}

Matrix4 PlaceParticle(const ParticleSystem::Look& look, const ParticleSettings& settings, const Quaternion& view) {
    if (settings.mesh) return Placement(look.position, AngleAxis(look.angle, look.axis), Vector3(look.size));
    if (settings.shape != Shape::Spark) {
        return Placement(look.position, view * AngleAxis(look.angle, FORWARD), Vector3(look.size));
    }
    // In the camera's space, with the depth dropped, only the flight across the screen counts. At
    // 5 units a second that way, a spark of size 0.2 is 0.2 + 5 * 0.1 = 0.7 long; one flying
    // straight at the camera is not stretched.
    const Vector2 flight = glm::conjugate(view) * look.velocity;
    // The angle turns the square's y axis onto the flight: for (1, 0) it is -90 degrees, which
    // lays it to the right.
    return Placement(look.position, view * AngleAxis(glm::degrees(std::atan2(-flight.x, flight.y)), FORWARD),
                     {look.size, look.size + glm::length(flight) * SPARK_TRAIL, look.size});
}

bool CanBeDrawn(const Renderer& renderer) {
    return renderer.mesh && !renderer.materials.empty() && renderer.materials.front();
}

}  // namespace

PieceGatherer::PieceGatherer()
    : square(Square()),
      flatMaterial(std::make_shared<Material>(Material{.shader = "Particle", .blend = Blend::Alpha})),
      meshMaterial(std::make_shared<Material>()) {
    // The index into this list is the shape's own number, so Square must stay the last of the
    // shapes; one added after it would have no entry here.
    for (float shape = 0; shape <= static_cast<float>(Shape::Square); ++shape) {
        flatProperties.push_back({PropertyBlock{{"_Shape", shape}}, {{"_Shape", shape}, {"_AddsLight", 1.f}}});
    }
}

std::vector<Piece> PieceGatherer::Gather(const Camera& camera, LayerMask layers) const {
    std::vector<Piece> pieces;
    camera.GetScene().Live<Renderer>().ForEach([&](const Renderer& renderer) {
        if (!layers.Has(renderer.Object().layer) || !CanBeDrawn(renderer)) return;
        // A skinned renderer without bones goes through as a plain one, so nothing looks for its
        // skeleton.
        const auto* skin = dynamic_cast<const SkinnedRenderer*>(&renderer);
        // A virtual call, so a skinned renderer answers with its wider reach.
        const Bounds bounds = renderer.WorldBounds();
        pieces.push_back({.mesh = &renderer.mesh,
                          .materials = renderer.materials,
                          .properties = &renderer.properties,
                          .toWorld = renderer.GetTransform().LocalToWorld(),
                          .bounds = bounds,
                          .depth = camera.DepthOf(bounds.center),
                          .castsShadow = renderer.castsShadow,
                          .skin = skin && skin->BoneCount() > 0 ? skin : nullptr});
    });
    camera.GetScene().Live<ParticleSystem>().ForEach([&](const ParticleSystem& system) {
        if (layers.Has(system.Object().layer)) AddParticles(system, camera, pieces);
    });
    return pieces;
}

void PieceGatherer::AddParticles(const ParticleSystem& system, const Camera& camera, std::vector<Piece>& pieces) const {
    const ParticleSettings& settings = system.settings;
    // This and the material must be references to the members themselves. Pieces store their
    // addresses, and a local copy would be gone when the function returns.
    const MeshRef& mesh = settings.mesh ? settings.mesh : square;
    const MaterialRef& material = !settings.mesh ? flatMaterial : settings.material ? settings.material : meshMaterial;
    // One depth for them all keeps a system in one draw.
    const float depth = camera.DepthOf(system.GetTransform().Position());
    for (const ParticleSystem::Look& look : system.Looks()) {
        const Matrix4 toWorld = PlaceParticle(look, settings, camera.GetTransform().Rotation());
        pieces.push_back({.mesh = &mesh,
                          .materials = {&material, 1},
                          .properties = &flatProperties[static_cast<int>(settings.shape)][settings.additive],
                          .toWorld = toWorld,
                          .bounds = mesh->bounds.Transformed(toWorld),
                          .tint = look.color,
                          .depth = depth,
                          .castsShadow = settings.castsShadow});
    }
}

Piece PieceGatherer::Sky(const Camera& camera, const MaterialRef& material) const {
    // Slightly nearer than the far plane, so that rounding does not clip the sheet away: a far
    // plane of 1000 puts it at 990.
    const float depth = camera.farPlane * 0.99f;
    const Vector3 center = camera.ScreenToWorld({camera.PixelSize() / 2.f, depth});
    // The half extent is per unit of depth, so doubling it and multiplying by the depth spans the
    // whole view there. The piece keeps the address of the material passed in, which must outlive
    // it.
    const Vector3 size(camera.HalfExtent() * (2 * depth), 1);
    return {.mesh = &square,
            .materials = {&material, 1},
            .properties = &noProperties,
            .toWorld = Placement(center, camera.GetTransform().Rotation(), size),
            .bounds = {center, size},
            .depth = depth};
}

}  // namespace stickworks
