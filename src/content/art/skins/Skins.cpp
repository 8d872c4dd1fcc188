#include "content/art/skins/Skins.h"

#include <string_view>

#include "content/art/Parts.h"
#include "content/art/stickman/Skeleton.h"
#include "engine/render/Sprite.h"

namespace stickworks {
namespace {

using namespace Palette;

/// The head is a ball of this radius under the point that head skins stand on.
constexpr float HEAD = Skeleton::HEAD_RADIUS;
constexpr Vector3 HEAD_MIDDLE{0, -HEAD, 0};

/// How wide the head is at a height above the point on its top.
float HeadRadiusAt(float height) {
    const float fromMiddle = height + HEAD;
    return std::sqrt(std::max(HEAD * HEAD - fromMiddle * fromMiddle, 0.f));
}

/// A shell that hugs the head from a height up to its top, lying so far off it.
Shape Scalp(float fromHeight, float gap, int sides = 14) {
    Outline profile;
    constexpr int STEPS = 6;
    for (int i = 0; i <= STEPS; ++i) {
        const float height = Lerp(fromHeight, 0.f, i / float(STEPS));
        const Vector3 out = glm::normalize(Vector3(HeadRadiusAt(height), height + HEAD, 0));
        const Vector3 point = HEAD_MIDDLE + out * (HEAD + gap);
        profile.push_back({std::max(point.x, 0.f), point.y});
    }
    profile.back().x = 0;
    return Lathe(profile, sides);
}

// Head

Shape Cap() {
    const Shape crown = Scalp(-0.075f, 0.012f).Painted(RED);
    const Shape brim = Cylinder(0.11f, 0.016f, 0.006f, 16).Scaled({1.15f, 1, 1}).At(0, -0.07f, 0.16f).Turned(8, 0, 0);
    const Shape button = Sphere(0.022f, 6).At(0, 0.015f, 0);
    const Shape patch = Disc(0.035f, 10).Turned(90 - 35, 0, 0).At(0, -0.025f, 0.175f);
    return crown + brim.Painted(Darker(RED, 0.15f)) + button.Painted(WHITE) + patch.Painted(WHITE);
}

Shape TopHat() {
    const Shape brim = Cylinder(0.22f, 0.018f, 0.008f, 20).At(0, -0.05f, 0);
    const Shape tube = Lathe({{0.135f, -0.05f}, {0.125f, 0.1f}, {0.135f, 0.2f}, {0.13f, 0.21f}, {0, 0.21f}}, 18);
    const Shape band = Cylinder(0.133f, 0.045f, 0, 18).At(0, -0.035f, 0);
    return (brim.Painted(INK) + tube.Painted(INK) + band.Painted(RED))
        .Glossy(0.5f)
        .Turned(0, 0, -8)
        .At(0, 0.0f, -0.01f);
}

Shape HardHat() {
    const Shape shell = Scalp(-0.06f, 0.02f).Painted(YELLOW).Glossy();
    const Shape brim = Lathe({{0.16f, -0.055f}, {0.225f, -0.08f}, {0.225f, -0.095f}, {0.16f, -0.075f}}, 20);
    const Shape ridge = RoundedBox({0.05f, 0.05f, 0.34f}, 0.02f).Turned(0, 0, 0).At(0, 0.005f, 0);
    const Shape lamp = Cylinder(0.04f, 0.03f, 0.01f, 10).Turned(80, 0, 0).At(0, -0.03f, 0.2f);
    return shell + brim.Painted(Darker(YELLOW, 0.12f)) + ridge.Painted(Darker(YELLOW, 0.12f)) +
           lamp.Painted(WHITE).Glowing(0.7f);
}

Shape PartyHat() {
    Shape cone;
    const Color stripes[] = {PINK, YELLOW, PINK, YELLOW, PINK};
    constexpr float HEIGHT = 0.28f;
    constexpr float BOTTOM = 0.1f;
    for (int band = 0; band < 5; ++band) {
        const float low = band / 5.f;
        const float high = (band + 1) / 5.f;
        cone += Lathe({{BOTTOM * (1 - low), low * HEIGHT}, {BOTTOM * (1 - high), high * HEIGHT}}, 14)
                    .Painted(stripes[band]);
    }
    const Shape pompom = Sphere(0.04f, 8).At(0, HEIGHT, 0).Painted(TEAL);
    const Shape rim = Torus(BOTTOM, 0.018f, 14, 5).Painted(TEAL);
    return (cone + pompom + rim).Glossy(0.4f).At(0, -0.025f, 0).Turned(0, 0, -14).At(0.03f, 0, 0);
}

Shape ChefHat() {
    const Shape band = Lathe({{0.158f, -0.075f}, {0.16f, 0.04f}, {0.15f, 0.045f}}, 18);
    Shape puff = Sphere(0.14f, 12).Scaled({1.15f, 0.7f, 1.15f}).At(0, 0.1f, 0);
    puff += Sphere(0.085f, 8).At(0.12f, 0.1f, 0).Around(6);
    const Shape pleats = Rod({0.159f, -0.06f, 0}, {0.161f, 0.03f, 0}, 0.012f, 4).Around(9);
    return (band + pleats + puff).Painted(WHITE).Turned(-6, 0, 0);
}

Shape VikingHelmet() {
    const Shape dome = Scalp(-0.07f, 0.02f).Painted(STEEL).Glossy();
    const Shape rim = Torus(0.172f, 0.022f, 18, 5).At(0, -0.065f, 0).Painted(COIN).Glossy();
    const Shape spine = Torus(0.2f, 0.018f, 18, 4).Turned(0, 0, 90).At(0, -HEAD + 0.005f, 0);
    Shape horn = Lathe({{0.045f, 0}, {0.038f, 0.07f}, {0.024f, 0.13f}, {0, 0.19f}}, 8).With([](Vertex& vertex) {
        vertex.position.x += 2.5f * vertex.position.y * vertex.position.y;
    });
    horn = horn.Painted(SAND).Turned(0, 0, -48).At(0.15f, -0.045f, 0);
    return dome + rim + spine.Painted(COIN) + horn.Mirrored();
}

Shape PropellerCap() {
    const Color stripes[] = {RED, YELLOW, GREEN, BLUE};
    // Four quarters of colour round the crown.
    const Shape beanie = Scalp(-0.07f, 0.014f, 16).With([&](Vertex& vertex) {
        const float angle = std::atan2(vertex.position.z, vertex.position.x);
        const int part = int(std::floor((angle + glm::pi<float>()) / (glm::half_pi<float>()))) % 4;
        vertex.color = stripes[part];
    });
    const Shape post = Cylinder(0.014f, 0.06f, 0, 6).At(0, 0.01f, 0).Painted(STEEL);
    const Outline bladeShape{{0, -0.025f}, {0.16f, -0.03f}, {0.18f, 0}, {0.16f, 0.03f}, {0, 0.025f}};
    const Shape blade = Extrude(bladeShape, 0.012f).Turned(90, 0, 0).Turned(0, 0, 8).At(0, 0.072f, 0);
    const Shape hub = Sphere(0.025f, 6).At(0, 0.072f, 0).Painted(RED);
    return beanie + post + blade.Painted(COIN).Mirrored() + hub;
}

// Back

Shape Backpack() {
    const Shape bag = RoundedBox({0.22f, 0.26f, 0.12f}, 0.04f).At(0, -0.02f, -0.07f).Painted(ORANGE);
    const Shape pocket = RoundedBox({0.16f, 0.1f, 0.05f}, 0.02f).At(0, -0.08f, -0.14f).Painted(Darker(ORANGE, 0.2f));
    const Shape flap = RoundedBox({0.2f, 0.04f, 0.13f}, 0.018f).At(0, 0.1f, -0.075f).Painted(Darker(ORANGE, 0.2f));
    const Shape strap =
        Sweep({{0.07f, 0.1f, -0.02f}, {0.08f, 0.15f, 0.06f}, {0.09f, 0.1f, 0.17f}, {0.1f, -0.05f, 0.19f}}, 0.016f, 4);
    return bag + pocket + flap + strap.Painted(SLATE).Mirrored();
}

Shape Jetpack() {
    const Shape tank = Lathe({{0.05f, -0.13f}, {0.055f, -0.1f}, {0.055f, 0.08f}, {0.03f, 0.13f}, {0, 0.135f}}, 10);
    const Shape nozzle = Cone(0.03f, 0.045f, 0.05f, 10).At(0, -0.18f, 0);
    const Shape flame = Cone(0.035f, 0, 0.09f, 8).Turned(180, 0, 0).At(0, -0.185f, 0);
    const Shape one = tank.Painted(WHITE).Glossy() + nozzle.Painted(STEEL) + flame.Painted(ORANGE).Glowing();
    const Shape frame = RoundedBox({0.2f, 0.2f, 0.04f}, 0.015f).At(0, 0, -0.03f).Painted(SLATE);
    const Shape stripe = Cylinder(0.057f, 0.03f, 0, 10).At(0, 0.03f, 0).Painted(RED);
    return frame + (one + stripe).At(0.065f, 0, -0.08f).Mirrored();
}

Shape TurtleShell() {
    const Shape shell = Dome(0.2f, 16).Scaled({0.85f, 1, 1.1f}).Turned(-90, 0, 0).Scaled({1, 1, 0.55f});
    Shape plates;
    for (const Vector2& spot : {Vector2(0, 0), Vector2(0.08f, 0.09f), Vector2(-0.08f, 0.09f), Vector2(0.08f, -0.09f),
                                Vector2(-0.08f, -0.09f)}) {
        const float depth = std::sqrt(std::max(0.04f - glm::dot(spot, spot) * 0.9f, 0.f)) * 0.55f;
        plates += Disc(0.045f, 6).Turned(-90, 0, 0).At(spot.x, spot.y, -depth - 0.004f);
    }
    const Shape rim = Torus(0.17f, 0.02f, 18, 4).Scaled({1, 1.1f, 1}).Turned(90, 0, 0);
    return (shell.Painted(GREEN) + plates.Painted(Darker(GREEN, 0.25f)) + rim.Painted(SAND))
        .Glossy(0.5f)
        .At(0, -0.03f, -0.01f);
}

Shape ButterflyWings() {
    const Outline upper{{0, 0}, {0.12f, 0.1f}, {0.26f, 0.2f}, {0.3f, 0.14f}, {0.25f, 0.03f}, {0.1f, -0.01f}};
    const Outline lower{{0, -0.01f}, {0.1f, -0.03f}, {0.2f, -0.1f}, {0.18f, -0.19f}, {0.09f, -0.17f}, {0.02f, -0.06f}};
    const Shape spots = Disc(0.035f, 8).Turned(90, 0, 0).At(0.2f, 0.12f, -0.012f) +
                        Disc(0.028f, 8).Turned(90, 0, 0).At(0.13f, -0.1f, -0.012f);
    const Shape wing =
        Extrude(upper, 0.018f).Painted(PURPLE) + Extrude(lower, 0.018f).Painted(PINK) + spots.Painted(YELLOW);
    const Shape body = Rod({0, 0.09f, -0.02f}, {0, -0.1f, -0.02f}, 0.025f, 6).Painted(INK);
    return (wing.Glowing(0.3f).Turned(0, 28, 0).At(0.02f, 0.02f, -0.035f).Mirrored() + body);
}

Shape Cape() {
    Shape cloth;
    cloth.AddSheet(4, 7, [](int row, int column) {
        const float drop = row / 3.f;
        const float across = (column - 3) / 3.f;
        const float width = Lerp(0.16f, 0.3f, drop);
        const Vector3 position{across * width, 0.1f - 0.4f * drop,
                               -0.03f - 0.16f * drop * drop - 0.06f * (1 - across * across) * drop};
        return Vertex{position, glm::normalize(Vector3(across * 0.3f, 0.3f, -1))};
    });
    Shape lining = cloth.With([](Vertex& vertex) { vertex.normal *= -1; });
    std::ranges::reverse(lining.indices);
    const Shape clasp = Sphere(0.03f, 6).At(0.1f, 0.1f, 0.05f).Painted(COIN).Glossy().Mirrored();
    const Shape collar = Sweep({{-0.14f, 0.1f, -0.02f}, {0, 0.13f, -0.06f}, {0.14f, 0.1f, -0.02f}}, 0.022f, 5);
    return cloth.Painted(Rgb(0x3B6BFF)) + lining.Painted(Darker(RED, 0.1f)) + collar.Painted(Rgb(0x3B6BFF)) + clasp;
}

struct SkinArt {
    std::string_view name;
    Shape (*model)();
    /// SVG elements in a 128 by 128 square, outlined in ink unless they say otherwise.
    std::string_view drawing;
};

constexpr SkinArt SKIN_ARTS[] = {
    {"cap", Cap, R"(<path fill="#FF5A5F" d="M26 78Q24 34 64 30Q104 34 102 78Z"/>
<path fill="#DC4E58" d="M60 78H120Q118 92 96 92H60Z"/><circle fill="#F7F9FC" cx="64" cy="28" r="6"/>
<circle fill="#F7F9FC" cx="64" cy="58" r="9"/>)"},
    {"topHat", TopHat, R"(<path fill="#2B3557" stroke="#F7F9FC" stroke-width="0" d="M40 88V26Q64 18 88 26V88Z"/>
<path fill="none" d="M40 88V26Q64 18 88 26V88"/><rect fill="#FF5A5F" x="40" y="70" width="48" height="14"/>
<rect fill="#2B3557" x="14" y="84" width="100" height="14" rx="7"/>)"},
    {"hardHat", HardHat, R"(<path fill="#FFD63A" d="M24 84Q22 30 64 28Q106 30 104 84Z"/>
<rect fill="#E8BD2E" x="10" y="80" width="108" height="14" rx="7"/><rect fill="#E8BD2E" x="56" y="26" width="16" height="56" rx="6"/>
<circle fill="#F7F9FC" cx="64" cy="64" r="9"/>)"},
    {"partyHat", PartyHat, R"(<path fill="#FF6FA8" d="M64 12 30 104H98Z"/>
<path fill="#FFD63A" stroke="none" d="M52 45H76L81 59H47ZM42 73H86L91 87H37Z"/><path fill="none" d="M64 12 30 104H98Z"/>
<circle fill="#22D3D3" cx="64" cy="12" r="10"/><rect fill="#22D3D3" x="24" y="98" width="80" height="14" rx="7"/>)"},
    {"chefHat", ChefHat, R"(<path fill="#F7F9FC" d="M36 70C14 66 14 34 38 36C38 14 70 10 74 28C90 14 116 30 100 52
C110 62 100 72 92 70Z"/><rect fill="#F7F9FC" x="36" y="66" width="56" height="36" rx="6"/>
<path fill="none" stroke-width="4" d="M52 72V96M64 72V96M76 72V96"/>)"},
    {"vikingHelmet", VikingHelmet,
     R"(<path fill="#F3DDB0" d="M30 74Q6 62 10 24Q22 50 40 58ZM98 74Q122 62 118 24Q106 50 88 58Z"/>
<path fill="#8E9BB3" d="M28 90Q26 40 64 38Q102 40 100 90Z"/><rect fill="#FFC933" x="22" y="84" width="84" height="14" rx="7"/>
<rect fill="#FFC933" x="58" y="38" width="12" height="48"/>)"},
    {"propellerCap", PropellerCap,
     R"(<path fill="#FF5A5F" d="M26 92Q24 50 64 48V92Z"/><path fill="#4FA8FF" d="M64 48Q104 50 102 92H64Z"/>
<path fill="#FFC933" d="M64 30 18 22Q14 30 20 34ZM64 30 110 22Q114 30 108 34Z"/><path fill="none" d="M64 48V30"/>
<circle fill="#FF5A5F" cx="64" cy="30" r="7"/>)"},
    {"backpack", Backpack, R"(<path fill="none" stroke="#5A6788" stroke-width="10" d="M44 40Q44 18 64 18Q84 18 84 40"/>
<rect fill="#FF8A2B" x="28" y="34" width="72" height="84" rx="16"/><rect fill="#D9712A" x="28" y="34" width="72" height="24" rx="12"/>
<rect fill="#D9712A" x="40" y="76" width="48" height="30" rx="8"/>)"},
    {"jetpack", Jetpack, R"(<path fill="#FF8A2B" stroke="none" d="M30 102 40 124 50 102ZM78 102 88 124 98 102Z"/>
<rect fill="#5A6788" x="46" y="34" width="36" height="56" rx="6"/>
<path fill="#F7F9FC" d="M26 102V34Q26 14 40 14Q54 14 54 34V102ZM74 102V34Q74 14 88 14Q102 14 102 34V102Z"/>
<path fill="#FF5A5F" d="M26 52H54V62H26ZM74 52H102V62H74Z"/>)"},
    {"turtleShell", TurtleShell, R"(<ellipse fill="#F3DDB0" cx="64" cy="66" rx="50" ry="56"/>
<ellipse fill="#3FD67E" cx="64" cy="66" rx="40" ry="46"/>
<path fill="#2FA866" stroke-width="4" d="M64 46 78 56 74 74H54L50 56ZM40 36 50 56M88 36 78 56M40 96 54 74M88 96 74 74"/>)"},
    {"butterflyWings", ButterflyWings,
     R"(<path fill="#9B6BFF" d="M60 60Q34 10 10 22Q4 54 60 68ZM68 60Q94 10 118 22Q124 54 68 68Z"/>
<path fill="#FF6FA8" d="M60 70Q20 74 28 108Q44 118 60 80ZM68 70Q108 74 100 108Q84 118 68 80Z"/>
<g fill="#FFD63A" stroke="none"><circle cx="28" cy="32" r="7"/><circle cx="100" cy="32" r="7"/></g>
<rect fill="#2B3557" x="58" y="46" width="12" height="52" rx="6"/>)"},
    {"cape", Cape,
     R"(<path fill="#D94E58" d="M26 96 20 110Q30 102 42 112Q52 102 64 114Q76 102 86 112Q98 102 108 110L102 96Z"/>
<path fill="#3B6BFF" d="M42 20Q64 30 86 20L104 100Q96 92 86 102Q76 92 64 104Q52 92 42 102Q32 92 24 100Z"/>
<path fill="none" stroke-width="4" d="M54 36 48 92M74 36 80 92"/><path fill="#3B6BFF" d="M36 16Q64 30 92 16V26Q64 40 36 26Z"/>
<g fill="#FFC933"><circle cx="40" cy="22" r="8"/><circle cx="88" cy="22" r="8"/></g>)"},
};

constexpr std::string_view FRAME =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">
<g stroke="#2B3557" stroke-width="5" stroke-linejoin="round" stroke-linecap="round">{}</g></svg>)svg";

SpriteRef SpriteOf(std::string_view drawing) {
    return std::make_shared<Sprite>(Sprite{fmt::format(FRAME, drawing)});
}

}  // namespace

void DefineSkins(Catalog& catalog) {
    DefineMaterial(catalog, "skin", {});
    for (const SkinArt& art : SKIN_ARTS) {
        const std::string name = fmt::format("skin.{}", art.name);
        DefineMesh(catalog, name, art.model);
        catalog.Define<Sprite>(name, [drawing = art.drawing] { return SpriteOf(drawing); });
    }
    catalog.Define<Sprite>("skin.none", [] {
        return SpriteOf(R"(<circle fill="#F7F9FC" stroke="#5A6788" stroke-width="9" cx="64" cy="64" r="40"/>
<path fill="none" stroke="#5A6788" stroke-width="9" d="M36 92 92 36"/>)");
    });
    catalog.Define<Sprite>("skin.outline", [] {
        return std::make_shared<Sprite>(Sprite{std::string(
            R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">
<rect x="5" y="5" width="118" height="118" rx="26" fill="none" stroke="#52E06B" stroke-width="10"/></svg>)svg")});
    });
}

}  // namespace stickworks
