#include "content/stage/Plot.h"

#include "content/stage/LockSign.h"
#include "content/stage/WorkersWanted.h"
#include "content/stage/generators/Generators.h"
#include "engine/render/LineRenderer.h"
#include "framework/ecs/EntityComponent.h"
#include "framework/runtime/Listeners.h"
#include "game/components/MachineComponents.h"
#include "game/state/Singleton.h"
#include "game/world/Layers.h"
#include "production/workers/PutablePoint_Generator.h"

namespace stickworks {
namespace {

using namespace Palette;

constexpr float CABLE_WIDTH = 0.09f;
/// Flat, so that it hides no seated human from a ray, and deeper than the plate, to catch a drop on a tall machine.
constexpr Vector3 DROP_ZONE{3, 0.1f, 3.2f};

/// Its frame takes the plot's colour in full, and its deck a pale shade of it.
Shape Plate(const Color& color) {
    const Vector3 deck = PLOT_SIZE - Vector3(0.24f, 0, 0.24f);
    return Slab(PLOT_SIZE - UP * 0.02f, 0.3f, 0.05f).Painted(color).Glossy(0.5f) +
           Slab(deck, 0.2f, 0.02f).Painted(Lighter(color, 0.68f));
}

LineRenderer& Cable(Part level, const std::vector<Vector2>& route) {
    std::vector<Vector3> points;
    for (const Vector2& point : route) points.emplace_back(point.x, CABLE_WIDTH / 2, point.y);
    const MaterialRef rubber = SharedMaterial("cable", {.properties = {{COLOR_PROPERTY, Lighter(INK, 0.08f)}}});
    auto& cable = level.Child("cable").Add<LineRenderer>(std::move(points), CABLE_WIDTH, rubber);
    cable.castsShadow = false;
    return cable;
}

/// The machine is a part of its own beside the plate, since it may turn, and grows from nothing when it is opened.
EntityComponent& Machine(Part plot, const std::string& name, const ConfigNode& config) {
    const Part machine = plot.Child(name).At(UP * PLOT_SIZE.y);
    auto& entity = machine.Add<EntityComponent>();
    auto& generator = entity.Add<PowerGeneratorComponent>();
    generator.idenfityName = name;
    generator.generatorType = &Resources().GetGeneratorType(config["kind"].String());
    generator.energyCreateInterval = config["energyCreateInterval"].Positive();
    BuildGenerator(machine, generator, config["seats"].Int(1));

    machine.OnLayer(Layers::MACHINE).Add<BoxCollider>(DROP_ZONE, FORWARD * -0.35f);
    generator.colliderListener = &machine.Add<ColliderTriggerListener>();
    machine.Add<PutablePoint_Generator>();
    return entity;
}

}  // namespace

EntityComponent& BuildPlot(const Area& area, const PlotPlan& plan) {
    const ConfigNode config = ConfigNode::File("stage")["generators"][plan.name];
    const Part level = area.Level(plan.level);
    const Part plot = level.Child(plan.name + "_Plot", Plate(plan.color)).At(plan.position.x, 0, plan.position.y);

    EntityComponent& machine = Machine(plot, plan.name, config);
    auto& generator = *machine.GetComponent<PowerGeneratorComponent>();
    generator.targetCharger = plan.target;
    if (!plan.cable.empty()) generator.chargeLine = &Cable(level, plan.cable);

    // The upgrade window learns of a machine through its lock, so even an open one has one.
    auto& lock = machine.Add<ObjectLockComponent>();
    lock.identifyName = plan.name;
    if (config.Has("lock")) BuildLockSign(area, plot.Child("lockSign").At(UP * PLOT_SIZE.y), lock, config["lock"]);
    // On the plate, which stands still where a furnace turns its machine. While the tutorial's hand leads the first
    // worker onto the machine, the hand says it alone.
    AddWorkersWanted(plot, UP * PLOT_SIZE.y + BubblePlace(config["kind"].String()) + plan.bubbleShift,
                     [&generator, &lock] {
                         const bool led = Saved().tutorialState == TutorialState::PutHuman;
                         return lock.locked || led ? 0 : WorkersShort(generator);
                     });

    area.info.machines.push_back(&machine);
    return machine;
}

}  // namespace stickworks
