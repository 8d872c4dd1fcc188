/*
 * For each working human, the grip is put in his left hand and the crank is turned by the angle
 * between its resting arm and the line to that grip. A seat without one keeps its last angle.
 * BeltCrank is a light view of a seat's four parts, made anew for each use.
 */
#include "production/generators/GeneratorFunc_ConveyorHandle.h"

#include "production/generators/Driving.h"

namespace stickworks {
namespace {

struct BeltCrank {
    BeltCrank(const PowerGeneratorComponent& generator, int seat) : parts(&generator.animationObjects[4 * seat]) {}

    Transform& Crank() const { return *parts[0]; }
    Transform& RestTip() const { return *parts[1]; }
    Transform& Pivot() const { return *parts[2]; }
    Transform& Grip() const { return *parts[3]; }

    // Sets a world rotation, taking only the heading from the pivot's parent, so the crank suits a
    // module facing any way. 30 degrees forward gives -60 about x.
    void TurnTo(float degrees) const {
        Crank().SetRotation(Euler(degrees - 90, EulerAngles(Pivot().Parent()->Rotation()).y, 0));
    }

    // Points into the generator's animationObjects, so it must not be kept while that list
    // changes.
    Transform* const* parts;
};

}  // namespace

void GeneratorFunc_ConveyorHandle::SetupGenerator(PowerGeneratorComponent& generator) const {
    for (int seat = 0; seat < CountOf(generator.workers); ++seat) BeltCrank(generator, seat).TurnTo(0);
}

void GeneratorFunc_ConveyorHandle::PlayWorkAnimation(PowerGeneratorComponent& generator, float, GameEvent&) const {
    for (int seat = 0; seat < CountOf(generator.workers); ++seat) {
        const WorkerComponent* human = WorkingHuman(generator, seat);
        if (!human) continue;
        const BeltCrank crank(generator, seat);
        const Vector3 restDirection = crank.RestTip().LocalPosition() - crank.Pivot().LocalPosition();
        crank.TurnTo(FollowHand(crank.Grip(), *human->rigPoints.handLeft, crank.Pivot(), restDirection));
    }
}

}  // namespace stickworks
