/*
 * Builds a seesaw for two: a fulcrum, and a beam that tilts on it with a seat at each end. The
 * beam's origin is the pivot and the seats are its children, so turning this one moving part
 * carries both riders along.
 */
#include "content/stage/generators/Rig.h"
#include "production/generators/GeneratorFunc_Seesaw.h"

namespace stickworks::Generators {
namespace {

constexpr float FULCRUM_HEIGHT = 0.78f;
constexpr float BEAM_TOP = 0.09f;
constexpr float RIDER_DISTANCE = 1.02f;

Shape Beam() {
    // As seen by its rider, who faces the middle.
    const Shape end =
        Rod({0, 0, 0.34f}, {0, SEESAW_GRIP.y, SEESAW_GRIP.z}, 0.04f).Painted(WHITE) +
        Rod(SEESAW_GRIP + RIGHT * 0.08f, {0, SEESAW_GRIP.y, SEESAW_GRIP.z}, 0.035f).Mirrored().Painted(RED) +
        RoundedBox({0.4f, 0.1f, 0.36f}, 0.05f).At(0, -0.04f, -0.1f).Painted(RED) +
        RoundedBox({0.4f, 0.3f, 0.1f}, 0.05f).Turned(-12, 0, 0).At(0, 0.08f, -0.27f).Painted(RED);
    // Half of the thickness is 0.085, which leaves the plank's surface just under BEAM_TOP, where
    // the riders' ends are mounted.
    const Shape plank = RoundedBox({2.56f, 2 * BEAM_TOP - 0.01f, SEESAW_BEAM_WIDTH}, 0.06f).Painted(COIN);
    const Shape cog =
        Extrude(Gear(10, 0.3f, 0.23f), 0.08f).Painted(WHITE) + Sphere(0.1f, 8).Painted(RED).At(0, 0, 0.02f);
    // The turn of -90 makes the end's +z point to -x, toward the middle, and Mirrored makes the
    // opposite end from it.
    return (plank + end.Turned(0, -90, 0).At(RIDER_DISTANCE, BEAM_TOP, 0).Mirrored() + cog.At(0, 0, 0.36f)).Glossy();
}

Shape Fulcrum() {
    // The arc runs from right to left over the pivot, so the left foot must come next and then the
    // right one, or the outline would cross itself.
    Outline side = Arc({0, FULCRUM_HEIGHT}, 0.2f, 20, 160, 5);
    side.insert(side.end(), {{-0.52f, 0}, {0.52f, 0}});
    const Shape cheeks = Extrude(side, 0.16f, 0.04f).At(0, 0, 0.22f).Mirrored(FORWARD).Painted(BLUE).Glossy();
    const Shape buffers = Torus(0.2f, 0.09f, 12, 6).At(1.05f, 0.13f, 0).Mirrored().Painted(INK);
    return cheeks + buffers + Slab({2.66f, 0.06f, 1.2f}, 0.55f, 0.02f).At(0, 0, 0.08f).Painted(WHITE) +
           Dynamo().At(0, 0.25f, 0.5f);
}

}  // namespace

void BuildSeesaw(const Rig& rig) {
    rig.generator.minimumRequireHuman = 2;
    rig.generator.maxLoopTime = 2 * PI;
    const Part fulcrum = rig.Piece(rig.root, "fulcrum", Fulcrum).At(0, 0, 0.15f);
    const Part beam = rig.Moving(rig.Piece(fulcrum, "beam", Beam).At(UP * FULCRUM_HEIGHT));
    beam.GetTransform().SetLocalRotation(GeneratorFunc_Seesaw::SEESAW_INITLOCALROTATE);
    // The first to sit down takes the end that is on the ground.
    for (const float side : {1.f, -1.f}) rig.Seat(beam).At(side * RIDER_DISTANCE, BEAM_TOP, 0).Turned(0, -90 * side, 0);
}

}  // namespace stickworks::Generators
