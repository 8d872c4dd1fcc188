/*
 * Chooses the planet from the loop count once the save is loaded, and puts its materials on the
 * renderers. After that only the sky changes, between the map and the main view. The main sky is
 * read from currentPlanetData, so the load step must come before any return from the map.
 */
#include "rules/areas/BackGroundControllSystem.h"

#include "engine/render/Lighting.h"
#include "framework/util/Lists.h"
#include "game/state/GameEvent.h"
#include "game/state/GameStat.h"
#include "game/state/Singleton.h"
#include "game/world/BackGroundObjects.h"

namespace stickworks {

void BackGroundControllSystem::SetupEvents() {
    gameEvent->onChangeGameState.Add(this, &BackGroundControllSystem::OnChangeGameState);
}

void BackGroundControllSystem::SetupAfterLoadSaveData() {
    // Planets repeat when the loops outnumber them: with 5 planets, loop 7 gets index 2.
    const int planetIndex = gameStat->loopCount % CountOf(Resources().planetDatas);
    const PlanetData& planet = *Resources().planetDatas.at(planetIndex);
    gameStat->currentPlanetData = &planet;

    for (Renderer* ground : backGroundObjects.groundRenderers) ground->SetMaterial(planet.patternMat);
    for (Renderer* port : backGroundObjects.portRenderers) port->SetMaterial(planet.portMat);
    for (Renderer* sea : backGroundObjects.seaRenderers) sea->SetMaterial(planet.seaPort);
    OnChangeGameState(/*isMap=*/false);
    gameEvent->onGroundMaterialChange(planetIndex);
}

void BackGroundControllSystem::OnChangeGameState(bool isMap) {
    auto& lighting = backGroundObjects.Object().GetScene().Service<Lighting>();
    lighting.sky = isMap ? Resources().mapSkybox : gameStat->currentPlanetData->skybox;
}

}  // namespace stickworks
