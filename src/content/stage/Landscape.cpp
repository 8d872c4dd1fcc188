/*
 * Collects scenery and turns it into scene parts. Put, Lay and Meadow only add to three combined
 * shapes, which become visible parts when Finish is called, while Grow and Butterfly create their
 * parts at once. Dress keeps the order: it makes one Landscape, runs the scenes on it and finishes
 * it last. Random choices are drawn in the order of the calls, so a new call can change what later
 * ones get.
 */
#include "content/stage/Landscape.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Script.h"

namespace stickworks {
namespace {

using namespace Palette;

constexpr std::array GREENS{Rgb(0x4CCB6A), Rgb(0x63D45F), Rgb(0x38BC74)};
constexpr std::array PETALS{WHITE, YELLOW, PINK, WHITE, Rgb(0xB796FF)};

/// In the order of Landscape::Plant.
constexpr std::array PLANT_MODELS{Props::Tree, Props::FruitTree, Props::Pine, Props::Bush};

Vector3 OnGround(const Vector2& point) {
    return {point.x, 0, point.y};
}

/// `sway` is how far the wind bends it, for each unit of height.
MaterialRef InTheWind(float sway) {
    // The sway is part of the name, so that plants at 0.03 and grass at 0.14 do not end up sharing
    // one material.
    return SharedMaterial(fmt::format("foliage{}", sway), {.shader = "Foliage", .properties = {{"_Sway", sway}}});
}

/// Flies its object round a wavy figure of eight, and beats its wings by squeezing it.
class Flutter : public Script {
public:
    explicit Flutter(float age) : age(age) {}

protected:
    void OnFrame(float deltaTime) override {
        age += deltaTime;
        Transform& transform = GetTransform();
        transform.SetLocalPosition(PathAt(age) + UP * 0.06f * std::sin(age * 7));
        transform.SetLocalRotation(LookRotation(PathAt(age + 0.1f) - PathAt(age)));
        // Runs from 0.2 to 1. The height goes the other way, from 1.8 down to 0.2, so narrow wings
        // look raised and wide ones flat.
        const float spread = 0.6f + 0.4f * std::sin(age * 20);
        transform.SetLocalScale({spread, 2.2f - 2 * spread, 1});
    }

private:
    // z swings twice for each swing of x, which draws the eight. A round takes 2 pi / 0.55, about
    // 11.4 seconds, so starting ages from 0 to 12 spread butterflies over all of it.
    static Vector3 PathAt(float time) { return {std::sin(time * 0.55f), 0.8f, 0.6f * std::sin(time * 1.1f)}; }

    float age;
};

// The wings carry no paint, since their colour comes from the part's colour property; the body is
// kept out of that tint.
Shape ButterflyShape() {
    const Shape wing = Disc(0.085f, 7).At(0.09f, 0, 0.05f) + Disc(0.06f, 6).At(0.07f, 0.002f, -0.06f);
    return wing.Turned(0, 0, 20).Mirrored().Glowing(0.5f) + Box({0.03f, 0.02f, 0.16f}).Painted(INK).Untinted();
}

}  // namespace

void Landscape::Put(const Shape& prop, const Vector2& at, float yaw) {
    props += prop.Turned(0, yaw, 0).At(OnGround(at));
}

void Landscape::Lay(const Shape& prop, const Vector2& at) {
    flats += prop.At(OnGround(at));
}

void Landscape::Grow(Plant plant, const Vector2& at, float size) {
    Grow(plant, at, size, chance.Pick(GREENS));
}

void Landscape::Grow(Plant plant, const Vector2& at, float size, const Color& leaves) {
    const int kind = static_cast<int>(plant);
    // One mesh serves all plants of a kind; size, turn and leaf colour are set on the part. `kind`
    // also indexes PLANT_MODELS, so both orders must match.
    const Part part =
        root.Child("plant", SharedMesh(fmt::format("plant{}", kind), PLANT_MODELS[kind]), InTheWind(0.03f));
    part.At(OnGround(at)).Turned(0, chance.Range(-35, 35), 0).Scaled(size);
    part.GetRenderer().properties.Set(COLOR_PROPERTY, leaves);
}

void Landscape::Meadow(const Rect& patch, int clumps) {
    const Shape tuft = Props::Tuft();
    // Every clump gets a tuft, every second one a flower, and every fourth a smaller second flower
    // of the same colour: 12 clumps give 12 tufts and 9 flowers.
    for (int i = 0; i < clumps; ++i) {
        const Vector3 at = chance.InBox(OnGround(patch.min), OnGround(patch.max));
        growth += tuft.Scaled(chance.Range(0.8f, 1.3f)).Turned(0, chance.Range(-30, 30), 0).At(at);
        if (i % 2 == 1) continue;
        const Shape flower = Props::Flower(chance.Pick(PETALS));
        growth += flower.At(at + Vector3(0.2f, 0, 0.1f));
        if (i % 4 == 0) growth += flower.Scaled(0.8f).At(at + Vector3(-0.1f, 0, 0.26f));
    }
}

void Landscape::Butterfly(const Vector2& at, const Color& color) {
    // Flutter overwrites the local position in each frame, so the place is held by a parent that
    // stays put.
    const Part butterfly =
        root.Child("haunt").At(OnGround(at)).Child("butterfly", SharedMesh("butterfly", ButterflyShape));
    butterfly.WithoutShadow().GetRenderer().properties.Set(COLOR_PROPERTY, color);
    butterfly.Add<Flutter>(chance.Range(0, 12));
}

void Landscape::Finish() const {
    if (!props.vertices.empty()) root.Child("props", props);
    if (!flats.vertices.empty()) root.Child("flats", flats).WithoutShadow();
    if (!growth.vertices.empty()) root.Child("growth", growth, InTheWind(0.14f)).WithoutShadow();
}

void Dress(Part root, std::initializer_list<void (*)(Landscape&)> scenes) {
    Landscape land(root);
    for (const auto scene : scenes) scene(land);
    land.Finish();
}

void AddChimneySmoke(Part part) {
    // At 2.2 puffs a second, each living 2.4 to 3 seconds, about six are in the air at once. They
    // swell until 55% of their life and then shrink to nothing, so none vanishes abruptly.
    part.Turned(0, 0, 55).Add<ParticleSystem>(ParticleSettings{
        .rate = 2.2f,
        .loop = true,
        .coneAngle = 12,
        .lifetime = {2.4f, 3},
        .speed = 0.55f,
        .size = {0.8f, 1.15f},
        .sizeOverLife = Curve::Lines({{0, 0.35f}, {0.55f, 1}, {1, 0}}),
        .mesh = SharedMesh("chimneyPuff", [] { return Sphere(0.24f, 10).Glowing(0.45f); }),
    });
}

}  // namespace stickworks
