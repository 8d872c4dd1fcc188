/*
 * Registers the templates from which ships and their cargo batteries are made. Building a ship
 * reads its kind's settings, hangs hull and wake below the root, lays out the cargo grid on the
 * deck and seats the crew. Two scripts then run on the hull: Afloat rocks it and switches the wake
 * by the ship's movement, and Crew copies the first rower's state to the others and holds the
 * oars. The game gets at all this through the pointers in ShipComponent and RowerComponent.
 */
#include "content/stage/ship/Ships.h"

#include "content/art/stickman/StickMan.h"
#include "content/art/stickman/WorkPoses.h"
#include "content/stage/ship/ShipModels.h"
#include "content/templates/Batteries.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Script.h"
#include "framework/ecs/EntityComponent.h"
#include "framework/util/ConfigNode.h"
#include "game/components/StationComponents.h"
#include "game/state/Singleton.h"

namespace stickworks {
namespace {

using namespace Palette;

// The height at which the rowers' soles, measured from the bench, rest on the deck.
constexpr float BENCH_Y = ShipModel::DECK_Y - WorkPoses::ROWER_SOLE.y;
constexpr float BENCH_SPACING = 0.7f;
constexpr float OAR_LENGTH = 1.45f;

/// Has a crew do as its first rower does, whom the game directs, and keeps their oars between fist and rowlock.
class Crew : public Script {
public:
    // Points at transforms of the ship's own parts and owns none of them.
    struct Oar {
        Transform* shaft;
        const Transform* hand;
        const Transform* rowlock;
    };

    std::vector<Animator*> rowers;
    std::vector<Oar> oars;

protected:
    /// A ship comes out of the pool under way.
    void OnEnable() override {
        Script::OnEnable();
        for (Animator* rower : rowers) rower->Play(ROWING);
    }

