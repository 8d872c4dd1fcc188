#include "content/stage/Charger.h"

#include "content/templates/Batteries.h"
#include "engine/physics/Collider.h"
#include "framework/ecs/EntityComponent.h"
#include "game/components/MachineComponents.h"
#include "game/state/Singleton.h"
#include "game/world/Layers.h"

namespace stickworks {
namespace {

using namespace Palette;

constexpr float DECK_HEIGHT = 0.62f;
constexpr float FRONT = 0.5f;
constexpr float METER_LENGTH = 0.42f;
/// A charger throws a full battery along its forward axis, and a fresh one arrives from far out along it. Aimed nearly
/// straight up, it works like a toaster and needs no free lane: one pops out, and the next drops in from the sky.
constexpr Vector3 THROW_DIRECTION{0, 1, -0.46f};
/// A charger that hands its batteries to a belt throws none, so the fresh one rises out of its socket instead: dropped
/// from the sky behind the charger, it would fall out of the sea at the quay.
constexpr Vector3 RISE_DIRECTION = -UP;

constexpr float CART_DISTANCE = 2.1f;
constexpr float CART_DEPTH = 1.5f;
constexpr float CART_FLOOR = 0.22f;
constexpr float CART_RIM = 0.5f;

Shape Body(int spots, float width) {
    const Shape socket = Torus(BATTERY_RADIUS + 0.025f, 0.05f, 12, 4).Painted(STEEL).Glossy() +
                         Disc(BATTERY_RADIUS, 10).At(0, 0.01f, 0).Painted(INK);
    const Shape panel = Extrude(RoundedRectangle({0.54f, 0.36f}, 0.08f, 2), 0.04f).Painted(SLATE);
    return Slab({width + 0.14f, 0.12f, 2 * FRONT + 0.14f}, 0.2f).Painted(INK) +
           RoundedBox({width, DECK_HEIGHT - 0.06f, 2 * FRONT}, 0.11f, 3)
               .At(0, DECK_HEIGHT / 2 + 0.03f, 0)
               .Painted(WHITE)
               .Glossy() +
           (socket.At(0, DECK_HEIGHT, 0) + panel.At(0, 0.35f, FRONT)).InRow(spots, RIGHT * CHARGER_SPOT_WIDTH);
}

ChargeLine Spot(Part spot, float fillMax) {
    const auto lampShape = [] { return Sphere(0.065f, 8).Glowing(0.6f).Glossy(); };
    const Part lamp = spot.Child("lamp", SharedMesh("chargerLamp", lampShape)).At(0, 0.44f, FRONT + 0.02f);
    lamp.WithoutShadow().GetRenderer().properties.Set(COLOR_PROPERTY, Resources().lampDisActiveColor);

    const auto meterShape = [] { return Box({0.1f, METER_LENGTH, 0.04f}); };
    const Part meter = spot.Child("meter", SharedMesh("chargerMeter", meterShape), ChargeMaterial(METER_LENGTH));
    meter.At(0, 0.27f, FRONT + 0.02f).Turned(0, 0, 90).WithoutShadow();

    const Part battery = ShowBattery(spot.Child("battery"), 0).At(0, DECK_HEIGHT + BATTERY_HEIGHT / 2, 0);
    return {&lamp.GetRenderer(), &meter.GetRenderer(), &battery.GetTransform(), &battery.GetRenderer(), fillMax};
}

Shape CartShape(float width) {
    const Shape coin =
        (Disc(0.17f, 10).Painted(Rgb(0xE08F1B)) + Disc(0.135f, 10).At(0, 0.015f, 0).Painted(YELLOW)).Glowing(0.4f);
    const auto wall = [](float length) {
        return Box({length, CART_RIM - 0.14f, 0.08f}).At(0, CART_RIM / 2 + 0.07f, 0).Painted(RED) +
               Rod({-length / 2, CART_RIM, 0}, {length / 2, CART_RIM, 0}, 0.07f).Painted(WHITE);
    };
    const Shape wheel = Cylinder(0.2f, 0.1f, 0, 10).Painted(INK).Turned(0, 0, -90);

    Shape cart = wall(width).At(0, 0, CART_DEPTH / 2).Mirrored(FORWARD) +
                 wall(CART_DEPTH).Turned(0, 90, 0).At(width / 2, 0, 0).Mirrored() +
                 wheel.At(width / 2 + 0.04f, 0.2f, 0.42f).Mirrored().Mirrored(FORWARD) +
                 Box({width, 0.08f, CART_DEPTH}).At(0, CART_FLOOR - 0.04f, 0).Painted(Rgb(0xC77D1E));
    Random scatter(7);
    for (const float z : {-0.45f, -0.17f, 0.11f, 0.39f}) {
        for (float x = 0.25f - width / 2; x < width / 2 - 0.2f; x += 0.285f) {
            const Vector3 jitter = scatter.InBox({-0.05f, 0.07f, -0.07f}, {0.05f, 0.12f, 0.07f});
            cart += coin.Turned(Euler(scatter.InBox({5, 0, -18}, {28, 0, 18}))).At(Vector3(x, CART_FLOOR, z) + jitter);
        }
    }
    return cart;
}

/// Its walls reach higher than they look at the back and the sides, so that no battery skips out.
void Cart(Part cart, float width) {
    cart.Showing(CartShape(width)).OnLayer(Layers::GROUND);
    cart.Add<BoxCollider>(Vector3(width, 2 * CART_FLOOR, CART_DEPTH));
    cart.Add<BoxCollider>(Vector3(width, 3, 0.2f), FORWARD * (-CART_DEPTH / 2));
    cart.Add<BoxCollider>(Vector3(width, 2 * CART_RIM, 0.1f), FORWARD * (CART_DEPTH / 2));
    for (const float side : {-0.5f, 0.5f}) {
        cart.Add<BoxCollider>(Vector3(0.1f, 2, CART_DEPTH), RIGHT * side * width);
    }
}

}  // namespace

EntityComponent& BuildCharger(const Area& area, const ChargerPlan& plan) {
    const ConfigNode config = ConfigNode::File("stage")["chargers"][plan.name];
    const int spots = config["spots"].Int(1);
    const float width = spots * CHARGER_SPOT_WIDTH + 0.2f;
    const Part body = area.Level(plan.level).Child(plan.name, Body(spots, width));
    body.At(plan.position.x, 0, plan.position.y);
    if (!plan.belt) Cart(body.Child("cart").At(0, 0, -CART_DISTANCE), width - 0.1f);

    auto& entity = body.Child("thrower").Add<EntityComponent>();
    entity.GetTransform().SetLocalRotation(plan.belt ? LookRotation(RISE_DIRECTION, FORWARD)
                                                     : LookRotation(THROW_DIRECTION));
    auto& charger = entity.Add<ChargerComponent>();
    charger.targetBeltConveyor = plan.belt;
    charger.index = plan.beltModule;
    for (int i = 0; i < spots; ++i) {
        const Part spot = body.Child("spot").At(RIGHT * CHARGER_SPOT_WIDTH * ((spots - 1) / 2.f - i));
        charger.batterySpots.push_back(Spot(spot, config["fillMax"].Positive()));
    }
    area.info.chargerEntities.push_back(&entity);
    return entity;
}

}  // namespace stickworks
