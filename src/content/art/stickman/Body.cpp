#include "content/art/stickman/Body.h"

#include "content/art/Solids.h"
#include "content/art/stickman/Pose.h"
#include "content/art/stickman/Skeleton.h"

namespace stickworks {
namespace {

using namespace Skeleton;

/// The copies of him, from the finest to the coarsest.
enum class Copy { Full, Small, Tiny, Crowd, Shadow };

/// How finely he is made. A hundred of him crowd the tray, where a finer copy than the screen can show costs time
/// for nothing.
struct Detail {
    Copy copy;
    int headSides;
    int headSteps;
    int torsoSides;
    int limbSides;
    int footSides;
    TraitDetail traits;
};

constexpr Detail FULL{
    .copy = Copy::Full, .headSides = 14, .headSteps = 7, .torsoSides = 8, .limbSides = 6, .footSides = 6, .traits = {}};
/// He is about a unit tall. Where he is less than this many pixels tall, the coarser copy differs from him by less
/// than a pixel.
constexpr float SMALL_BELOW_PIXELS = 80;
constexpr Detail SMALL{.copy = Copy::Small,
                       .headSides = 8,
                       .headSteps = 4,
                       .torsoSides = 6,
                       .limbSides = 5,
                       .footSides = 4,
                       .traits = {.sides = 0.75f}};
/// As on the tray, where his limbs are a few pixels thick. His head keeps its sides: fewer would show on its outline.
constexpr float TINY_BELOW_PIXELS = 72;
constexpr Detail TINY{.copy = Copy::Tiny,
                      .headSides = 8,
                      .headSteps = 4,
                      .torsoSides = 6,
                      .limbSides = 4,
                      .footSides = 4,
                      .traits = {.sides = 0.75f}};
/// As on the tray and the machines of the narrowest screen, some sixty pixels to a unit: a limb is then a few pixels
/// thick, and three sides to it cannot be told from four.
constexpr float CROWD_BELOW_PIXELS = 66;
constexpr Detail CROWD{.copy = Copy::Crowd,
                       .headSides = 8,
                       .headSteps = 4,
                       .torsoSides = 6,
                       .limbSides = 3,
                       .footSides = 3,
                       .traits = {.sides = 0.5f}};
/// The shadow map is filtered over more than a pixel, and shows only his outline.
constexpr Detail SHADOW{.copy = Copy::Shadow,
                        .headSides = 5,
                        .headSteps = 3,
                        .torsoSides = 4,
                        .limbSides = 3,
                        .footSides = 3,
                        .traits = {.sides = 0.5f, .outlineOnly = true}};

/// A point of an outline, and the coarsest copy that keeps it.
struct Step {
    Vector2 point;
    Copy coarsest = Copy::Shadow;
};

Outline OutlineOf(std::initializer_list<Step> steps, const Detail& detail) {
    Outline outline;
    for (const Step& step : steps) {
        if (detail.copy <= step.coarsest) outline.push_back(step.point);
    }
    return outline;
}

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

Shape Head(const Detail& detail) {
    return Lathe(Arc({}, HEAD_RADIUS, -67.5f, 90, detail.headSteps), detail.headSides)
        .With([](Vertex& vertex) { vertex.normal = glm::normalize(vertex.position); })
        .At(HEAD_CENTER)
        .OnBone(HEAD);
}

Shape Torso(const Detail& detail) {
    const Outline profile = OutlineOf({{{0, 0.315f}},
                                       {{0.085f, 0.34f}},
                                       {{0.122f, 0.42f}},
                                       {{0.118f, 0.6f}, Copy::Full},
                                       {{0.095f, 0.675f}},
                                       {{0.04f, 0.73f}}},
                                      detail);
    return Jointed(Lathe(profile, detail.torsoSides).Scaled({1, 1, 0.84f}), CHEST, 0.1f);
}

Shape Arm(const Side& side, const Detail& detail) {
    const Outline profile = OutlineOf({{{0, 0.292f}},
                                       {{0.04f, 0.308f}, Copy::Small},
                                       {{0.055f, 0.35f}},
                                       {{0.043f, 0.44f}, Copy::Full},
                                       {{0.045f, 0.495f}},
                                       {{0.046f, 0.55f}, Copy::Full},
                                       {{0.048f, 0.645f}, Copy::Small},
                                       {{0.02f, 0.685f}}},
                                      detail);
    return Jointed(Lathe(profile, detail.limbSides).At(BONES[side.arm].pivot.x, 0, 0), side.forearm, 0.05f);
}

Shape Leg(const Side& side, const Detail& detail) {
    const Outline profile = OutlineOf({{{0.044f, 0.04f}},
                                       {{0.05f, 0.165f}, Copy::Full},
                                       {{0.054f, 0.22f}},
                                       {{0.056f, 0.275f}, Copy::Full},
                                       {{0.06f, 0.41f}}},
                                      detail);
    const Shape foot =
        Sphere(0.058f, detail.footSides).Turned(90, 0, 0).Scaled({1.05f, 1, 1.5f}).At(0, ANKLE_HEIGHT, 0.025f);
    return (Jointed(Lathe(profile, detail.limbSides), side.shin, 0.05f) + foot.OnBone(side.foot))
        .At(BONES[side.thigh].pivot.x, 0, 0);
}

/// His face is painted on his head alone: its triangles come last, as the ones with markings.
MeshRef BodyMesh(const Detail& detail, std::span<const Trait> traits, std::vector<LowDetail> lowDetails = {}) {
    Shape man = Torso(detail);
    for (const Side& side : SIDES) man += Arm(side, detail) + Leg(side, detail);
    // A sharp highlight would show the few faces of a limb.
    man = man.Glossy(0.3f);
    for (const Trait& trait : traits) man += trait.model(detail.traits);
    const std::size_t headFrom = man.indices.size();
    man += Head(detail).Glossy(0.55f);
    return std::make_shared<const Mesh>(std::move(man.vertices), std::move(man.indices), std::move(lowDetails),
                                        headFrom);
}

}  // namespace

MeshRef StickManMesh(std::span<const Trait> traits) {
    std::vector<LowDetail> lowDetails{{BodyMesh(SMALL, traits), SMALL_BELOW_PIXELS},
                                      {BodyMesh(TINY, traits), TINY_BELOW_PIXELS},
                                      {BodyMesh(CROWD, traits), CROWD_BELOW_PIXELS},
                                      {BodyMesh(SHADOW, traits)}};
    return BodyMesh(FULL, traits, std::move(lowDetails));
}

}  // namespace stickworks