    void OnFrame(float /*deltaTime*/) override {
        // Needs at least one rower, as front() on an empty list is undefined. Whatever the first
        // rower does other than rowing counts as resting for the whole crew.
        const NameId state = rowers.front()->IsInState(ROWING) ? ROWING : RESTING;
        for (Animator* rower : rowers) {
            // Fades only those who are not in the state yet; without the test a fade would be
            // started on each frame.
            if (!rower->IsInState(state)) rower->CrossFadeNormalized(state, 0.1f);
        }
        for (const auto& [shaft, hand, rowlock] : oars) {
            // The oar's shape runs from its origin toward +z, so placing it at the fist and
            // pointing it at the rowlock puts the blade outboard. Both ends are read anew each
            // frame, since the arms and the hull move.
            shaft->SetPose(hand->Position(), LookRotation(rowlock->Position() - hand->Position()));
        }
    }

private:
    static constexpr NameId ROWING = "Padding";
    static constexpr NameId RESTING = "ShittingIdle";
};

/// Rocks a hull and lets it trail foam while the ship moves. At the quay it lies nearly still, since the place of each
/// battery in the cargo is fixed when that is thrown.
class Afloat : public Script {
public:
    Afloat(const ShipComponent& ship, ParticleSystem& wake) : ship(ship), wake(wake) {}

protected:
    void OnFrame(float deltaTime) override {
        const bool moving = ship.currentMovement != ShipMovementStata::Wait;
        // Acts only when the two disagree, so the wake is started or stopped once per change.
        if (moving != wake.IsPlaying()) moving ? wake.Play() : wake.Stop();

        age += deltaTime;
        // Closes a share of the gap on each frame, about 1/30 at 60 frames a second, so the swell
        // fades in and out. The bob is 0.06 at full swell and 0.021 at the quay.
        swell = Lerp(swell, moving ? 1 : 0.35f, 2 * deltaTime);
        GetTransform().SetLocalPosition(UP * swell * 0.06f * std::sin(2.1f * age));
        // The three sines have different speeds, so the motion doesn't look like a short loop. The
        // yaw of -90 is part of the hull's pose and has to be given here each time, because the
        // whole local rotation is replaced.
        GetTransform().SetLocalRotation(Euler(2 * swell * std::sin(1.7f * age), -90, 3 * swell * std::sin(1.3f * age)));
    }

private:
    const ShipComponent& ship;
    ParticleSystem& wake;
    float age = 0;
    float swell = 1;
};

ParticleSettings Wake(const ShipModel& model) {
    // The wake hangs below the root and not the hull. The hull is turned by 90 degrees there, so
    // the ship's length lies along the box's x and its beam along z.
    return {.rate = 70,
            .loop = true,
            .emitter = ParticleSettings::Emitter::Box,
            .boxSize = {model.length * 0.9f, 0, model.beam},
            .lifetime = {0.8f, 1.3f},
            .speed = 0,
            .size = {0.5f, 1},
            .sizeOverLife = Curve::Lines({{0, 0.5f}, {0.25f, 1}, {1, 0}}),
            .mesh = SharedMesh("foam", [] {
                return Dome(0.3f, 8).Scaled({1, 0.25f, 1}).Glowing(0.8f);
            })};
}

Shape OarShape(const Color& blade) {
    return Rod({}, FORWARD * OAR_LENGTH, 0.03f).Painted(Lighter(WOOD, 0.3f)) +
           RoundedBox({0.22f, 0.06f, 0.42f}, 0.03f, 1).At(0, 0, OAR_LENGTH - 0.15f).Painted(blade);
}

/// The rowers face the stern. Gives the animator that the others follow.
Animator& AddCrew(Part hull, const ShipModel& model, int firstLevel) {
    auto& crew = hull.Add<Crew>();
    const MeshRef bench = Box({model.beam * 0.8f, 0.06f, 0.24f}).At(0, -0.03f, 0).Painted(WOOD).ToMesh();
    const MeshRef oar = OarShape(model.oarColor).ToMesh();
    for (int i = 0; i < model.rowers; ++i) {
        // Turned by 180 degrees, so all below the seat is in the rower's own space: side 1 is the
        // rower's +x but the hull's -x. Hands and rowlocks use the same side, so each oar gets a
        // matching pair.
        const Part seat = hull.Child("bench", bench).At(0, BENCH_Y, model.benchZ - BENCH_SPACING * i).Turned(0, 180, 0);
        const StickMan rower = BuildStickMan(seat.Child("rower").Object(), firstLevel + i);
        crew.rowers.push_back(rower.animator);
        for (const float side : {-1.f, 1.f}) {
            const Part rowlock = seat.Child("rowlock").At(side * model.beam / 2, 0.19f, WorkPoses::OAR_GRIP.center.z);
            crew.oars.push_back(
                {&seat.Child("oar", oar).GetTransform(), rower.hands.On(side), &rowlock.GetTransform()});
        }
    }
    return *crew.rowers.front();
}

/// Its rows run from the bow to the stern.
Transform& CargoGrid(Part hull, const ShipComponent& ship, float middleZ) {
    const ShipStationSystemResources& cargo = Resources().systemResources_ShipStation;
    // Spans the grid from corner to corner; half of it leads from the middle to the first cell.
    // With four rows, that cell lies one and a half row lengths toward the bow.
    const Vector3 firstCell{-cargo.stackEffectWidth * (ship.maxColumnNumbers - 1), cargo.stackEffectHeight,
                            cargo.stackEffectLength * (ship.maxRowNumbers - 1)};
    const Vector3 middle{0, ShipModel::DECK_Y, middleZ};
    const Shape sockets = Disc(0.15f, 10)
                              .InRow(ship.maxColumnNumbers, RIGHT * cargo.stackEffectWidth)
                              .InRow(ship.maxRowNumbers, FORWARD * cargo.stackEffectLength);
    hull.Child("sockets", sockets.Painted(SLATE)).At(middle + UP * 0.02f).WithoutShadow();
    // After the turn of 90 degrees the stack's +x runs toward the stern, along the rows, and its
    // +z across the deck.
    return hull.Child("stackRoot").At(middle + firstCell / 2.f).Turned(0, 90, 0).GetTransform();
}

void BuildShip(Part root, const std::string& typeName, const ShipModel& model) {
    const ConfigNode config = ConfigNode::File("ship")["kinds"][typeName];
    const auto& kinds = Resources().systemResources_ShipStation.shipTemplates;
    const auto kind = std::ranges::find(kinds, typeName, &ShipType::typeName);

    auto& entity = root.Add<EntityComponent>();
    auto& ship = entity.Add<ShipComponent>();
    // The type name must be among shipTemplates, since the result of the search is used directly.
    ship.shipType = *kind;
    // Rows and columns must be set before CargoGrid below, which sizes the grid by them.
    ship.maxRowNumbers = config["maxRowNumbers"].Int(1);
    ship.maxColumnNumbers = config["maxColumnNumbers"].Int(1);
    ship.fillAmount = config["fillAmount"].Int(1);
    ship.maxSpeed = config["maxSpeed"].Positive();

    const Part hull = root.Child("hull", model.shape);
    hull.Add<Afloat>(ship, root.Child("wake").Add<ParticleSystem>(Wake(model)));
    ship.stackRoot = &CargoGrid(hull, ship, model.cargoZ);
    ship.screwObject =
        &hull.Child("screws", SharedMesh("screwCrate", ScrewCrate)).At(0, ShipModel::DECK_Y, model.cargoZ).Object();
    // Levels follow the kind's place in shipTemplates: the first kind's crew starts at 1, the
    // second's at 3, the third's at 5, and each further rower adds one.
    entity.Add<RowerComponent>().animator = &AddCrew(hull, model, 1 + 2 * static_cast<int>(kind - kinds.begin()));
}

}  // namespace

void DefineShips(Catalog& catalog) {
    const auto define = [&](const std::string& typeName, ShipModel (*model)()) {
        // Captures by value, because the template runs after define has returned. The model is
        // therefore built when a ship is, not at registration.
        DefineTemplate(catalog, "ship." + typeName, [=](Part root) { BuildShip(root, typeName, model()); });
    };
    define("Rowboat", RowboatModel);
    define("Longship", LongshipModel);
    define("SwanBarge", SwanBargeModel);
    DefineTemplate(catalog, "cargoBattery",
                   [](Part root) { ShowBattery(root, 1).Add<EntityComponent>().Add<StackComponent>(); });
}

}  // namespace stickworks
