#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/render/Piece.h"

namespace stickworks {

/// Turns what a scene holds into pieces, and owns the square and the materials that particles and skies borrow.
class PieceGatherer {
public:
    PieceGatherer();

    /// The renderers and particles on some layers of the camera's scene, in view or not.
    std::vector<Piece> Gather(const Camera& camera, LayerMask layers) const;
    /// A sheet that fills the camera's view just before its far plane.
    Piece Sky(const Camera& camera, const MaterialRef& material) const;

private:
    void AddParticles(const ParticleSystem& system, const Camera& camera, std::vector<Piece>& pieces) const;

    MeshRef square;
    MaterialRef flatMaterial;
    MaterialRef meshMaterial;
    PropertyBlock noProperties;
    /// By shape, and then by whether it adds its light.
    std::vector<std::array<PropertyBlock, 2>> flatProperties;
};

}  // namespace stickworks
