#include "content/stage/Props.h"

#include "content/art/Palette.h"

namespace stickworks::Props {
namespace {

using namespace Palette;

constexpr Color BARK = Rgb(0xA56B42);
constexpr Color CUT_WOOD = Rgb(0xF2CF94);
constexpr Color STEM = Rgb(0x4DB25A);

/// Cool underneath and warm on top, whatever tint it takes.
Shape Leafy(const Shape& leaves) {
    return leaves.Shaded(Rgb(0xB4C8D4), Rgb(0xFFFFEC)).Glossy(0.1f).Glowing(0.22f);
}

/// A ball without the underside, which the camera never sees.
Shape Crown(float radius, int sides) {
    return Lathe(Arc({}, radius, -50, 90, sides / 2), sides);
}

Shape Trunk(float height) {
    return Lathe({{0.24f, 0}, {0.15f, 0.22f}, {0.12f, height}}, 7).Painted(BARK).Untinted();
}

Shape Log(float radius, float length) {
    return Lathe({{radius, 0}, {radius, length}, {0, length}}, 8).Painted(BARK) +
           Disc(radius * 0.8f, 8).At(0, length + 0.01f, 0).Painted(CUT_WOOD);
}

}  // namespace

Shape Tree() {
    return Trunk(1.2f) + Leafy(Crown(0.76f, 13).At(0, 1.85f, 0) + Crown(0.54f, 10).At(0.48f, 1.35f, 0.14f) +
                               Crown(0.5f, 10).At(-0.48f, 1.4f, 0.2f));
}

Shape FruitTree() {
    constexpr float CROWN = 0.88f;
    Shape fruit;
    for (const Vector2& angles : {Vector2(-20, -35), {-12, 25}, {-48, 5}, {-50, 75}, {-72, -70}, {-25, -80}}) {
        fruit += Dome(0.11f, 6).Turned(90, 0, 0).At(FORWARD * (CROWN - 0.02f)).Turned(angles.x, angles.y, 0);
    }
    return Trunk(1.1f) + (Leafy(Crown(CROWN, 15)) + fruit.Painted(RED).Glossy().Untinted()).At(0, 1.65f, 0);
}

Shape Pine() {
    const Shape tier = Lathe({{0.8f, 0.05f}, {0.84f, 0.2f}, {0, 1.32f}}, 11);
    return Trunk(0.7f) +
           Leafy(tier.At(0, 0.5f, 0) + tier.Scaled(0.8f).At(0, 1.15f, 0) + tier.Scaled(0.6f).At(0, 1.8f, 0));
}

Shape Bush() {
    const auto clump = [](float radius) { return Lathe(Arc(UP * radius * 0.45f, radius, -30, 90, 3), 9); };
    return Leafy(clump(0.46f) + clump(0.33f).At(0.42f, 0, 0.12f) + clump(0.3f).At(-0.4f, 0, 0.16f));
}

Shape Tuft() {
    const Shape blade = Lathe({{0.045f, 0}, {0, 0.26f}}, 3);
    return (blade + blade.Scaled(0.8f).Turned(0, 0, -28).At(0.04f, -0.01f, 0).Mirrored()).Shaded(STEM, Rgb(0x8EDB66));
}

Shape Flower(const Color& petals) {
    const Shape head = Decal(Gear(5, 0.12f, 0.06f)).Painted(petals) +
                       Disc(0.042f, 5).At(0, 0.01f, 0).Painted(petals == YELLOW ? ORANGE : COIN);
    return Lathe({{0.025f, 0}, {0, 0.2f}}, 3).Painted(STEM) + head.Turned(25, 0, 0).At(0, 0.2f, 0);
}

Shape Mushroom() {
    const Shape spots = Disc(0.035f, 5).At(0, 0.172f, 0).Turned(45, 20, 0).Around(4).Painted(WHITE);
    return Lathe({{0.07f, 0}, {0.05f, 0.16f}}, 6).Painted(WHITE) +
           (Dome(0.17f, 9).Painted(RED).Glossy() + spots).Scaled({1, 0.75f, 1}).At(0, 0.15f, 0);
}

Shape Rock(float size) {
    const Shape lump = Lathe({{0.46f, 0}, {0.52f, 0.2f}, {0.34f, 0.5f}, {0, 0.58f}}, 6).With([](Vertex& vertex) {
        vertex.position.x = vertex.position.x * 1.15f + vertex.position.y * 0.2f;
    });
    return lump.Faceted().Shaded(Rgb(0xA3ADC6), Rgb(0xD9DFEC)).Scaled(size);
}

Shape Stump() {
    return Log(0.27f, 0.32f) + Lathe({{0.38f, 0}, {0.26f, 0.14f}}, 8).Painted(BARK);
}

Shape LogPile() {
    const Shape log = Log(0.17f, 0.9f).Turned(90, 0, 0).At(0, 0.16f, -0.45f);
    return log.InRow(3, RIGHT * 0.34f) + log.InRow(2, RIGHT * 0.34f).At(0, 0.28f, 0) + log.At(0, 0.56f, 0);
}

Shape HayBale() {
    const Shape bale =
        Cylinder(0.38f, 0.7f, 0.07f, 12).Painted(Rgb(0xF6CF5B)) +
        Lathe({{0.39f, -0.025f}, {0.39f, 0.025f}}, 12).InRow(2, UP * 0.3f).At(0, 0.35f, 0).Painted(BARK) +
        Torus(0.17f, 0.025f, 10, 3).At(0, 0.7f, 0).Painted(Rgb(0xDDA93A));
    return bale.Turned(90, 0, 0).At(0, 0.36f, -0.35f);
}

Shape Crate() {
    constexpr float SIZE = 0.5f;
    const Shape batten = Box({SIZE + 0.03f, 0.08f, SIZE + 0.03f}).At(0, SIZE / 2 - 0.03f, 0).Mirrored(UP);
    const Shape corner = Box({0.09f, SIZE, 0.09f}).At(SIZE / 2 - 0.025f, 0, SIZE / 2 - 0.025f).Around(4);
    const Shape lid = Plane({0.1f, SIZE - 0.1f}).InRow(3, RIGHT * 0.13f).At(0, SIZE / 2 + 0.02f, 0);
    return ((Box(ONE * SIZE) + lid).Painted(Rgb(0xEDBB7C)) + (batten + corner).Painted(WOOD)).At(0, SIZE / 2, 0);
}

Shape Barrel(const Color& color) {
    const Shape hoop = Lathe({{0.25f, -0.025f}, {0.25f, 0.025f}}, 12).InRow(2, UP * 0.24f).At(0, 0.3f, 0);
    return (Cylinder(0.24f, 0.6f, 0.03f, 12).Painted(color) + hoop.Painted(WHITE) +
            Disc(0.18f, 12).At(0, 0.61f, 0).Painted(Darker(color, 0.25f)))
        .Glossy();
}

Shape Fence(const Vector2& from, const Vector2& to) {
    const float length = glm::distance(from, to);
    const int gaps = static_cast<int>(length / 0.36f);
    const Shape picket = Extrude({{-0.09f, 0}, {0.09f, 0}, {0.09f, 0.56f}, {0, 0.68f}, {-0.09f, 0.56f}}, 0.05f);
    const Shape rails = Box({length, 0.08f, 0.04f}).InRow(2, UP * 0.26f).At(0, 0.32f, -0.04f);
    const Vector2 middle = (from + to) / 2.f;
    return (picket.InRow(gaps + 1, RIGHT * length / static_cast<float>(gaps)) + rails)
        .Painted(WHITE)
        .Glowing(0.35f)
        .Turned(0, glm::degrees(std::atan2(from.y - to.y, to.x - from.x)), 0)
        .At(middle.x, 0, middle.y);
}

Shape Bunting(const Vector3& from, const Vector3& to) {
    constexpr std::array COLORS{RED, YELLOW, BLUE, PINK, WHITE};
    const int flags = static_cast<int>(glm::distance(from, to) / 0.36f);
    const Shape pennant = Extrude({{-0.13f, 0}, {0, -0.3f}, {0.13f, 0}}, 0.01f).Turned(-25, 0, 0);

    Shape bunting;
    std::vector<Vector3> string{from};
    for (int i = 1; i <= flags; ++i) {
        string.push_back(QuadraticBezier(from, (from + to) / 2.f - UP * 0.6f, to, i / (flags + 1.f)));
        bunting += pennant.At(string.back()).Painted(COLORS[i % COLORS.size()]);
    }
    string.push_back(to);
    return bunting + Sweep(string, 0.014f, 3).Painted(SLATE);
}

}  // namespace stickworks::Props
