#pragma once

#include <functional>
#include <vector>

#include "game/world/AreaInfo.h"

namespace stickworks {

class Collider;
class UnlockRequireObject;

/// The root of the stage, which is built anew for every run: its areas, and the points that the systems need.
class GameEnvironment : public Attachment {
public:
    /// The first is "Init".
    std::vector<AreaInfo*> areaInfos;
    /// The tray. It hangs under the camera and outlives the stage; GameMain sets it for every run.
    Collider* mergeSpotCollider = nullptr;
    /// How high above the tray new humans start to fall.
    float humanSpawnPosY = 20;
    /// The sign that the tutorial points at, and the one whose level its merge step reveals.
    SceneObject* initLockObject = nullptr;
    UnlockRequireObject* tutorialLevelupObject = nullptr;
    Transform* mapCameraTransform = nullptr;
    Transform* mapTransform = nullptr;

    /// The parent of every human who is neither seated nor held.
    Transform& MergeSpot() const;
    /// A random point of the tray, at a height of 0.
    Vector3 GetRandomPosOnMergeSpotCollider() const;
    /// The same as an offset from the tray's middle.
    Vector3 GetRandomLocalPosOnMergeSpotCollider() const;
    /// The nearest point of the tray, on the plane through its middle.
    Vector3 GetClampedPosInMergeSpotCollider(const Vector3& targetPos) const;

    /// The area, or its level, that has a camera point; null when none has.
    AreaInfo* GetAreaInfo(const CameraMoveableArea* cameraMoveableArea) const;
    AreaLevelInfo* GetAreaLevelInfo(const CameraMoveableArea* cameraMoveableArea) const;
    /// Searches the areas from the last to the first; null when no machine matches.
    EntityComponent* FindMachine(const std::function<bool(EntityComponent&)>& match) const;
};

}  // namespace stickworks
