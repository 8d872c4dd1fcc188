#include "playtest/WorldLint.h"

#include <unordered_set>

#include "boot/Run.h"
#include "content/art/stickman/Skeleton.h"
#include "engine/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Renderer.h"
#include "framework/ecs/EntityComponent.h"
#include "game/components/HumanComponents.h"
#include "game/components/MachineComponents.h"
#include "game/world/GameEnvironment.h"
#include "playtest/GameView.h"

namespace stickworks {
namespace {

/// Two humans closer than this stand in each other: their heads overlap by more than a third.
constexpr float INSIDE_DISTANCE = 1.25f * Skeleton::HEAD_RADIUS;
/// How far inside the tray's room for humans his feet must stand, or his body is over the rim.
constexpr float RIM_CLEARANCE = 0.05f;
/// Longer than a human falls onto the tray or a battery is tossed off a station.
constexpr float LONGEST_FLIGHT = 4;
/// What lies this far below the lowest point of a thing holds it up.
constexpr float SUPPORT_GAP = 0.25f;
/// How often the air is looked at.
constexpr float LOOK_SECONDS = 0.1f;

/// Those who stand on the tray, neither falling nor held nor in a move.
std::vector<const WorkerComponent*> HumansOnTray(const Run& run) {
    const Transform& tray = run.gameStat.gameEnvironment->MergeSpot();
    std::vector<const WorkerComponent*> standing;
    for (const WorkerComponent* human : Humans()) {
        const SceneObject& body = human->owner->sceneObject;
        if (body.IsActive() && human->state == WorkerComponent::State::Stop && body.transform.Parent() == &tray &&
            run.gameStat.selectedHumanInfo.worker != human)
            standing.push_back(human);
    }
    return standing;
}

std::string HumanName(const WorkerComponent& human) {
    const std::vector<WorkerComponent*> humans = Humans();
    return fmt::format("human:{}", std::ranges::find(humans, &human) - humans.begin());
}

bool IsPartOf(const SceneObject& part, const SceneObject& whole) {
    return part.transform.IsUnder(whole.transform) || whole.transform.IsUnder(part.transform);
}

/// The point at the foot of a thing: a human's origin is at his feet; a battery is as low as its looks reach.
Vector3 FootOf(const SceneObject& thing, bool isHuman) {
    Vector3 foot = thing.transform.Position();
    if (isHuman) return foot;
    if (const Renderer* look = thing.Get<Renderer>()) {
        const Bounds box = look->WorldBounds();
        foot = {box.center.x, box.Min().y, box.center.z};
    }
    return foot;
}

/// Something to stand on under the foot: a collider, or else the top of something drawn.
bool IsHeldUp(const SceneObject& thing, const Vector3& foot) {
    Scene& scene = thing.GetScene();
    const Ray down{foot + UP * SUPPORT_GAP, -UP};
    for (const RaycastHit& hit : scene.Service<PhysicsWorld>().RaycastAll(down, 2 * SUPPORT_GAP, LayerMask::All())) {
        if (!IsPartOf(hit.collider->Object(), thing)) return true;
    }
    bool held = false;
    scene.Live<Renderer>().ForEach([&](const Renderer& look) {
        if (held || IsPartOf(look.Object(), thing)) return;
        const Bounds box = look.WorldBounds();
        const Vector3 low = box.Min();
        const Vector3 high = box.Max();
        held = foot.x >= low.x && foot.x <= high.x && foot.z >= low.z && foot.z <= high.z &&
               high.y >= foot.y - SUPPORT_GAP && high.y <= foot.y + SUPPORT_GAP;
    });
    return held;
}

}  // namespace

std::vector<std::string> TrayProblems() {
    const Run* run = LoadedRun();
    if (!run) return {};
    const Collider& tray = *run->gameStat.gameEnvironment->mergeSpotCollider;
    const Transform& spot = tray.GetTransform();
    const Vector2 reach = Vector2(tray.WorldBounds().size.x, tray.WorldBounds().size.z) / 2.f - RIM_CLEARANCE;

    std::vector<std::string> problems;
    const std::vector<const WorkerComponent*> standing = HumansOnTray(*run);
    std::vector<Vector2> feet;
    for (const WorkerComponent* human : standing) {
        const Vector3 local = spot.InverseTransformPoint(human->owner->sceneObject.transform.Position());
        feet.emplace_back(local.x, local.z);
        if (std::abs(local.x) > reach.x || std::abs(local.z) > reach.y) {
            problems.push_back(fmt::format("{} stands on or past the tray's rim", HumanName(*human)));
        }
    }
    for (std::size_t i = 0; i < standing.size(); ++i) {
        for (std::size_t j = i + 1; j < standing.size(); ++j) {
            if (glm::distance(feet[i], feet[j]) < INSIDE_DISTANCE) {
                problems.push_back(
                    fmt::format("{} stands inside {}", HumanName(*standing[i]), HumanName(*standing[j])));
            }
        }
    }
    return problems;
}

void AirWatch::Step(float seconds) {
    if (!enabled) {
        hanging.clear();
        return;
    }
    sinceLook += seconds;
    if (sinceLook < LOOK_SECONDS) return;
    Look();
    sinceLook = 0;
}

void AirWatch::Look() {
    std::unordered_map<const SceneObject*, float> still;
    const Run* run = LoadedRun();
    const auto watch = [&](const SceneObject& thing, bool isHuman) {
        // Out of sight, nothing hangs for the player: as those who sit on at machines that a departure has stopped.
        if (!run->gameStat.IsVisible(thing.transform.Position())) return;
        if (IsHeldUp(thing, FootOf(thing, isHuman))) return;
        const auto before = hanging.find(&thing);
        still[&thing] = (before == hanging.end() ? 0 : before->second) + sinceLook;
    };

    if (run) {
        for (const WorkerComponent* human : Humans()) {
            const SceneObject& body = human->owner->sceneObject;
            const bool moving = human->state == WorkerComponent::State::Effect || human->targetPowerGenerator ||
                                run->gameStat.selectedHumanInfo.worker == human;
            if (body.IsActive() && !moving) watch(body, true);
        }
        for (const auto& object : Engine::Current().MainScene().Objects()) {
            const bool battery =
                ComponentOf<BatteryComponent>(*object) || ComponentOf<BatterySpreadEffectComponent>(*object);
            if (battery && object->IsActive()) watch(*object, false);
        }
    }
    hanging = std::move(still);
}

std::vector<std::string> AirWatch::Problems() const {
    // What was seen may have been destroyed since.
    std::unordered_set<const SceneObject*> existing;
    for (const auto& object : Engine::Current().MainScene().Objects()) existing.insert(object.get());

    std::vector<std::string> problems;
    for (const auto& [thing, seconds] : hanging) {
        if (seconds <= LONGEST_FLIGHT || !existing.contains(thing)) continue;
        const Vector3 at = thing->transform.Position();
        const bool isHuman = ComponentOf<WorkerComponent>(*thing) != nullptr;
        const std::string name =
            isHuman ? HumanName(*ComponentOf<WorkerComponent>(*thing)) : fmt::format("battery {}", thing->name);
        problems.push_back(fmt::format("{} has hung in the air for {:.0f} s at ({:.1f}, {:.1f}, {:.1f})", name, seconds,
                                       at.x, at.y, at.z));
    }
    std::ranges::sort(problems);
    return problems;
}

}  // namespace stickworks
