#include "content/art/stickman/StickMan.h"
#include "content/stage/generators/Rig.h"
#include "engine/scene/Script.h"
#include "game/components/HumanComponents.h"

namespace stickworks::Generators {
namespace {

/// The rider's seat point is above the floor, which leaves room for big wheels.
constexpr float RIDER_LIFT = 0.26f;
constexpr float TYRE_RADIUS = 0.265f;
constexpr Vector3 BACK_HUB{0, 0.15f, -0.38f};
constexpr Vector3 FRONT_HUB{0, 0.15f, 0.6f};
constexpr Vector3 CRANK_HUB{0, PEDAL.center.y, PEDAL.center.z};

/// Keeps the pedals under the rider's feet, and turns the wheels with them.
class Drivetrain : public Script {
public:
    Drivetrain(const PowerGeneratorComponent& generator, int seat, std::array<Transform*, 2> wheels)
        : generator(generator), seat(seat), wheels(wheels) {}

protected:
    void OnFrame(float /*deltaTime*/) override {
        const WorkerComponent* rider = Occupant(generator, seat);
        if (!rider || !rider->IsSettled()) return;
        Transform& body = rider->owner->transform;
        const Vector3 arm = body.InverseTransformPoint(SoleOf(body).Position()) - PEDAL.center;
        const float next = glm::degrees(std::atan2(arm.z, arm.y));
        const float turned = std::remainder(next - std::exchange(angle, next), 360.f);
        GetTransform().SetLocalRotation(Euler(angle, 0, 0));
        for (Transform* wheel : wheels) wheel->RotateLocal(RIGHT, turned);
    }

private:
    /// His skeleton is his for good, so his sole is looked up by its path once for each rider.
    const Transform& SoleOf(Transform& body) {
        if (&body != riderBody) {
            riderBody = &body;
            riderSole = body.Find(rightSole);
        }
        return *riderSole;
    }

    const std::string rightSole = SolePath(1);
    const PowerGeneratorComponent& generator;
    int seat;
    std::array<Transform*, 2> wheels;
    float angle = 0;
    const Transform* riderBody = nullptr;
    const Transform* riderSole = nullptr;
};

Shape BicycleWheel() {
    const Shape spokes = Box({0.07f, 0.05f, 2 * TYRE_RADIUS}).Around(3).Painted(WHITE);
    return (Torus(TYRE_RADIUS, 0.068f, 16, 6).Painted(INK) + spokes).Turned(0, 0, 90) + Drum(0.085f, 0.13f, COIN, 8);
}

Shape Pedals() {
    const Shape pedal = Box({0.025f, PEDAL.radius, 0.04f}).At(0.06f, PEDAL.radius / 2, 0).Painted(STEEL) +
                        Drum(0.03f, 0.12f, INK, 6).At(PEDAL.center.x + 0.01f, PEDAL.radius, 0);
    return Drum(0.11f, 0.09f, COIN, 10) + pedal.Around(2, FORWARD);
}

Shape Mudguard(const Vector3& hub, float fromDegrees, float toDegrees) {
    std::vector<Vector3> path;
    for (const Vector2& point : Arc({}, TYRE_RADIUS + 0.075f, fromDegrees, toDegrees, 5))
        path.emplace_back(0, point.y, point.x);
    return Sweep(path, 0.042f).Scaled({2.3f, 1, 1}).At(hub);
}

/// On a stand, with the dynamo against its back wheel.
Shape BicycleFrame() {
    const Vector3 saddle = SADDLE_TOP - UP * 0.04f;
    const Vector3 stem{0, HANDLEBAR_GRIP.y, HANDLEBAR_GRIP.z + 0.06f};
    const Vector3 head = Lerp(stem, FRONT_HUB, 0.3f);
    const Vector3 aside = RIGHT * 0.085f;
    const Shape forks =
        Sweep({saddle - UP * 0.03f, BACK_HUB + aside, CRANK_HUB}, 0.036f, 5) + Rod(head, FRONT_HUB + aside, 0.04f, 5);
    const Shape frame = Sweep({saddle, CRANK_HUB, head, stem}, 0.056f) + forks.Mirrored() +
                        Mudguard(BACK_HUB, 50, 140) + Mudguard(FRONT_HUB, 45, 125);
    const Shape handlebar = Rod(stem, HANDLEBAR_GRIP + RIGHT * 0.08f, 0.036f, 5).Mirrored().Painted(SLATE);
    const Shape stand = Slab({0.5f, 0.07f, 1.75f}, 0.22f, 0.02f).At(0, -RIDER_LIFT, 0.02f).Painted(WHITE) +
                        Dynamo().Scaled(0.9f).At(0, -0.05f, -0.78f);
    return frame.Painted(RED).Glossy() + handlebar + stand +
           Sphere(0.075f, 8).At(stem + Vector3(0, -0.05f, 0.09f)).Painted(YELLOW).Glowing(0.5f) +
           RoundedBox({0.22f, 0.09f, 0.28f}, 0.04f, 1).At(saddle - FORWARD * 0.03f).Painted(WOOD);
}

}  // namespace

void BuildBicycles(const Rig& rig) {
    constexpr Lineup LINEUPS[] = {{-75, 0, 0.25f}, {-72, 0.95f, 0.12f, 0.48f}, {-34, 0.82f, 0.12f}};
    for (int i = 0; i < rig.seats; ++i) {
        const Part bicycle = rig.Piece(rig.Bay(i, LINEUPS[rig.seats - 1]), "bicycle", BicycleFrame).At(UP * RIDER_LIFT);
        rig.Seat(bicycle);
        const auto wheel = [&](const Vector3& hub) {
            return &rig.Piece(bicycle, "bicycleWheel", BicycleWheel).At(hub).GetTransform();
        };
        const std::array wheels{wheel(BACK_HUB), wheel(FRONT_HUB)};
        rig.Piece(bicycle, "pedals", Pedals).At(CRANK_HUB).WithoutShadow().Add<Drivetrain>(rig.generator, i, wheels);
    }
}

}  // namespace stickworks::Generators
