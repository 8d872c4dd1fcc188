/*
 * Builds the traits a stick-man can wear and lists the looks that combine them with a colour and a
 * finish. A trait pairs a function, which models it at a given detail and binds it to a bone, with
 * an SVG drawing of the same thing for Icon.cpp. The two are separate, so a change to a trait's
 * shape or colour has to be made in both.
 */
#include "content/art/stickman/Looks.h"

#include <algorithm>
#include <cmath>

#include "content/art/Palette.h"
#include "content/art/Solids.h"
#include "content/art/stickman/Skeleton.h"

namespace stickworks {
namespace {

using namespace Palette;
using namespace Skeleton;

/// Stands a shape on the scalp, so many degrees to the right of the crown.
Shape OnScalp(const Shape& shape, float degrees) {
    // The order matters: the shape is lifted to the scalp, then turned while the head's centre is
    // still the origin, and only then moved to the head. It starts 0.015 below the surface so that
    // no gap shows under a flat base.
    return shape.At(0, HEAD_RADIUS - 0.015f, 0).Turned(0, 0, -degrees).At(HEAD_CENTER).OnBone(HEAD);
}

// For parts that keep their colour on whatever skin he has. The stalks of the antennae and the
// outer ears go without it and take his tint.
Shape InOwnPaint(const Shape& shape, const Color& color) {
    return shape.Painted(color).Untinted();
}

/// So many faces round a curve that has `finest` on his finest copy, and never fewer than `fewest`.
int Sides(int finest, const TraitDetail& detail, int fewest = 4) {
    // At half the sides, 8 become 4, while 6 would become 3 and are held at 4.
    return std::max(fewest, static_cast<int>(std::lround(finest * detail.sides)));
}

Shape Antennae(const TraitDetail& detail) {
    // The bulb reaches down to 0.112 and so swallows the open end of the stalk at 0.14.
    const Shape bulb = InOwnPaint(Sphere(0.048f, Sides(6, detail)), PINK).Glowing(0.5f).At(0, 0.16f, 0);
    return OnScalp(Lathe({{0.022f, 0}, {0.013f, 0.14f}}, Sides(4, detail, 3)) + bulb, 42).Mirrored();
}

Shape Ears(const TraitDetail& detail) {
    Shape ear = Sphere(0.088f, Sides(8, detail)).Scaled({1, 1, 0.5f});
    if (!detail.outlineOnly) {
        // The pink lies within the ear's silhouette, so a copy that only needs the outline can
        // spare it.
        ear +=
            InOwnPaint(Disc(0.05f, Sides(8, detail, 5)), Lighter(PINK, 0.45f)).Turned(90, 0, 0).At(0, 0.005f, 0.042f);
    }
    return OnScalp(ear.At(0, 0.045f, 0), 52).Mirrored();
}

Shape Horns(const TraitDetail& detail) {
    const Outline profile{{0.058f, 0}, {0.047f, 0.07f}, {0.028f, 0.13f}, {0, 0.19f}};
    // Bends the horn back up toward the crown: not at all at its base, and by about 0.108 at its
    // tip, where y is 0.19. It has to come before OnScalp, while y still runs along the horn.
    const Shape horn = Lathe(profile, Sides(6, detail)).With([](Vertex& vertex) {
        vertex.position.x -= 3 * vertex.position.y * vertex.position.y;
    });
    return OnScalp(InOwnPaint(horn, WHITE), 56).Mirrored();
}

// Three rows of five points, wrapped round his back from 108 to 252 degrees. The square root
// widens the cloth fast below the shoulders: half way down it has about 71% of its flare. It hangs
// on the chest bone alone, so it moves as one stiff piece.
Shape Cloth(const Color& color) {
    Shape cloth;
    cloth.AddSheet(3, 5, [](int row, int column) {
        const float drop = row / 2.f;
        const Vector3 outward = Euler(0, 180 + 36.f * (column - 2), 0) * FORWARD;
        const Vector3 girth = Lerp(Vector3(0.14f, 0, 0.12f), Vector3(0.4f, 0, 0.23f), std::sqrt(drop));
        return Vertex{outward * girth + Vector3(0, 0.71f - 0.56f * drop, -0.05f * drop),
                      glm::normalize(outward + UP * 0.5f)};
    });
    Shape lining = cloth.With([](Vertex& vertex) { vertex.normal *= -1; });
    // Reversing the whole index list flips the winding of each triangle, so the lining faces
    // inward, as its negated normals do.
    std::ranges::reverse(lining.indices);
    return InOwnPaint(cloth + lining, color).OnBone(CHEST);
}

Shape Cape(const TraitDetail&) {
    return Cloth(RED);
}

Shape Robe(const TraitDetail&) {
    return Cloth(Rgb(0x7A3FE0));
}

Shape Bolts(const TraitDetail& detail) {
    const Shape bolts = OnScalp(InOwnPaint(Cylinder(0.07f, 0.065f, 0, Sides(6, detail)), ORANGE), 90).Mirrored();
    if (detail.outlineOnly) return bolts;
    const Shape lamp =
        InOwnPaint(Dome(0.045f, Sides(6, detail)), CHARGE).Glowing().Turned(90, 0, 0).At(0, 0.54f, 0.085f);
    // Bolts and lamp sit on different bones, so each is bound before they are joined.
    return bolts + lamp.OnBone(CHEST);
}

Shape Crown(const TraitDetail& detail) {
    // The profile climbs the outside and turns back down inside the rim, which gives the band a
    // visible thickness.
    const Shape band = Lathe({{0.135f, 0}, {0.155f, 0.07f}, {0.12f, 0.05f}}, Sides(10, detail, 6));
    const Shape point = Lathe({{0.045f, 0}, {0, 0.11f}}, Sides(4, detail, 3)).Turned(14, 0, 0).At(0, 0.04f, 0.13f);
    Shape crown = InOwnPaint(band + point.Around(5), COIN);
    if (!detail.outlineOnly) crown += InOwnPaint(Sphere(0.03f, 4).At(0, 0.04f, 0.15f), RED);
    // Raised first and turned after, so that it slides back over the skull by 16 degrees instead
    // of tipping on the spot.
    return crown.Glossy().At(0, 0.145f, 0).Turned(-16, 0, 0).At(HEAD_CENTER).OnBone(HEAD);
}

Shape Halo(const TraitDetail& detail) {
    // A thin ring that stands out against whatever is behind it: with fewer sides its corners show, though not in
    // the filtered shadow.
    const Shape ring = Torus(0.15f, 0.022f, detail.outlineOnly ? 6 : 12, 3);
    return OnScalp(InOwnPaint(ring, YELLOW).Glowing().At(0, 0.13f, -0.04f), 0);
}

Shape Wings(const TraitDetail& detail) {
    const Outline wing{{0, 0.04f},      {0.2f, 0.22f},   {0.38f, 0.25f},  {0.34f, 0.1f}, {0.27f, 0.07f},
                       {0.26f, -0.03f}, {0.18f, -0.03f}, {0.13f, -0.11f}, {0, -0.06f}};
    // Its edge is too thin to show in his outline: there it is only its two faces.
    const float depth = detail.outlineOnly ? 0 : 0.025f;
    // Only the right wing is modelled, its root just beside the spine. The mirroring comes after
    // it is placed, and so puts the left one in its place too.
    const Shape right = Extrude(wing, depth).Turned(-20, 18, 0).At(0.04f, 0.57f, -0.1f);
    return InOwnPaint(right, WHITE).Glowing(0.6f).Mirrored().OnBone(CHEST);
}

// The drawings use the coordinates of the icon's frame, 128 by 128, and inherit its skin fill and
// ink stroke where they name none.
constexpr Trait ANTENNAE{Antennae, R"(<path d="M50 28 39 15M78 28 89 15"/>
    <g fill="#FF6FA8"><circle cx="37" cy="13" r="8"/><circle cx="91" cy="13" r="8"/></g>)"};
constexpr Trait EARS{Ears, R"(<circle cx="41" cy="22" r="13"/><circle cx="87" cy="22" r="13"/>
    <g fill="#FFB0CF" stroke="none"><circle cx="40" cy="21" r="6"/><circle cx="88" cy="21" r="6"/></g>)"};
constexpr Trait HORNS{Horns,
                      R"(<path fill="#F7F9FC" d="M42 36Q24 28 30 6Q38 18 52 22ZM86 36Q104 28 98 6Q90 18 76 22Z"/>)"};
constexpr Trait CAPE{Cape, R"(<path fill="#FF5A5F" d="M50 62Q28 82 22 112Q64 120 106 112Q100 82 78 62Z"/>)"};
constexpr Trait ROBE{Robe, R"(<path fill="#7A3FE0" d="M50 62Q28 82 22 112Q64 120 106 112Q100 82 78 62Z"/>)"};
// One bar across the whole head: the head's circle, from 38 to 90, covers its middle and leaves 11
// units showing on each side.
constexpr Trait BOLTS{Bolts, R"(<rect fill="#FF8A2B" x="27" y="31" width="74" height="20" rx="4"/>)"};
constexpr Trait CROWN{Crown, R"(<path fill="#FFC933" d="M46 24 42 6 54 13 64 3 74 13 86 6 82 24Q64 20 46 24Z"/>)",
                      true};
constexpr Trait HALO{Halo, R"(<g fill="none"><ellipse cx="64" cy="12" rx="22" ry="6" stroke-width="11"/>
    <ellipse cx="64" cy="12" rx="22" ry="6" stroke="#FFD63A" stroke-width="4"/></g>)"};
constexpr Trait WINGS{Wings, R"(<path fill="#F7F9FC" d="M54 72Q30 48 6 50Q6 66 16 70Q16 82 28 84L54 88Z
    M74 72Q98 48 122 50Q122 66 112 70Q112 82 100 84L74 88Z"/>)"};

}  // namespace

// The array is static, so the span stays valid after the call. The first eight looks are a colour
// alone, and the later ones add traits and finishes.
std::span<const Look> StickManLooks() {
    static const Look LOOKS[] = {{BLUE},
                                 {GREEN},
                                 {YELLOW},
                                 {PINK},
                                 {ORANGE},
                                 {PURPLE},
                                 {Rgb(0xFF4D4D)},
                                 {TEAL},
                                 {Rgb(0xB4EE3A), {ANTENNAE}},
                                 {Rgb(0xC2824E), {EARS}},
                                 {Rgb(0xE23FC0), {HORNS}},
                                 {WHITE, {CAPE}},
                                 {Rgb(0xBCCAE0), {BOLTS}, {.metal = 1}},
                                 {COIN, {ROBE, CROWN}, {.metal = 1}},
                                 {Rgb(0x3FC4FF), {WINGS, HALO}, {.glow = 1}},
                                 {Rgb(0xFF9BE0), {WINGS, CROWN}, {.glow = 0.4f, .rainbow = 1}}};
    return LOOKS;
}

}  // namespace stickworks
