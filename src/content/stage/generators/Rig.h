#pragma once

#include "content/art/Parts.h"
#include "content/art/stickman/WorkPoses.h"
#include "game/components/MachineComponents.h"

// What the models of all generator kinds are put together with.
namespace stickworks::Generators {

using namespace Palette;
using namespace WorkPoses;

/// How the machines of a generator's seats stand across its plate.
struct Lineup {
    float yaw = 0;
    /// From one to the next, along x.
    float spacing = 0;
    /// Of the row's middle. The first stands `stagger` before that, the second as far behind, and so on.
    float z = 0;
    float stagger = 0;
};

/// A generator that is being built. Whatever is made through it is entered in the generator's record, in that order.
struct Rig {
    Part root;
    PowerGeneratorComponent& generator;
    int seats;

    /// The place of one seat's machine.
    Part Bay(int seat, const Lineup& lineup) const;
    /// A part that lights up when a human may be dropped here. All parts of one name share their mesh.
    Part Piece(Part parent, const std::string& name, const std::function<Shape()>& model) const;
    /// The point that the next seat's human takes, facing its +z.
    Part Seat(Part parent) const;
    /// The next of the parts that the kind's behaviour moves.
    Part Moving(Part part) const;
};

/// A glossy cylinder with soft edges, centred on the origin, with its axis along x.
Shape Drum(float radius, float width, const Color& color, int sides = 14);
/// A lightning bolt of height 1, in the xy plane.
Shape Bolt();
/// The yellow drum that marks where a machine makes its power. Its axis is x, and it is 0.4 across.
Shape Dynamo();
/// A round mat for a human to stand on.
Shape FootMat(const Color& color);
inline constexpr float MAT_HEIGHT = 0.06f;

/// The human on a seat, for a part that moves with him by itself. Null while it is free.
const WorkerComponent* Occupant(const PowerGeneratorComponent& generator, int seat);

void BuildBicycles(const Rig& rig);
void BuildTreadmills(const Rig& rig);
void BuildPumps(const Rig& rig);
void BuildHamsterWheels(const Rig& rig);
void BuildSeesaw(const Rig& rig);
void BuildFurnace(const Rig& rig);
void BuildSwings(const Rig& rig);
void BuildHandCranks(const Rig& rig);
void BuildWindmill(const Rig& rig);
void BuildBeltHandles(const Rig& rig);

}  // namespace stickworks::Generators
