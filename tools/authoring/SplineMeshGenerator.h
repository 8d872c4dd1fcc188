#pragma once

#include <string>

#include "engine/core/Curve.h"
#include "engine/render/Mesh.h"

namespace stickworks {

class SplineMeshComponent;

/// Sweeps a profile along a path.
struct SplineMeshGenerator {
    /// Its keys are the profile's points: across from 0 to 1, and up.
    Curve shape = Curve::Lines({{0, 0}, {1, 0}});
    float splineWidth = 1;
    float splineHeight = 1;
    /// How far the profile is raised, over the distance along the path.
    Curve forwardShape;
    /// The distance between two rings. Above 0.
    float splineDensity = 0.2f;

    /// In the world's space. Null for a path without nodes.
    MeshRef GenerateMeshData(const SplineMeshComponent& path) const;
};

/// A mesh as the text of an OBJ file, mirrored into that format's right-handed space.
std::string ToObj(const Mesh& mesh);

}  // namespace stickworks
