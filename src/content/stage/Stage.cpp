#include "content/stage/Stage.h"

#include "content/stage/InitArea.h"
#include "content/stage/rocket/RocketArea.h"
#include "content/stage/rocket/Rockets.h"
#include "content/stage/ship/ShipArea.h"
#include "content/stage/ship/Ships.h"
#include "content/stage/ufo/UfoArea.h"
#include "content/stage/ufo/UfoStation.h"
#include "content/stage/underground/HumanGenerator.h"
#include "content/stage/underground/UndergroundArea.h"

namespace stickworks {
namespace {

void BuildStage(Part root) {
    auto& stage = root.Add<GameEnvironment>();
    const Area init = BuildInitArea(stage);
    const Area rocket = BuildRocketArea(stage);
    rocket.LiesRightOf(init.info);
    const Area ship = BuildShipArea(stage);
    ship.LiesRightOf(rocket.info);
    BuildUfoArea(stage).LiesRightOf(ship.info);
    BuildUndergroundArea(rocket, rocket.Level(1).Child("stairHead").At(ROCKET_STAIRS_SPOT.x, 0, ROCKET_STAIRS_SPOT.y));

    // The planet map hangs far above the workshop, where neither camera sees the other's world.
    const Part map = root.Child("map").At(0, 400, 0);
    stage.mapTransform = &map.GetTransform();
    stage.mapCameraTransform = &map.Child("mapCamera").At(0, 27, -22.5f).Turned(45, 0, 0).GetTransform();
}

}  // namespace

void DefineStage(Catalog& catalog) {
    DefineTemplate(catalog, "stage", BuildStage);
    DefineRockets(catalog);
    DefineShips(catalog);
    DefineHumanGenerator(catalog);
    DefineUfo(catalog);
}

}  // namespace stickworks
