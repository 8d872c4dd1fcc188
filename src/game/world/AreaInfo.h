#pragma once

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/world/PreparedAction.h"

namespace stickworks {

/// A place from which the camera looks at an area.
class CameraMoveableArea : public Attachment {
public:
    Transform* cameraTransform = nullptr;
    int level = 1;
    float forwardMoveMax = 0;
};

struct AreaLevelInfo {
    CameraMoveableArea* cameraPoint = nullptr;
    /// Holds what appears with this level. It stands at a local height of 0, and is sunk out of sight until then.
    Transform* areaParent = nullptr;
};

/// What opens an area.
struct LockInfo {
    enum class RequireType { Money, Ads, LargeMachineLevel };

    bool locked = false;
    RequireType requireType = RequireType::Money;
    int requireMoney = 0;
    /// So many launches of this rocket kind, from this station.
    int requireMachineCount = -1;
    std::string requireMachineName;
    EntityComponent* targetLargeMachine = nullptr;
    /// The machines that must be open first.
    std::vector<EntityComponent*> unlockInAdvance_MachineList;
};

/// A part of the workshop that fills the screen, and grows level by level.
class AreaInfo : public Attachment {
public:
    /// Its key in the save.
    std::string areaName;
    std::vector<AreaLevelInfo> areaLevelInfos;
    /// Its neighbours as the player sees them, or null.
    AreaInfo* connectedArea_Left = nullptr;
    AreaInfo* connectedArea_Right = nullptr;
    AreaInfo* connectedArea_Up = nullptr;
    AreaInfo* connectedArea_Down = nullptr;
    LockInfo lockInfo;
    /// Its generators, chargers and stations.
    std::vector<EntityComponent*> machines;
    std::vector<EntityComponent*> chargerEntities;
    std::vector<EntityComponent*> largeMachineEntities;

    /// -1 while it is locked.
    int currentLevel = -1;
    std::vector<PreparedAction> preparedActions;
};

}  // namespace stickworks
