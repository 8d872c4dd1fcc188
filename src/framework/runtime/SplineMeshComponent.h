#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace stickworks {

struct SplineNode {
    Transform* nodeTransform = nullptr;
    /// Bends the segment from this node to the next.
    Transform* controlPoint = nullptr;
    float distanceToNextNode = 0;
};

struct NodePoint {
    Vector3 position;
    Quaternion rotation;
};

/// A path through nodes, with a quadratic curve from each to the next.
class SplineMeshComponent : public Attachment {
public:
    std::vector<SplineNode> nodes;
    bool isLoop = false;
    /// The sum of the segments' lengths.
    float totalDistance = 0;

    /// A closed path starts over beyond its length; an open one stays at its last node.
    NodePoint GetPoint(float distance, const Vector3& offset = {}) const;
};

}  // namespace stickworks
