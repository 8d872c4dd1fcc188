#include "content/art/stickman/Body.h"

#include "content/art/Solids.h"
#include "content/art/stickman/Pose.h"
#include "content/art/stickman/Skeleton.h"

namespace stickworks {
namespace {

using namespace Skeleton;

constexpr int LIMB_SIDES = 6;

/// Shares a shape between two bones that meet at the pivot of the child, bending over a width either side of it.
Shape Jointed(const Shape& shape, Bone child, float width) {
    const Bone parent = BONES[child].parent;
    const float pivot = BONES[child].pivot.y;
    const float toChild = glm::sign(pivot - BONES[parent].pivot.y) * width;
    return shape.With([=](Vertex& vertex) {
        vertex.bones = {parent, child};
        vertex.boneBlend = Ramp(vertex.position.y, pivot - toChild, pivot + toChild);
    });
}

Shape Head() {
    constexpr int SIDES = 14;
    return Lathe(Arc({}, HEAD_RADIUS, -67.5f, 90, 7), SIDES)
        .With([](Vertex& vertex) { vertex.normal = glm::normalize(vertex.position); })
        .At(HEAD_CENTER)
        .OnBone(HEAD);
}

Shape Torso() {
    const Outline profile{{0, 0.315f},    {0.085f, 0.34f},  {0.122f, 0.42f},
                          {0.118f, 0.6f}, {0.095f, 0.675f}, {0.04f, 0.73f}};
    return Jointed(Lathe(profile, 8).Scaled({1, 1, 0.84f}), CHEST, 0.1f);
}

Shape Arm(const Side& side) {
    const Outline profile{{0, 0.292f},      {0.04f, 0.308f}, {0.055f, 0.35f},  {0.043f, 0.44f},
                          {0.045f, 0.495f}, {0.046f, 0.55f}, {0.048f, 0.645f}, {0.02f, 0.685f}};
    return Jointed(Lathe(profile, LIMB_SIDES).At(BONES[side.arm].pivot.x, 0, 0), side.forearm, 0.05f);
}

Shape Leg(const Side& side) {
    const Outline profile{{0.044f, 0.04f}, {0.05f, 0.165f}, {0.054f, 0.22f}, {0.056f, 0.275f}, {0.06f, 0.41f}};
    const Shape foot = Sphere(0.058f, LIMB_SIDES).Turned(90, 0, 0).Scaled({1.05f, 1, 1.5f}).At(0, ANKLE_HEIGHT, 0.025f);
    return (Jointed(Lathe(profile, LIMB_SIDES), side.shin, 0.05f) + foot.OnBone(side.foot))
        .At(BONES[side.thigh].pivot.x, 0, 0);
}

}  // namespace

Shape StickManBody() {
    Shape body = Torso();
    for (const Side& side : SIDES) body += Arm(side) + Leg(side);
    // A sharp highlight would show the few faces of a limb.
    return Head().Glossy(0.55f) + body.Glossy(0.3f);
}

}  // namespace stickworks
