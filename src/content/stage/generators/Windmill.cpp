#include "content/stage/generators/Rig.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Script.h"
#include "production/generators/GeneratorFunc_Windmill.h"

namespace stickworks::Generators {
namespace {

constexpr Vector3 MILL{0, 0, -0.5f};
constexpr Vector3 ROTOR_HUB{0, 1.68f, 0.56f};
/// Where a fan stands while nobody holds it, in the space of its seat.
constexpr Vector3 FAN_REST{-0.33f, 0.16f, -0.12f};

struct FanningSpot {
    Vector3 position;
    float yaw;
};
/// Taken in this order. The mill stands at the screen's left edge, where the HUD's column of buttons would hide a human
/// on its far side, so that side is the last to fill.
constexpr FanningSpot FANNING_SPOTS[] = {{{-0.98f, 0, 0.4f}, 100}, {{0, 0, 0.76f}, 180}, {{0.98f, 0, 0.4f}, -100}};

/// The sails sit on the rotor and run ahead of it, so that even one beginner is seen to turn them.
class StepUpGear : public Script {
protected:
    void OnFrame(float /*deltaTime*/) override {
        const float rotorAngle = EulerAngles(GetTransform().Parent()->LocalRotation()).z;
        GetTransform().SetLocalRotation(Euler(0, 0, rotorAngle * EXTRA_TURNS));
    }

private:
    /// For each turn of the rotor. A whole number, or the sails would jump where its angle wraps.
    static constexpr int EXTRA_TURNS = 4;
};

Shape MillTower() {
    const Shape tower =
        Cone(0.5f, 0.32f, 1.4f).Painted(WHITE) + Cylinder(0.56f, 0.2f, 0.05f).Painted(BLUE) +
        Lathe({{0.32f, 1.34f}, {0.43f, 1.36f}, {0.41f, 1.56f}, {0.28f, 1.8f}, {0, 1.98f}}).Painted(BLUE) +
        Rod(ROTOR_HUB, {0, ROTOR_HUB.y - 0.1f, 0}, 0.07f).Painted(INK);
    const Shape door = RoundedBox({0.28f, 0.46f, 0.14f}, 0.065f).Turned(-7, 0, 0).At(0, 0.34f, 0.42f).Painted(WOOD);
    return tower.Glossy(0.5f) + door;
}

Shape MillSails() {
    const auto sail = [](const Color& color) {
        return Extrude(RoundedRectangle({0.4f, 0.7f}, 0.08f, 2), 0.04f)
                   .At(0.18f, 0.6f, 0)
                   .Painted(color)
                   .Glowing(0.3f) +
               Rod({0, 0, 0.02f}, {0, 0.94f, 0.02f}, 0.036f, 5).Painted(WHITE);
    };
    return ((sail(RED) + sail(COIN).Turned(0, 0, 90)).Around(2, FORWARD) + Sphere(0.14f, 10).Painted(INK)).Glossy();
}

Shape PaddleFan() {
    const Shape blade = Drum(0.19f, 0.025f, PURPLE) + Drum(0.1f, 0.035f, WHITE, 10);
    return blade.Turned(0, 90, 0).At(UP * TOOL_LENGTH) + Rod(UP * -0.06f, UP * 0.18f, 0.024f, 5).Painted(WOOD);
}

Shape FanningMat() {
    return FootMat(BLUE) + Cylinder(0.07f, 0.2f, 0.02f, 8).At(FAN_REST.x, 0, FAN_REST.z).Painted(BLUE);
}

ParticleSettings Gusts() {
    return {.rate = 9,
            .loop = true,
            .playOnEnable = false,
            .coneAngle = 12,
            .radius = 0.12f,
            .lifetime = 0.45f,
            .speed = {1.8f, 2.4f},
            .size = {0.08f, 0.13f},
            .palette = {WHITE, Lighter(BLUE, 0.4f)},
            .colorOverLife = {Color(1), Color(1), Color(1, 1, 1, 0)},
            .shape = ParticleSettings::Shape::Spark};
}

void BuildFan(const Rig& rig, Part seat) {
    using Windmill = GeneratorFunc_Windmill;
    // The rack undoes the pose that a fan is given in its holder, which leaves it upright in its pot.
    const Quaternion upright = glm::conjugate(Windmill::FANINITPUTLOCALROT);
    const Part rack = seat.Child("rack").At(FAN_REST - upright * Windmill::FANINITPUTLOCALPOS);
    rack.GetTransform().SetLocalRotation(upright);
    const Part holder = rack.Child("holder");
    const Part fan = rig.Moving(rig.Piece(holder, "fan", PaddleFan).At(Windmill::FANINITPUTLOCALPOS));
    fan.GetTransform().SetLocalRotation(Windmill::FANINITPUTLOCALROT);
    rig.Moving(holder);
}

}  // namespace

void BuildWindmill(const Rig& rig) {
    const Part tower = rig.Piece(rig.root, "millTower", MillTower).At(MILL);
    // Leaning back, the sails show the player more of their face.
    const Part rotor = rig.Moving(tower.Child("rotor").At(ROTOR_HUB).Turned(-22, 0, 8));
    rig.Piece(rotor, "millSails", MillSails).Add<StepUpGear>();
    for (int i = 0; i < rig.seats; ++i) {
        const auto& [position, yaw] = FANNING_SPOTS[i];
        const Part mat = rig.Piece(rig.root, "fanningMat", FanningMat).At(position).Turned(0, yaw, 0);
        rig.Seat(mat).At(UP * MAT_HEIGHT);
        BuildFan(rig, mat);

        const Vector3 fanned = position + Euler(0, yaw, 0) * Vector3(-0.2f, 0.85f, 0.4f);
        const Part wind = rig.Moving(rig.root.Child("wind").At(fanned));
        wind.GetTransform().SetLocalRotation(LookRotation(MILL + ROTOR_HUB - fanned) * Euler(90, 0, 0));
        wind.Add<ParticleSystem>(Gusts());
    }
}

}  // namespace stickworks::Generators
