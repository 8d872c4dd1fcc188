/*
 * Makes batteries that differ in what moves them but share one mesh and one way to show charge.
 * ShowBattery gives a part its mesh and its fill, and LooseBattery adds the collider and the body
 * on top of that. The thrown battery keeps that body free, while the belt battery makes it
 * kinematic and hands its pieces to the component that runs it. The energy packet is a plain
 * glowing bead without physics.
 */
#include "content/templates/Batteries.h"

#include "engine/physics/RigidBody.h"
#include "framework/ecs/EntityComponent.h"
#include "game/components/EffectComponents.h"
#include "game/components/MachineComponents.h"
#include "game/world/Layers.h"

namespace stickworks {
namespace {

using namespace Palette;

// The band between the caps, which is also the length that the charge fills. The caps share what
// is left of the height: (0.8 - 0.6) / 2 = 0.1 each.
constexpr float LABEL_HEIGHT = 0.6f;

Shape BatteryShape() {
    constexpr float CAP = (BATTERY_HEIGHT - LABEL_HEIGHT) / 2;
    constexpr int SIDES = 12;
    const Shape cap = Cylinder(BATTERY_RADIUS + 0.012f, CAP, 0.025f, SIDES);
    const Shape bolt = Extrude(
        {{-0.04f, 0.2f}, {0.11f, -0.03f}, {0.015f, -0.03f}, {0.04f, -0.2f}, {-0.11f, 0.04f}, {-0.015f, 0.04f}}, 0.04f);
    const Shape fittings = cap.At(0, -BATTERY_HEIGHT / 2, 0).Painted(STEEL) +
                           cap.At(0, LABEL_HEIGHT / 2, 0).Painted(WHITE) +
                           Cylinder(0.1f, 0.08f, 0.02f, 8).At(0, BATTERY_HEIGHT / 2, 0).Painted(COIN) +
                           bolt.At(0, 0, BATTERY_RADIUS - 0.012f).Painted(WHITE).Glowing(0.6f);
    const Shape label = Lathe({{BATTERY_RADIUS, -LABEL_HEIGHT / 2}, {BATTERY_RADIUS, LABEL_HEIGHT / 2}}, SIDES);
    // The label alone has no paint of its own and takes the material's fill; the fittings are left
    // out of the tint, so they look the same at any charge.
    return (label + fittings.Untinted()).Glossy();
}

/// The mass and the damping make the arc of a charger's throw: into its cart, and in the tutorial short of the tray.
RigidBody& LooseBattery(Part root) {
    ShowBattery(root, 1).OnLayer(Layers::DEBRIS);
    root.Add<CapsuleCollider>(BATTERY_RADIUS, BATTERY_HEIGHT).SetSurface(1, 0.4f);
    auto& body = root.Add<RigidBody>(1.1f);
    body.SetDamping(1.3f, 1.5f);
    return body;
}

void ThrownBattery(Part root) {
    // The right side of an assignment runs first, so mesh, collider and body exist before the
    // entity is added.
    root.Add<EntityComponent>().Add<BatterySpreadEffectComponent>().rigidbody = &LooseBattery(root);
}

void BeltBattery(Part root) {
    // A quarter turn lays the battery on its side, with its long axis along x.
    auto& entity = root.Turned(0, 0, 90).Add<EntityComponent>();
    auto& battery = entity.Add<BatteryComponent>();
    battery.rigidbody = &LooseBattery(root);
    battery.rigidbody->SetKinematic(true);
    // Works only after LooseBattery, which adds the collider and the renderer that are looked up
    // here.
    battery.collider = root.Object().Get<Collider>();
    battery.labelRenderer = &root.GetRenderer();
    entity.Add<LifeTimeComponent>().enabled = false;
}

void EnergyPacket(Part root) {
    const auto bead = [] { return Sphere(0.1f, 7).Shaded(Rgb(0xFF5A00), Rgb(0xFFE14A)).Glowing(0.8f).Glossy(); };
    root.Showing(SharedMesh("energyPacket", bead)).WithoutShadow().Add<EntityComponent>();
}

}  // namespace

MaterialRef ChargeMaterial(float length) {
    // The length is part of the name, so meshes of different lengths don't share bounds. A length
    // of 0.6 fills from -0.3 to 0.3.
    return SharedMaterial(fmt::format("charge{}", length),
                          {.shader = "Fill", .properties = {{"_Bottom", -length / 2}, {"_Top", length / 2}}});
}

Part ShowBattery(Part part, float fill) {
    part.Showing(SharedMesh("battery", BatteryShape), ChargeMaterial(LABEL_HEIGHT));
    // Set on the renderer and not on the shared material, or all batteries would show the same
    // charge.
    part.GetRenderer().properties.Set("_FillAmount", fill);
    return part;
}

void DefineBatteries(Catalog& catalog) {
    DefineTemplate(catalog, "energyPacket", EnergyPacket);
    DefineTemplate(catalog, "thrownBattery", ThrownBattery);
    DefineTemplate(catalog, "beltBattery", BeltBattery);
}

}  // namespace stickworks
