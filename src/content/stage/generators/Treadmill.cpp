/*
 * Builds treadmills whose belts seem to run while someone runs on them. The stripes are a separate
 * piece on each machine, and a Tread script slides them by the pace of the worker on the same seat
 * index. They need no entry through Rig::Moving, since the script moves its own part.
 */
#include "content/stage/generators/Rig.h"
#include "engine/scene/Script.h"
#include "game/components/HumanComponents.h"

namespace stickworks::Generators {
namespace {

constexpr float TREAD_TOP = 0.24f;
constexpr float TREAD_STEP = 0.26f;

/// Slides the stripes of the belt back under the runner. They jump forward by one stripe, under the hoods at its ends.
class Tread : public Script {
public:
    Tread(const PowerGeneratorComponent& generator, int seat) : generator(generator), seat(seat) {}

protected:
    void OnFrame(float deltaTime) override {
        const WorkerComponent* runner = Occupant(generator, seat);
        // On a free seat, or in any state but Run, the stripes stay where they are and go on from
        // there later.
        if (!runner || runner->state != WorkerComponent::State::Run) return;
        // At 60 frames a second the highest pace moves a stripe by 0.05 a frame, well under half
        // of the 0.26 between stripes.
        const float pace = std::min(runner->speed * runner->baseAnimationSpeed * generator.animationSpeed, MAX_PACE);
        // Keeps what is left over: from 0.25, a step of 0.05 gives 0.30 and wraps to 0.04, so the
        // pace stays even.
        offset = std::fmod(offset + pace * deltaTime, TREAD_STEP);
        GetTransform().SetLocalPosition(FORWARD * -offset);
    }

private:
    /// Any faster, and the stripes would seem to run forward.
    static constexpr float MAX_PACE = 3;

    const PowerGeneratorComponent& generator;
    int seat;
    float offset = 0;
};

Shape TreadStripes() {
    // The stripes' place is part of the mesh, because Tread overwrites the position of their part.
    // Their middles reach from 0.62 to -0.42, and a full slide takes the last to -0.68, so the
    // jump happens under the front hood and the dynamo.
    return Plane({0.42f, 0.07f}).InRow(5, FORWARD * TREAD_STEP).At(0, TREAD_TOP + 0.006f, 0.1f).Painted(STEEL);
}

Shape TreadmillBody() {
    const Shape deck = Slab({0.66f, TREAD_TOP - 0.02f, 1.6f}, 0.14f, 0.05f).Painted(WHITE) +
                       Box({0.46f, 0.04f, 1.3f}).At(0, TREAD_TOP - 0.02f, 0).Painted(INK);
    const Shape hoods = RoundedBox({0.68f, 0.3f, 0.34f}, 0.11f).At(0, 0.19f, 0.7f).Painted(TEAL).Glossy() +
                        Dynamo().Scaled({1.5f, 0.85f, 0.85f}).At(0, 0.19f, -0.72f);
    const Shape rail =
        Sweep(Rounded({{0.28f, 0.25f, 0.72f}, {0.28f, 0.72f, 0.62f}, {0.3f, 0.68f, 0.22f}}, 0.12f, 2), 0.042f);
    const Shape console = RoundedBox({0.62f, 0.1f, 0.3f}, 0.045f, 1).Painted(TEAL).Glossy() +
                          Plane({0.44f, 0.19f}).At(0, 0.053f, 0).Painted(INK) +
                          Box({0.08f, 0.01f, 0.12f}).InRow(3, RIGHT * 0.12f).At(0, 0.056f, 0).Painted(CHARGE).Glowing();
    return deck + hoods + rail.Mirrored().Painted(RED).Glossy() + console.Turned(-14, 0, 0).At(0, 0.78f, 0.66f);
}

}  // namespace

void BuildTreadmills(const Rig& rig) {
    constexpr Lineup LINEUPS[] = {{-75, 0, 0.2f}, {-70, 0.95f, 0.05f, 0.42f}, {-25, 0.77f, 0.08f}};
    for (int i = 0; i < rig.seats; ++i) {
        const Part treadmill = rig.Piece(rig.Bay(i, LINEUPS[rig.seats - 1]), "treadmill", TreadmillBody);
        rig.Seat(treadmill).At(0, TREAD_TOP, -0.14f);
        rig.Piece(treadmill, "tread", TreadStripes).WithoutShadow().Add<Tread>(rig.generator, i);
    }
}

}  // namespace stickworks::Generators
