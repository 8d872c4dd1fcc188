#pragma once

#include <string>
#include <vector>

#include "content/art/Parts.h"
#include "framework/util/ConfigNode.h"
#include "game/world/GameEnvironment.h"

namespace stickworks {

/// A handle on an area that is being built. Its parts have their origin in the middle of the area's ground; Geometry.h
/// says how much of that is seen. Its lock, if it has one, is read from "areas" in stage.json:
///
///     {"money": 5000}   {"ad": true}   {"station": "Rocket_Station", "rocket": "Rocket", "launches": 1}
///
/// with "after", a list of the generators that must be open first. What a lock names must be built before it.
class Area {
public:
    /// It has a level for each camera shift, which is added to CAMERA_OFFSET. Keep the shifts within a unit or two: the
    /// tray and a held human move with the camera. Levels wait 100 below their place, so no area lies under another.
    Area(GameEnvironment& stage, const std::string& name, const Vector3& origin, const std::vector<Vector3>& shifts);

    /// The origin of the area so many places to the right of the first, as the player sees it.
    static Vector3 Place(int placesToTheRight);

    GameEnvironment& stage;
    AreaInfo& info;

    /// For what is there from the start.
    Part Root() const { return info.Object(); }
    /// For what rises with a level.
    Part Level(int level) const { return info.areaLevelInfos.at(level).areaParent->Object(); }
    /// For what stands on a level's ground until then, and sinks as that rises.
    Part UntilLevel(int level) const;

    /// Makes a sign reveal a level.
    void RevealWith(UnlockRequireObject& sign, int level) const;
    /// A sign that is never seen, for the tutorial or a station to reveal a level with.
    UnlockRequireObject& Milestone(int level) const;
    /// Joins it, both ways, to the area on its left as the player sees it.
    void LiesRightOf(AreaInfo& left) const;
};

/// The generators that the list "after" of a lock names; none without the list.
std::vector<EntityComponent*> MachinesBefore(const GameEnvironment& stage, const ConfigNode& lock);

}  // namespace stickworks
