/*
 * Holds the helpers that place a generator's parts and enter them in its record, and the shapes
 * that several machines share. Piece, Seat and Moving each append a pointer to a list of their
 * own, so calls must come in seat order for an index to mean the same seat.
 */
#include "content/stage/generators/Rig.h"

namespace stickworks::Generators {

Part Rig::Bay(int seat, const Lineup& lineup) const {
    // Seat 0 is at the +x end: three seats stand at 1, 0 and -1 times the spacing, two at 0.5 and
    // -0.5. The 2.f matters, as whole-number division would put two at 0 and -1.
    const float x = lineup.spacing * ((seats - 1) / 2.f - seat);
    const float z = lineup.z + (seat % 2 == 0 ? lineup.stagger : -lineup.stagger);
    return root.Child("bay").At(x, 0, z).Turned(0, lineup.yaw, 0);
}

Part Rig::Piece(Part parent, const std::string& name, const std::function<Shape()>& model) const {
    const Part piece = parent.Child(name, SharedMesh("generator." + name, model));
    generator.renderers.push_back(&piece.GetRenderer());
    return piece;
}

Part Rig::Seat(Part parent) const {
    const Part seat = parent.Child("seat");
    generator.humanWorkPoints.push_back(&seat.GetTransform());
    return seat;
}

Part Rig::Moving(Part part) const {
    generator.animationObjects.push_back(&part.GetTransform());
    return part;
}

const WorkerComponent* Occupant(const PowerGeneratorComponent& generator, int seat) {
    // A generator has no list of workers until its entity is spawned.
    return generator.workers.empty() ? nullptr : generator.workers[seat];
}

Shape Drum(float radius, float width, const Color& color, int sides) {
    // Thin drums keep sharp edges: a radius of 0.2 and a width of 0.36 give a bevel of 0.04, a
    // radius of 0.11 gives none.
    const float bevel = radius > 0.15f ? std::min(radius, width) * 0.2f : 0;
    return Cylinder(radius, width, bevel, sides).At(0, -width / 2, 0).Turned(0, 0, 90).Painted(color).Glossy();
}

Shape Bolt() {
    return Extrude({{-0.14f, 0.5f}, {0.3f, -0.08f}, {0.04f, -0.08f}, {0.14f, -0.5f}, {-0.3f, 0.12f}, {-0.04f, 0.12f}},
                   0.1f);
}

Shape Dynamo() {
    return Drum(0.2f, 0.36f, COIN, 12) + Drum(0.11f, 0.44f, INK, 8) +
           Bolt().Scaled(0.26f).At(0, 0, 0.195f).Turned(-60, 0, 0).Painted(INK);
}

Shape FootMat(const Color& color) {
    return Cylinder(0.3f, MAT_HEIGHT, 0, 16).Painted(color) +
           Disc(0.23f, 16).At(UP * (MAT_HEIGHT + 0.004f)).Painted(WHITE);
}

}  // namespace stickworks::Generators
