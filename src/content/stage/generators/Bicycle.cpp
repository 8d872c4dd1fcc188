#include "content/art/stickman/WorkPoses.h"
#include "content/stage/generators/Generators.h"

namespace stickworks {
namespace {

using namespace Palette;
using namespace WorkPoses;

/// On a stand, with a dynamo at its back wheel. It faces +z, with the seat point at its origin.
Shape Bicycle() {
    constexpr float WHEEL = 0.19f;
    const Vector3 back{0, WHEEL + 0.05f, -0.26f};
    const Vector3 front{0, WHEEL + 0.05f, 0.46f};
    const Vector3 crank{0, PEDAL.center.y, PEDAL.center.z};
    const Vector3 saddle = SADDLE_TOP - UP * 0.04f;
    const Vector3 stem{0, HANDLEBAR_GRIP.y, HANDLEBAR_GRIP.z};
    const Vector3 head = Lerp(stem, front, 0.35f);

    const Shape wheel = (Torus(WHEEL, 0.04f, 14, 5).Painted(INK) + Cylinder(WHEEL, 0.02f, 0, 10).Painted(WHITE));
    const Shape frame =
        Sweep({back, saddle, crank, head}, 0.032f) + Rod(back, crank, 0.028f) + Rod(stem, front, 0.032f);
    return wheel.Turned(0, 0, 90).At(back) + wheel.Turned(0, 0, 90).At(front) + frame.Painted(RED).Glossy() +
           RoundedBox({0.16f, 0.07f, 0.22f}, 0.03f, 1).At(saddle).Painted(INK) +
           Rod(stem, HANDLEBAR_GRIP + RIGHT * 0.04f, 0.026f).Mirrored().Painted(STEEL) +
           Rod(back + RIGHT * 0.05f, {0.18f, 0.02f, back.z}, 0.022f).Mirrored().Painted(STEEL) +
           RoundedBox({0.26f, 0.2f, 0.18f}, 0.05f, 1).At(0, 0.1f, back.z - 0.24f).Painted(COIN);
}

}  // namespace

void BuildGenerator(Part root, PowerGeneratorComponent& generator, int seats) {
    const float spacing = seats > 2 ? 0.85f : 1.2f;
    for (int i = 0; i < seats; ++i) {
        const Part seat = root.Child("seat").At(RIGHT * spacing * ((seats - 1) / 2.f - i)).Turned(0, -50, 0);
        generator.humanWorkPoints.push_back(&seat.GetTransform());
        generator.renderers.push_back(&seat.Child("bicycle", SharedMesh("bicycle", Bicycle)).GetRenderer());
    }
}

}  // namespace stickworks
