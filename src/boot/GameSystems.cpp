/*
 * Assembles the systems of a run from two kinds: those made anew for each run, and the single
 * ones, which are members here and serve one run after another. GameMain asks for a list whenever
 * it sets up a run, and calls EndRun once the run's objects are destroyed and before the run
 * itself goes.
 */
#include "boot/GameSystems.h"

#include "game/systems/HapticsSystem.h"
#include "game/systems/InputSystem.h"
#include "game/systems/LifeTimeSystem.h"
#include "game/systems/PoolSystem.h"
#include "game/systems/TouchSystem.h"
#include "game/systems/TweenSystem.h"
#include "production/batteries/BatteryChargeSystem.h"
#include "production/belts/BeltConveyorSystem.h"
#include "production/generators/PowerGeneratorSystem.h"
#include "production/humangenerator/HumanCultureFluidSystem.h"
#include "production/humangenerator/HumanGeneratorStationSystem.h"
#include "production/rocket/RocketStationSystem.h"
#include "production/ship/RowerSystem.h"
#include "production/ship/ShipStationSystem.h"
#include "production/stations/FillMeterSystem.h"
#include "production/ufo/UFOStationSystem.h"
#include "rules/ObjectUnlockSystem.h"
#include "rules/areas/AreaMoveSystem.h"
#include "rules/areas/BackGroundControllSystem.h"
#include "rules/areas/CameraSystem.h"
#include "rules/feedback/TapEffectSystem.h"
#include "rules/merging/MergeSystem.h"
#include "rules/purchasing/PurchasingManageSystem.h"
#include "rules/skins/SkinControllSystem.h"
#include "ui/AllCanvases.h"
#include "ui/MainGameCanvasItems.h"
#include "ui/shop/ShopUI.h"

namespace stickworks {
namespace {

// A canvas without a shop gives null, which is passed on to the skin system as it is.
ShopContent_Skin* SkinShopTabOf(const MainGameCanvasItems& items) {
    return items.shopUI ? items.shopUI->skinShopUI : nullptr;
}

}  // namespace

// Add takes a type and the arguments for a new system, AddSingle an object that already exists.
// What a single system remembers therefore carries over into the next run unless EndRun drops it.
SystemList GameSystems::ListForNewRun() {
    SystemList list;
    list.Add<PurchasingManageSystem>();

    // What the others stand on.
    list.Add<TouchSystem>();
    list.Add<PoolSystem>();
    list.Add<HapticsSystem>();
    list.Add<LifeTimeSystem>();
    list.Add<TweenSystem>();
    // Dereferenced here, so the scene must have set it before the first run is made; the same goes
    // for the canvases below.
    list.Add<BackGroundControllSystem>(*main.backGroundObjects);
    list.Add<InputSystem>();

    // The rules, and the workshop that they govern.
    list.Add<MergeSystem>();
    list.AddSingle(gameRuleSystem);
    list.AddSingle(workerSystem);
    list.Add<BatteryChargeSystem>();
    list.Add<BeltConveyorSystem>();
    list.Add<AreaMoveSystem>();
    list.Add<ObjectUnlockSystem>();
    list.Add<ShipStationSystem>();
    list.Add<RocketStationSystem>();
    list.Add<HumanGeneratorStationSystem>();
    list.Add<UFOStationSystem>();
    list.AddSingle(balloonWorkerEffectSystem);
    list.Add<RowerSystem>();
    list.Add<FillMeterSystem>();
    list.Add<SkinControllSystem>(SkinShopTabOf(*main.canvases->mainGameCanvas));

    // What shows or follows the outcome.
    list.AddSingle(uiSystem);
    list.AddSingle(gameSoundSystem);
    list.Add<CameraSystem>();
    list.Add<PowerGeneratorSystem>();
    list.Add<HumanCultureFluidSystem>();
    list.Add<TapEffectSystem>(*main.canvases->mainGameCanvas);
    list.AddSingle(tutorialSystem);

    return list;
}

// Looks the systems up by type, so each type named here must also be added in ListForNewRun. The
// pointers are borrowed from the list and are good for that run only, as none of these is a single
// system.
std::vector<AGameSystem*> GameSystems::EffectSystemsOf(const SystemList& list) {
    return {&list.Get<TweenSystem>(),      &list.Get<LifeTimeSystem>(), &list.Get<HapticsSystem>(),
            &list.Get<UFOStationSystem>(), &list.Get<CameraSystem>(),   &list.Get<BackGroundControllSystem>()};
}

// Of the single systems these two have sub-managers to let go between runs.
void GameSystems::EndRun() {
    gameRuleSystem.DropSubManagers();
    uiSystem.DropSubManagers();
}

}  // namespace stickworks
