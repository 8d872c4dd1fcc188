/*
 * Finds the segment that a distance falls in by taking off the length of each one before it, then
 * blends between the two nodes at its ends.
 */
#include "framework/runtime/SplineMeshComponent.h"

namespace stickworks {

NodePoint SplineMeshComponent::GetPoint(float distance, const Vector3& offset) const {
    if (isLoop) distance = std::fmod(distance, totalDistance);

    std::size_t index = 0;
    // With lengths 2 and 3, a distance of 4 leaves 2 on the second segment, a share of 2/3.
    while (index + 1 < nodes.size() && distance > nodes[index].distanceToNextNode) {
        distance -= nodes[index++].distanceToNextNode;
    }
    const SplineNode& node = nodes[index];
    const Transform& from = *node.nodeTransform;
    if (!isLoop && index + 1 == nodes.size()) return {from.Position() + offset, from.Rotation()};

    // The remainder leads from the last node of a closed path back to the first.
    const Transform& to = *nodes[(index + 1) % nodes.size()].nodeTransform;
    const float share = distance / node.distanceToNextNode;
    return {QuadraticBezier(from.Position(), node.controlPoint->Position(), to.Position(), share) + offset,
            Lerp(from.Rotation(), to.Rotation(), share)};
}

}  // namespace stickworks
