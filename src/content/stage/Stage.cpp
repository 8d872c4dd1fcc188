#include "content/stage/Stage.h"

#include "content/stage/InitArea.h"
#include "content/stage/rocket/RocketArea.h"
#include "content/stage/rocket/Rockets.h"
#include "content/stage/ufo/UfoArea.h"
#include "content/stage/ufo/UfoStation.h"

namespace stickworks {
namespace {

void BuildStage(Part root) {
    auto& stage = root.Add<GameEnvironment>();
    const Area init = BuildInitArea(stage);
    const Area rocket = BuildRocketArea(stage);
    rocket.LiesRightOf(init.info);
    BuildUfoArea(stage).LiesRightOf(rocket.info);

    // The planet map hangs far above the workshop, where neither camera sees the other's world.
    const Part map = root.Child("map").At(0, 400, 0);
    stage.mapTransform = &map.GetTransform();
    stage.mapCameraTransform = &map.Child("mapCamera").At(0, 26, -20).Turned(45, 0, 0).GetTransform();
}

}  // namespace

void DefineStage(Catalog& catalog) {
    DefineTemplate(catalog, "stage", BuildStage);
    DefineRockets(catalog);
    DefineUfo(catalog);
}

}  // namespace stickworks
