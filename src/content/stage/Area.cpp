/*
 * Sets up an area of the stage: its levels with their camera points, its lock, and its links to
 * neighbouring areas. The constructor resolves the names in the lock against what the stage
 * already holds and only then registers the area, so the order in which areas and machines are
 * built matters. Afterwards the builder hangs parts on the root or on a level, and ties signs to
 * the level they reveal. Placeholders on a level's ground watch that level's height and flatten
 * themselves as it rises.
 */
#include "content/stage/Area.h"

#include "content/stage/Geometry.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Script.h"
#include "framework/ecs/EntityComponent.h"
#include "framework/util/Lists.h"
#include "game/components/MachineComponents.h"
#include "game/components/StationComponents.h"
#include "game/world/UnlockRequireObject.h"

namespace stickworks {
namespace {

/// Presses its object flat into the ground as a level comes up through it: it stands as high as the level's top is
/// still deep, so that the two never stand in one place and the ground is never bare between them.
class GivesWay : public Script {
public:
    explicit GivesWay(const Transform& level) : level(level) {}

protected:
    // After every script's frame, the one that moves the level among them.
    void OnStart() override { StartRoutine(Follow()); }

    Routine Follow() {
        // Measured once, before the first scaling; later the bounds would be those of the
        // flattened parts.
        const float height = HeightOf(Object());
        while (true) {
            // How far the level's top is still below the ground. With the level at -3 the top is
            // 1.5 deep, so something 3 high stands at half its height; at -1.5 it is gone.
            const float depth = -(level.LocalPosition().y + LEVEL_REACH);
            // Something without height can't be scaled by a ratio, so it stays whole until the
            // level's top reaches the ground and then goes at once.
            const float left = height > 0 ? std::clamp(depth / height, 0.f, 1.f) : depth > 0 ? 1 : 0;
            if (left != std::exchange(standing, left)) {
                GetTransform().SetLocalScale({1, left, 1});
                // Only the children are switched off, since this routine runs on the object itself
                // and has to go on watching.
                for (const Transform* child : GetTransform().Children()) child->Object().SetActive(left > 0);
            }
            co_await NextStep{};
        }
    }

private:
    // The padlocks over a level's signs stand this high over its ground.
    static constexpr float LEVEL_REACH = 1.5f;

    /// How far what stands under the object reaches over its foot, which is on the ground, as it was built.
    static float HeightOf(SceneObject& root) {
        // Starting from the foot keeps the height from going below zero, even when nothing under
        // the object is drawn.
        const float foot = root.transform.Position().y;
        float top = foot;
        for (const SceneObject* part : root.Tree()) {
            if (const Renderer* renderer = part->Get<Renderer>()) top = std::max(top, renderer->WorldBounds().Max().y);
        }
        return top - foot;
    }

    // Read at every step, so the level must outlive this script.
    const Transform& level;
    // Outside the range 0 to 1, so the first pass always applies the scale.
    float standing = -1;
};

// Searches the areas registered so far, and the first match wins. An area isn't registered until
// its own lock has been read, so its lock can't name one of its own stations.
EntityComponent& StationNamed(const GameEnvironment& stage, const ConfigNode& name) {
    for (const AreaInfo* area : stage.areaInfos) {
        for (EntityComponent* station : area->largeMachineEntities) {
            const auto* machine = station->GetComponent<LargeMachineComponent>();
            if (machine && machine->stationIdentifyName == name.String()) return *station;
        }
    }
    name.Fail("names no station that is built before it");
}

// The first key found decides the kind: "ad", then "station", then money. A lock with both "ad"
// and "money" therefore ignores the money. The list "after" is read for every kind.
LockInfo ReadLock(const GameEnvironment& stage, const ConfigNode& config) {
    LockInfo lock{.locked = true, .unlockInAdvance_MachineList = MachinesBefore(stage, config)};
    if (config.Has("ad")) {
        lock.requireType = LockInfo::RequireType::Ads;
    } else if (config.Has("station")) {
        lock.requireType = LockInfo::RequireType::LargeMachineLevel;
        lock.targetLargeMachine = &StationNamed(stage, config["station"]);
        lock.requireMachineName = config["rocket"].String();
        lock.requireMachineCount = config["launches"].Int(1);
    } else {
        // The type keeps LockInfo's default here. With no "money" either, the price is 0.
        lock.requireMoney = config["money"].Int(0);
    }
    return lock;
}

}  // namespace

Area::Area(GameEnvironment& stage, const std::string& name, const Vector3& origin, const std::vector<Vector3>& shifts)
    : stage(stage), info(Part(stage.Object()).Child(name).At(origin).Add<AreaInfo>()) {
    info.areaName = name;
    const ConfigNode config = ConfigNode::File("stage")["areas"][name];
    if (config.Has("lock")) info.lockInfo = ReadLock(stage, config["lock"]);

    for (int level = 0; level < CountOf(shifts); ++level) {
        auto& point = Root().Child("cameraPoint").At(CAMERA_OFFSET + shifts[level]).Add<CameraMoveableArea>();
        point.cameraTransform = &point.GetTransform();
        // Levels count from zero in this code and in the object names, but from one on the camera
        // point: "level0" goes with level 1.
        point.level = level + 1;
        info.areaLevelInfos.push_back({&point, &Root().Child(fmt::format("level{}", level)).GetTransform()});
    }
    // Comes last, so that the lookups for the lock above see only earlier areas.
    stage.areaInfos.push_back(&info);
}

Vector3 Area::Place(int placesToTheRight) {
    // The player's right is the negative x direction, so the second place to the right lies at
    // minus twice the spacing.
    return {-AREA_SPACING * placesToTheRight, GROUND_Y, 0};
}

// The part hangs from the root and not from the level, or it would move along with what it makes
// way for. The level must exist, as at() throws otherwise.
Part Area::UntilLevel(int level) const {
    const Part part = Root().Child(fmt::format("untilLevel{}", level));
    part.Add<GivesWay>(Level(level).GetTransform());
    return part;
}

void Area::RevealWith(UnlockRequireObject& sign, int level) const {
    sign.cameraMoveAfterUnlock = true;
    sign.nextMoveableArea = info.areaLevelInfos.at(level).cameraPoint;
}

UnlockRequireObject& Area::Milestone(int level) const {
    auto& milestone = Root().Child("milestone").Add<UnlockRequireObject>();
    RevealWith(milestone, level);
    return milestone;
}

// Sets both ends in one call, so it is called on the right-hand area only.
void Area::LiesRightOf(AreaInfo& left) const {
    left.connectedArea_Right = &info;
    info.connectedArea_Left = &left;
}

std::vector<EntityComponent*> MachinesBefore(const GameEnvironment& stage, const ConfigNode& lock) {
    std::vector<EntityComponent*> machines;
    if (!lock.Has("after")) return machines;
    for (const ConfigNode& name : lock["after"].Items()) {
        machines.push_back(stage.FindMachine([&](EntityComponent& machine) {
            return machine.GetComponent<PowerGeneratorComponent>()->idenfityName == name.String();
        }));
        // The search result is stored first and checked here, so a misspelt name is reported at
        // its own entry in the configuration.
        if (!machines.back()) name.Fail("names no generator that is built before it");
    }
    return machines;
}

}  // namespace stickworks
