#include "content/stage/Belt.h"

#include "content/stage/Geometry.h"
#include "content/stage/WorkersWanted.h"
#include "content/stage/generators/Generators.h"
#include "framework/runtime/Listeners.h"
#include "framework/util/Lists.h"
#include "game/state/Singleton.h"
#include "game/world/Layers.h"
#include "production/workers/PutablePoint_Generator.h"

namespace stickworks {
namespace {

using namespace Palette;

constexpr float BELT_TOP = -0.1f - GROUND_Y;
constexpr float BELT_OVERHANG = 0.6f;

/// Along z, and centred on the origin.
Shape BeltFrame(float length) {
    const int legs = static_cast<int>(length / 1.3f) + 1;
    const Vector3 stride = FORWARD * ((length - 0.6f) / std::max(legs - 1, 1));
    const Shape rail = RoundedBox({0.13f, 0.26f, length + 0.1f}, 0.06f, 1).At(BELT_WIDTH / 2, BELT_TOP - 0.05f, 0);
    const Shape leg =
        Cylinder(0.07f, BELT_TOP - 0.1f, 0, 6).Painted(STEEL) + Cylinder(0.13f, 0.07f, 0.02f, 8).Painted(SLATE);
    const Shape roller =
        Cylinder(0.13f, BELT_WIDTH, 0, 10).Turned(0, 0, 90).At(BELT_WIDTH / 2, BELT_TOP - 0.135f, length / 2);
    return (rail.Painted(COIN).Glossy() + leg.At(BELT_WIDTH / 2 - 0.04f, 0, 0).InRow(legs, stride)).Mirrored() +
           roller.Mirrored(FORWARD).Painted(INK);
}

/// From so far before its module to so far behind it, in the direction of travel.
Renderer& BeltSection(Part module, const Vector3& travel, float before, float behind, float moduleDistance) {
    const Shape surface = Plane({BELT_WIDTH, before + behind}).At(0, BELT_TOP, moduleDistance + (behind - before) / 2);
    // All sections share one origin, so that their pattern runs on from one to the next.
    const Part section = module.Child("section", surface, SharedMaterial("belt", {.shader = "Belt"}));
    section.GetTransform().SetPose(module.GetTransform().Position() - travel * moduleDistance, LookRotation(travel));
    return section.GetRenderer();
}

ConveyorModule BeltModule(Part module, int seats, const ConfigNode& config) {
    auto& entity = module.Add<EntityComponent>();
    auto& generator = entity.Add<PowerGeneratorComponent>();
    generator.idenfityName = module.Object().name;
    generator.generatorType = Resources().conveyorType;
    generator.energyCreateInterval = config["energyCreateInterval"].Positive();
    generator.colliderListener = &module.Add<ColliderTriggerListener>();
    if (seats > 0) {
        BuildGenerator(module, generator, seats);
        module.Add<PutablePoint_Generator>();
    } else {
        generator.renderers = {&module.Child("lever", Shape()).Hidden().GetRenderer()};
    }
    return {&entity, generator.renderers.front()};
}

}  // namespace

/// Low over the belt, clear of the station at its end.
constexpr float BELT_BUBBLE_HEIGHT = 1.3f;

EntityComponent& BuildBelt(const Area& area, const BeltPlan& plan) {
    const ConfigNode config = ConfigNode::File("stage")["belts"][plan.name];
    const std::vector<ConfigNode> modules = config["seats"].Items(2);
    const Vector3 from{plan.from.x, 0, plan.from.y};
    const Vector3 to{plan.to.x, 0, plan.to.y};
    const Vector3 travel = glm::normalize(to - from);
    const float spacing = glm::distance(from, to) / (CountOf(modules) - 1);
    // Whichever way the belt runs, its cranks face the player.
    const Quaternion facing = LookRotation(travel.z < 0 ? -travel : travel);

    const Part root = area.Level(plan.level).Child(plan.name);
    root.Child("frame", BeltFrame(glm::distance(from, to) + 2 * BELT_OVERHANG).Turned(facing)).At((from + to) / 2.f);
    auto& entity = root.Add<EntityComponent>();
    auto& belt = entity.Add<BeltConveyorComponent>();
    belt.targetMachine = plan.station;
    belt.beltMoveSpeedMax = config["beltMoveSpeedMax"].Positive();
    belt.batterySpawnInterval = config["batterySpawnInterval"].Positive();

    for (int i = 0; i < CountOf(modules); ++i) {
        const Part part = root.Child(fmt::format("{}_{}", plan.name, i)).At(from + travel * (spacing * i));
        part.GetTransform().SetLocalRotation(facing);
        const int seats = modules[i].Int(0, 2);
        EntityComponent& module = *belt.conveyorModules.emplace_back(BeltModule(part, seats, config)).parent;

        const float before = i == 0 ? BELT_OVERHANG : spacing / 2;
        const float behind = i + 1 == CountOf(modules) ? BELT_OVERHANG : spacing / 2;
        module.GetComponent<PowerGeneratorComponent>()->renderers.push_back(
            &BeltSection(part, travel, before, behind, spacing * i));
        if (seats == 0) continue;
        // Flat, so that it hides no seated human from a ray.
        part.OnLayer(Layers::MACHINE).Add<BoxCollider>(Vector3(3, 0.1f, std::max(spacing, 1.6f)), UP * 0.1f);
        area.info.machines.push_back(&module);
    }
    // The belt stands still while none of its cranks is turned.
    AddWorkersWanted(root.Child("workersWantedAt").At((from + to) / 2.f), UP * BELT_BUBBLE_HEIGHT, [&belt] {
        const auto manned = [](const ConveyorModule& module) {
            const auto& generator = *module.parent->GetComponent<PowerGeneratorComponent>();
            return !generator.humanWorkPoints.empty() && WorkersShort(generator) <= 0;
        };
        return std::ranges::any_of(belt.conveyorModules, manned) ? 0 : 1;
    });
    // Announced along with the chargers, since it is neither a generator nor a station.
    area.info.chargerEntities.push_back(&entity);
    return entity;
}

}  // namespace stickworks
