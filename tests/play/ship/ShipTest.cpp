/*
 * Plays the harbour: opening the quay, filling ships with batteries, their coming and going, and
 * the pay. A ship comes in as Start, lies in Wait until it is full and leaves as End, after which
 * another becomes the current ship. Tests either let humans make the batteries or raise the belt's
 * events themselves. The static helpers search the scene on each call, so they stay right when the
 * ship changes or the game restarts.
 */
#include "framework/ecs/EntityComponent.h"
#include "framework/runtime/SplineMeshComponent.h"
#include "game/components/HumanComponents.h"
#include "game/components/MachineComponents.h"
#include "game/components/StationComponents.h"
#include "game/systems/GameFunction.h"
#include "game/world/AreaInfo.h"
#include "game/world/GameEnvironment.h"
#include "support/EngineTest.h"
#include "support/WorkshopTest.h"

namespace stickworks {
namespace {

class ShipTest : public WorkshopTest {
protected:
    /// The first rocket has flown.
    ShipTest() {
        // The flight is entered in the station's record and the area's level is saved beside it,
        // so the session starts as if the rocket area had been opened and used.
        auto rocket = std::make_shared<SaveData_RocketStation>();
        rocket->unlockLevel = 1;
        rocket->fireCounter.Add("Rocket", 1);
        save.largeMachineSaveData.Add("Rocket_Station", {rocket});
        save.areaLevels.Add("Rocket", 1);
    }
    void GoToTheQuay() {
        // The quay lies two areas to the right, and each move needs time to finish before the next
        // tap.
        for (int i = 0; i < 2; ++i) {
            Tap("areaMoveButton_Right");
            Wait(2);
        }
    }
    bool WaitForShip(ShipMovementStata movement, double seconds = 10) {
        // Asks for the current ship on each check, because the one that leaves is replaced during
        // the wait.
        return WaitUntil([&] { return Ship().currentMovement == movement; }, seconds);
    }
    /// As the belt would.
    static void BringBatteries(int count) {
        for (int i = 0; i < count; ++i) {
            Entity& battery = GameFunction::DefaultSpawnEntity(Resources().bringBatteryTemplate);
            battery.transform.SetPosition(Station().transform.Position());
            // Each battery is announced as spawned before it is handed over, so the game knows the
            // entity by the time the station receives it.
            Bus().onSpawnedEntity(battery);
            Bus().onBroughtBattery(Station(), battery);
        }
    }

