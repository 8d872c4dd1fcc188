/*
 * Answers where things may lie on the tray, and which area, level or machine fits a search. The
 * tray methods share FlatReach, and so need mergeSpotCollider to be set first. The camera point
 * lookups share LevelWith, and GetAreaLevelInfo finds the area before its level.
 */
#include "game/world/GameEnvironment.h"

#include <ranges>

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "game/state/SharedRecords.h"

namespace stickworks {
namespace {

// Half the size of the bounds, without the height: a tray 6 wide and 4 deep gives (3, 0, 2).
Vector3 FlatReach(const Collider& collider) {
    return collider.WorldBounds().size * CalculateSupportDatas::xz * 0.5f;
}

// The result points into the area's own vector, so it holds only until that vector is resized.
AreaLevelInfo* LevelWith(AreaInfo& area, const CameraMoveableArea* cameraPoint) {
    const auto found = std::ranges::find(area.areaLevelInfos, cameraPoint, &AreaLevelInfo::cameraPoint);
    return found == area.areaLevelInfos.end() ? nullptr : &*found;
}

}  // namespace

Transform& GameEnvironment::MergeSpot() const {
    return mergeSpotCollider->GetTransform();
}

Vector3 GameEnvironment::GetRandomPosOnMergeSpotCollider() const {
    return MergeSpot().Position() * CalculateSupportDatas::xz + GetRandomLocalPosOnMergeSpotCollider();
}

Vector3 GameEnvironment::GetRandomLocalPosOnMergeSpotCollider() const {
    const Vector3 reach = FlatReach(*mergeSpotCollider);
    return Dice().InBox(-reach, reach);
}

Vector3 GameEnvironment::GetClampedPosInMergeSpotCollider(const Vector3& targetPos) const {
    const Vector3 reach = FlatReach(*mergeSpotCollider);
    // Clamped in the tray's local space, where the reach has no height. With a reach of (3, 0, 2),
    // a local point (5, 2, 1) becomes (3, 0, 1).
    return MergeSpot().TransformPoint(glm::clamp(MergeSpot().InverseTransformPoint(targetPos), -reach, reach));
}

AreaInfo* GameEnvironment::GetAreaInfo(const CameraMoveableArea* cameraMoveableArea) const {
    // From last to first: if two areas shared a camera point, the later one would be found.
    for (AreaInfo* area : areaInfos | std::views::reverse) {
        if (LevelWith(*area, cameraMoveableArea)) return area;
    }
    return nullptr;
}

AreaLevelInfo* GameEnvironment::GetAreaLevelInfo(const CameraMoveableArea* cameraMoveableArea) const {
    AreaInfo* area = GetAreaInfo(cameraMoveableArea);
    return area ? LevelWith(*area, cameraMoveableArea) : nullptr;
}

EntityComponent* GameEnvironment::FindMachine(const std::function<bool(EntityComponent&)>& match) const {
    for (const AreaInfo* area : areaInfos | std::views::reverse) {
        for (EntityComponent* machine : area->machines) {
            if (match(*machine)) return machine;
        }
    }
    return nullptr;
}

}  // namespace stickworks
