/*
 * Defines the coins that burst from a station and the two looks of a meter's segment, one that
 * fills and one that is full. The coin burst is a template that ends itself; the materials are
 * looked up by name.
 */
#include "content/templates/Stations.h"

#include "content/art/Parts.h"
#include "engine/render/ParticleSystem.h"
#include "framework/ecs/EntityComponent.h"
#include "game/components/EffectComponents.h"

namespace stickworks {
namespace {

Shape FlyingCoin() {
    // The coin's faces lie at 0.08 above and below its middle, and these discs at 0.085, so they
    // don't flicker against them.
    const Shape face = Disc(0.34f, 10).At(0, 0.085f, 0).Mirrored(UP).Painted(Palette::Lighter(Palette::COIN, 0.4f));
    return (Cylinder(0.5f, 0.16f, 0, 10).At(0, -0.08f, 0).Painted(Palette::COIN) + face).Glossy().Glowing(0.45f);
}

void BuildCoinSpread(Part root) {
    // Coins are emitted for 1.5 seconds and live up to 1.7, so the last is gone after 3.2.
    root.Add<EntityComponent>().Add<LifeTimeComponent>().lifetime = 3.5f;
    root.Child("coins").At(0, 1, 0).Add<ParticleSystem>(
        ParticleSettings{.rate = 25,
                         .bursts = {{0, 30}},
                         .duration = 1.5f,
                         .coneAngle = 35,
                         .radius = 0.4f,
                         .lifetime = {1.2f, 1.7f},
                         .speed = {5, 8.5f},
                         .gravity = 10,
                         .spin = {250, 600},
                         .size = {0.34f, 0.46f},
                         .sizeOverLife = Curve::Lines({{0.8f, 1}, {1, 0}}),
                         .mesh = SharedMesh("flyingCoin", FlyingCoin)});
}

}  // namespace

void DefineStationParts(Catalog& catalog) {
    DefineTemplate(catalog, "coinSpread", BuildCoinSpread);
    DefineMaterial(catalog, "meterFilling", {.shader = "Fill"});
    DefineMaterial(catalog, "meterFull", {.properties = {{COLOR_PROPERTY, Palette::CHARGE}, {"_Additive", 0.5f}}});
}

}  // namespace stickworks