    static Entity& Station() { return FindActiveObjects("Ship_Station").front()->Get<EntityComponent>()->ToEntity(); }
    static LargeMachineComponent& Machine() { return *Station().GetComponent<LargeMachineComponent>(); }
    // Needs a station that already has a ship, as the pointer is followed unchecked.
    static ShipComponent& Ship() { return *Station().GetComponent<ShipStationComponent>()->currentShip; }
    static const ShipType& Kind(int index) { return *Resources().systemResources_ShipStation.shipTemplates[index]; }
};

TEST_F(ShipTest, APlayerOpensTheQuaySendsAShipAndGetsScrews) {
    save.existHumanInfos = {{10, ""}, {11, ""}};
    StartFromSave();
    GoToTheQuay();
    Tap("lockButton");
    Wait(4);
    ASSERT_EQ(Stat().currentArea->currentLevel, 0);
    EXPECT_EQ(Stat().currentScrew, 0) << "the first ship of a run brings none";

    // Both humans are needed: one works the pump that charges batteries, the other the belt that
    // carries them to the ship.
    Drag("human:0", "Ship_Pump");
    Drag("human:1", "Ship_Belt_1");
    ASSERT_TRUE(WaitForShip(ShipMovementStata::End, 90));
    // Money is paid as the ship leaves. The exact sum also shows that opening the quay cost
    // nothing.
    EXPECT_EQ(Stat().money, basicSave.money + Kind(0).getMoneyAmount);
    ASSERT_TRUE(WaitForShip(ShipMovementStata::Start));
    // The next ship has to begin its way in out of sight, or it would pop up before the player's
    // eyes.
    EXPECT_FALSE(Stat().IsVisible(Ship().owner->transform.Position()));
    // Screws arrive some time after the money, so they are waited for.
    ASSERT_TRUE(WaitUntil([] { return Stat().currentScrew == Kind(0).getScrewAmount; }));

    Kill();
    Play();
    Wait(8);
    // Ending the session and loading it again must neither lose the screws nor pay them twice.
    EXPECT_EQ(Stat().currentScrew, Kind(0).getScrewAmount);
    EXPECT_EQ(Machine().fireCounter["Rowboat"], 1);
}

TEST_F(ShipTest, GeneratorsBringTheKindsInOrderAndNoKindComesTwiceRunning) {
    save.areaLevels.Add("Ship", 0);
    // Enough to buy every generator below, so no ship has to earn first.
    basicSave.money = 10'000'000;
    StartFromSave();
    GoToTheQuay();
    // Each purchase raises the level by one: 0, 1, 2. The hand crank appears twice because a
    // further plot of that name is bought last.
    for (const auto& [generator, level] :
         {std::pair{"Ship_HandleCrank", 0}, {"Ship_RoomRunner", 1}, {"Ship_HandleCrank", 2}}) {
        Tap(generator + std::string("_Plot/lockSign"));
        Wait(3);
        EXPECT_EQ(Machine().machineSpawnLevel, level) << generator;
    }

    for (int voyage = 0; voyage < 5; ++voyage) {
        // Refers to this voyage's ship even after Ship() has moved on to the next, so that the two
        // kinds can be compared.
        const ShipComponent& ship = Ship();
        // With room for one battery only, filling up to one short would bring none.
        ASSERT_GT(ship.fillAmount, 1);
        BringBatteries(ship.fillAmount - 1);
        Wait(3);
        EXPECT_EQ(Ship().currentMovement, ShipMovementStata::Wait) << "a battery short of full";
        // Three come where one fits. With room for 10, 9 + 3 = 12 are brought and the ship must
        // hold exactly 10.
        BringBatteries(3);
        ASSERT_TRUE(WaitForShip(ShipMovementStata::End));
        EXPECT_THAT(ship.batteries, testing::SizeIs(ship.fillAmount));
        ASSERT_TRUE(WaitForShip(ShipMovementStata::Start));
        EXPECT_NE(Ship().shipType, ship.shipType);
        // Sent while the new ship is still on its way in.
        BringBatteries(1);
        // The next comes in slowing evenly from its top speed to a stop over the length of its path.
        const double arriving =
            2 * Station().GetComponent<ShipStationComponent>()->startSpline->totalDistance / Ship().maxSpeed;
        // Slowing evenly to a stop, a ship averages half its top speed: a path of 30 at a top
        // speed of 10 takes 2 * 30 / 10 = 6 seconds.
        double took = 0;
        // The extra second ends the loop if the ship never stops, and the check below then fails.
        for (; Ship().currentMovement != ShipMovementStata::Wait && took < arriving + 1; took += Playtest::FRAME) {
            Wait(Playtest::FRAME);
        }
        EXPECT_NEAR(took, arriving, 3 * Playtest::FRAME);
        EXPECT_EQ(Ship().currentAmount, 0) << "a battery that comes too early is lost";
    }
    Restart();
    ASSERT_TRUE(WaitUntil(LoadedRun, 15));
    EXPECT_EQ(Machine().machineSpawnLevel, 2);
}

TEST_F(ShipTest, ABatteryThatNoShipWaitsForHopsOffTheBeltOntoTheQuayAndIsGoneAsItLands) {
    StartFromSave();
    GoToTheQuay();
    Tap("lockButton");
    ASSERT_TRUE(WaitForShip(ShipMovementStata::Wait));
    // A full ship sets off, which leaves the quay without one to take the next battery.
    BringBatteries(Ship().fillAmount);
    ASSERT_TRUE(WaitForShip(ShipMovementStata::End));
    const auto& belt = *ComponentOf<BeltConveyorComponent>(*FindActiveObjects("Ship_Belt").front());
    // The last module of the belt is where a battery leaves it, so the hop has to start there.
    Vector3 end = belt.conveyorModules.back().parent->ToEntity().transform.Position();
    end.y = 0.15f;

    // Spawned by hand, since BringBatteries would put it at the station and keep no hold on it.
    Entity& battery = GameFunction::DefaultSpawnEntity(Resources().bringBatteryTemplate);
    Bus().onSpawnedEntity(battery);
    battery.transform.SetPosition(end);
    // How a battery goes depends on whether it is seen, so the spot must be on screen for this
    // test to mean anything.
    ASSERT_TRUE(Stat().IsVisible(end));
    Bus().onBroughtBattery(Station(), battery);
    float highest = end.y;
    float seaward = end.z;
    for (double seconds = 0; seconds < 1; seconds += Playtest::FRAME) {
        game->Step();
        // Shrunk to almost nothing counts as gone, and its position is no longer followed from
        // then on.
        if (glm::length(battery.transform.LocalScale()) < 0.05f) break;
        highest = std::max(highest, battery.transform.Position().y);
        // The sea lies toward smaller z, so the smallest value tells how far out it strayed.
        seaward = std::min(seaward, battery.transform.Position().z);
    }
    EXPECT_TRUE(battery.sceneObject.IsActive()) << "thrown off, not removed, while it is seen";
    EXPECT_LT(glm::length(battery.transform.LocalScale()), 0.05f) << "gone within a second";
    EXPECT_LT(highest - end.y, 1) << "a hop, not a throw over the water";
    EXPECT_GE(seaward, end.z) << "toward the quay, not the sea";
}

TEST_F(ShipTest, AFreshBatteryRisesIntoItsSocketRatherThanFallingFromOverTheSea) {
    StartFromSave();
    GoToTheQuay();
    Tap("lockButton");
    Wait(3);
    PowerGeneratorComponent& pump = *ComponentOf<PowerGeneratorComponent>(*FindActiveObjects("Ship_Pump").front());
    const ChargerComponent& charger = *pump.Target<ChargerComponent>();
    // Taken before the charging, because the charger's index may move on once this battery is
    // full.
    const Transform& battery = *charger.batterySpots[charger.chargeIndex].batteryObjectTransform;
    const Vector3 socket = battery.Position();
    ASSERT_TRUE(Stat().IsVisible(socket));
    // Feeds just enough energy to fill the spot: with a need of 10 and a power of 3, four events
    // give 12.
    for (float fill = 0; fill < charger.batterySpots[charger.chargeIndex].fillMax; fill += Resources().chargeBasePower)
        Bus().onEnergyTransported(pump);

    float highest = socket.y;
    float lowest = socket.y;
    float seaward = socket.z;
    for (double seconds = 0; seconds < 3; seconds += Playtest::FRAME) {
        game->Step();
        highest = std::max(highest, battery.Position().y);
        lowest = std::min(lowest, battery.Position().y);
        seaward = std::min(seaward, battery.Position().z);
    }
    // The battery must start well below its socket, never pass above it or out to sea, and come to
    // rest exactly in it.
    EXPECT_LT(lowest, socket.y - 1) << "up out of the charger";
    EXPECT_NEAR(highest, socket.y, 1e-3f);
    EXPECT_NEAR(seaward, socket.z, 1e-3f);
    EXPECT_THAT(battery.Position(), IsAt(socket));
}

TEST_F(ShipTest, ASavedLevelBeyondTheKindsCountsAsTheLast) {
    auto record = std::make_shared<SaveData_ShipStation>();
    // Far past the last kind, whose index is 2, so the level has to be brought down to 2 on
    // loading.
    record->unlockLevel = 99;
    save.largeMachineSaveData.Add("Ship_Station", {record});
    StartFromSave();
    EXPECT_EQ(Machine().machineSpawnLevel, 2);
}

// A ship comes and goes in the harbour whichever area the player looks at.
TEST_F(ShipTest, ACheerTakesOutOfTheHandOnlyAHumanFromTheStationsOwnArea) {
    save.existHumanInfos = {{0, FIRST_GENERATOR}};
    StartFromSave();
    const auto& areas = Stat().gameEnvironment->areaInfos;
    // The search compares area names through the pointers, and its result is used at once, so an
    // area named "Ship" has to exist.
    const AreaInfo* quay = *std::ranges::find(areas, "Ship", &AreaInfo::areaName);
    LargeMachineComponent& harbour = *quay->largeMachineEntities.front()->GetComponent<LargeMachineComponent>();
    // A bare machine with only its area set is enough to play a station in the area on screen.
    LargeMachineComponent workshop;
    workshop.putArea = Stat().currentArea;
    for (const auto& [station, kept] : {std::pair{&harbour, true}, {&workshop, false}}) {
        // Pressed and not released, so the human is in the hand when the cheer begins.
        game->touches.Press(0, Locate("human:0"));
        Wait(0.5);
        ASSERT_TRUE(Stat().selectedHumanInfo.worker);
        Bus().onAllWorkerInCurrentAreaAction(*station, {}, true);
        // The harbour's cheer leaves the hand alone, as the human stands in another area. The one
        // from the current area takes it away.
        EXPECT_EQ(Stat().selectedHumanInfo.worker != nullptr, kept) << station->putArea->areaName;
        game->touches.ReleaseAll();
        Wait(0.1);
        // Ends the cheer before the next round, which needs the human running at its generator
        // again.
        Bus().onAllWorkerInCurrentAreaAction(*station, {}, false);
        ASSERT_TRUE(WaitUntil([] { return Humans().front()->state == WorkerComponent::State::Run; }));
        EXPECT_THAT(HumanStates(), testing::ElementsAre(HumanState{0, FIRST_GENERATOR}));
    }
}

}  // namespace
}  // namespace stickworks
