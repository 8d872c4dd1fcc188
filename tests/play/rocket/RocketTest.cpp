#include "engine/render/Camera.h"
#include "framework/util/Lists.h"
#include "game/components/MachineComponents.h"
#include "game/components/StationComponents.h"
#include "game/world/GameEnvironment.h"
#include "support/EngineTest.h"
#include "support/WorkshopTest.h"

namespace stickworks {
namespace {

constexpr const char* STATION = "Rocket_Station";
constexpr int FIRST_SEGMENTS = 5;

class RocketTest : public WorkshopTest {
protected:
    void PrepareStation(int level, int segments) {
        auto record = std::make_shared<SaveData_RocketStation>();
        record->unlockLevel = level;
        record->currentChargeAmount = segments;
        save.largeMachineSaveData.Add(STATION, {record});
        save.areaLevels.Add("Rocket", std::clamp(level, 0, 3));
    }
    void Seat(int level, std::initializer_list<const char*> generators) {
        for (const char* generator : generators) save.existHumanInfos.push_back({level, generator});
    }
    void GoToTheSite() {
        Tap("areaMoveButton_Right");
        Wait(2);
        ASSERT_EQ(Stat().currentArea, &Site());
    }
    void SitOutTheLaunch() {
        ASSERT_TRUE(WaitUntil([] { return Rocket().state == RocketComponent::State::Firing; }));
        Wait(1);
        EXPECT_FALSE(Stat().playable);
        ASSERT_TRUE(WaitUntil([] { return Rocket().state == RocketComponent::State::WaitCharge; }, 25));
        Wait(4);
        EXPECT_TRUE(Stat().playable);
    }
    void KillAndPlay() {
        Kill();
        Play();
    }

    static AreaInfo& Site() { return *Stat().gameEnvironment->areaInfos.at(1); }
    static Entity& Station() { return Site().largeMachineEntities.front()->ToEntity(); }
    static RocketComponent& Rocket() { return *Station().GetComponent<RocketStationComponent>()->currentRocket; }
    static FillMeterComponent& Meter() { return *Rocket().owner->GetComponent<FillMeterComponent>(); }
    static int Launches(const std::string& kind) {
        return Station().GetComponent<LargeMachineComponent>()->fireCounter.ValueOr(kind, 0);
    }
    static void Charge(int segments) {
        for (int i = 0; i < segments; ++i) Bus().onMeterCharge(Meter(), 1e6f);
    }
};

TEST_F(RocketTest, APlayerOpensTheSiteFeedsTheBeltAndLaunches) {
    basicSave.money = 10'000'000;
    Seat(9, {""});
    Seat(10, {""});
    StartFromSave();
    GoToTheSite();
    Tap("lockButton");
    Wait(4);
    ASSERT_EQ(Site().currentLevel, 0);
    const int paid = Stat().money;
    EXPECT_EQ(basicSave.money - paid, Site().lockInfo.requireMoney);

    Drag("human:0", "Rocket_HandleCrank");
    Drag("human:1", "Rocket_Belt_1");
    ASSERT_TRUE(WaitUntil([] { return Meter().fillAmount == 1; }, 60));
    Charge(FIRST_SEGMENTS - 2);
    ASSERT_TRUE(WaitUntil([] { return Launches("Rocket") == 1; }, 60));
    SitOutTheLaunch();
    EXPECT_EQ(Stat().money, paid + Resources().rocketTemplates[0]->getMoneyAmount);
    EXPECT_NEAR(Site().areaLevelInfos[1].areaParent->LocalPosition().y, 0, 1e-3f);
    EXPECT_TRUE(WaitUntil([] { return Meter().meterInfos[0].fillRate > 0; })) << "the humans are back at work";

    KillAndPlay();
    EXPECT_EQ(Rocket().rocketType->typeName, "SpaceShuttle");
    EXPECT_EQ(Site().currentLevel, 1);
    EXPECT_EQ(Launches("Rocket"), 1);
}

TEST_F(RocketTest, ARocketThatFillsUnseenWaitsForThePlayerEvenOverARestart) {
    PrepareStation(0, FIRST_SEGMENTS - 1);
    save.machineUnlockStatuses.Add("Rocket_Windmill", false);
    Seat(12, {"Rocket_Windmill"});
    StartFromSave();
    // However long the crew takes to fill the segment, the player is not there to see it.
    ASSERT_TRUE(WaitUntil([] { return Meter().fillAmount == FIRST_SEGMENTS; }, 900));
    Wait(1);
    EXPECT_EQ(Site().preparedActions.size(), 1u);

    KillAndPlay();
    EXPECT_EQ(Meter().fillAmount, FIRST_SEGMENTS);
    EXPECT_EQ(Site().preparedActions.size(), 1u);
    EXPECT_EQ(Launches("Rocket"), 0);

    GoToTheSite();
    EXPECT_EQ(Launches("Rocket"), 1);
    EXPECT_THAT(Site().preparedActions, testing::IsEmpty());
}

TEST_F(RocketTest, ALaunchTakesTheHumanOffTheFinger) {
    PrepareStation(0, 0);
    Seat(0, {""});
    StartFromSave();
    GoToTheSite();
    game->touches.Press(0, Locate("human:0"));
    Wait(0.5);
    ASSERT_TRUE(Stat().selectedHumanInfo.worker);
    Charge(FIRST_SEGMENTS);
    SitOutTheLaunch();
    EXPECT_FALSE(Stat().selectedHumanInfo.worker);
    EXPECT_THAT(HumanStates(), testing::ElementsAre(HumanState{0}));
}

TEST_F(RocketTest, TwoChargesInOneFrameLaunchOnceAndAKillInFlightLeavesTheNextRocketEmpty) {
    PrepareStation(0, FIRST_SEGMENTS - 1);
    StartFromSave();
    GoToTheSite();
    Charge(2);
    Wait(1);

    KillAndPlay();
    EXPECT_EQ(Launches("Rocket"), 1);
    EXPECT_EQ(Rocket().rocketType->typeName, "SpaceShuttle");
    EXPECT_EQ(Meter().fillAmount, 0);
    EXPECT_EQ(Site().currentLevel, 1);
}

TEST_F(RocketTest, AKillInAnyFrameOfALaunchLeavesOneLaunchThatRaisedTheSiteOnce) {
    PrepareStation(0, FIRST_SEGMENTS - 1);
    for (const int frames : {0, 1, 2, 90}) {
        StartFromSave();
        GoToTheSite();
        Charge(1);
        for (int frame = 0; frame < frames; ++frame) game->Step();
        KillAndPlay();
        if (Launches("Rocket") == 0) {
            GoToTheSite();
            SitOutTheLaunch();
        }
        EXPECT_EQ(Launches("Rocket"), 1) << frames;
        EXPECT_EQ(Site().currentLevel, 1) << frames;
        EXPECT_EQ(Rocket().rocketType->typeName, "SpaceShuttle") << frames;
        Kill();
    }
}

TEST_F(RocketTest, ARecordBeyondTheLastKindLoadsAsThatKindWhichFliesAgainAndAgain) {
    PrepareStation(99, 99);
    StartFromSave();
    const RocketType* last = Resources().rocketTemplates.back();
    const Vector3 onThePad = Rocket().owner->transform.LocalPosition();
    GoToTheSite();
    SitOutTheLaunch();

    EXPECT_EQ(Launches(last->typeName), 1);
    EXPECT_EQ(Rocket().rocketType, last);
    EXPECT_EQ(Meter().fillAmount, 0);
    EXPECT_EQ(Rocket().owner->transform.LocalPosition(), onThePad);
    EXPECT_FALSE(IsActive("fireEffect"));
    EXPECT_EQ(Site().currentLevel, 3);
}

TEST_F(RocketTest, AnAreaSavedAheadOfItsStationBeforeAKillRisesNoFurther) {
    PrepareStation(2, 0);
    save.areaLevels["Rocket"] = 3;
    StartFromSave();
    const std::string kind = Rocket().rocketType->typeName;
    GoToTheSite();
    Charge(CountOf(Meter().meterInfos) + 1);
    SitOutTheLaunch();
    EXPECT_EQ(Launches(kind), 1);
    EXPECT_EQ(Site().currentLevel, 3);
}

TEST_F(RocketTest, TheFlightIsSeenForSecondsAndTheCameraSettlesBackAfterIt) {
    PrepareStation(0, FIRST_SEGMENTS - 1);
    StartFromSave();
    GoToTheSite();
    SceneObject& rocket = Rocket().owner->sceneObject;
    const float pad = rocket.transform.Position().y;
    Charge(1);
    ASSERT_TRUE(WaitUntil([&] { return rocket.transform.Position().y > pad + 0.01f; }, 10));

    // Under the top tenth of the screen stand the money and the counters.
    const float counters = 0.9f * Engine::Current().ScreenSize().y;
    double seen = 0;
    for (; seen < 10; seen += Playtest::FRAME) {
        const std::optional<Vector2> point = ScreenPointOf(rocket);
        if (!point || point->y > counters) break;
        game->Step();
    }
    EXPECT_GT(seen, 1.5) << "seconds of flight before the rocket is behind the counters";

    SitOutTheLaunch();
    EXPECT_THAT(Stat().mainCamera->GetTransform().Position(),
                IsAt(Stat().currentMoveableArea->cameraTransform->Position()));
}

TEST_F(RocketTest, ABatteryThatFindsEverySocketTakenChargesNothing) {
    PrepareStation(0, 0);
    StartFromSave();
    const auto sockets = Station().GetComponent<RocketStationComponent>()->batteryDischargeSpots.size();
    for (std::size_t i = 0; i <= sockets; ++i) {
        Entity& battery =
            LoadedRun()->masterSystem.gameFunction.onSpawnEntityFromPool(Resources().bringBatteryTemplate);
        battery.transform.SetPosition(Station().transform.Position());
        Bus().onSpawnedEntity(battery);
        Bus().onBroughtBattery(Station(), battery);
    }
    Wait(1.5);
    EXPECT_FLOAT_EQ(Meter().meterInfos[0].fillRate, sockets * 100 * Resources().rocketMiniMeterIncreaseAmount);
}

TEST_F(RocketTest, ThrownBatteriesShrinkAwayInsteadOfHeapingUpAndTheNextFromThePoolIsWhole) {
    PrepareStation(0, 0);
    StartFromSave();
    GoToTheSite();
    const auto sockets = Station().GetComponent<RocketStationComponent>()->batteryDischargeSpots.size();
    const auto bring = [] {
        Entity& battery =
            LoadedRun()->masterSystem.gameFunction.onSpawnEntityFromPool(Resources().bringBatteryTemplate);
        Bus().onSpawnedEntity(battery);
        battery.transform.SetPosition(Station().transform.Position());
        Bus().onBroughtBattery(Station(), battery);
        return &battery;
    };
    std::vector<Entity*> thrown;
    for (std::size_t i = 0; i <= sockets; ++i) thrown.push_back(bring());
    // Docked, drained and thrown, and then a little longer; a thrown battery's lifetime is longer still.
    Wait(2.2);
    for (const Entity* battery : thrown) {
        ASSERT_TRUE(battery->sceneObject.IsActive());
        EXPECT_LT(glm::length(battery->transform.LocalScale()), 0.05f);
    }
    Wait(2);
    const Vector3 whole = Resources().bringBatteryTemplate->Prototype().transform.LocalScale();
    EXPECT_THAT(bring()->transform.LocalScale(), IsAt(whole));
}

TEST_F(RocketTest, ASegmentChargedToTheBrimWaitsForTheNextChargeAndKeepsAllOfIt) {
    PrepareStation(0, 0);
    StartFromSave();
    const MeterInfo& first = Meter().meterInfos[0];
    Bus().onMeterCharge(Meter(), first.fillMax);
    EXPECT_EQ(Meter().fillAmount, 0);

    Bus().onMeterCharge(Meter(), 1e6f);
    EXPECT_EQ(Meter().fillAmount, 1);
    EXPECT_EQ(first.fillRate, first.fillMax + 1e6f);
    EXPECT_EQ(Meter().meterInfos[1].fillRate, 0) << "one charge completes one segment at most";
}

TEST_F(RocketTest, ABeltRunsDownByItselfAndStandsStillDuringALargeAnimation) {
    PrepareStation(0, 0);
    StartFromSave();
    GoToTheSite();
    auto& belt = *ComponentOf<BeltConveyorComponent>(*FindActiveObjects("Rocket_Belt").front());
    PowerGeneratorComponent& module = *belt.conveyorModulesEntities.at(1);
    // Each unit of energy speeds it up by a step, up to its top speed.
    const float step = Resources().beltMoveSpeedBase;
    ASSERT_EQ(belt.beltMoveSpeed, 0);
    Bus().onEnergyTransported(module);
    EXPECT_FLOAT_EQ(belt.beltMoveSpeed, step);
    for (int unit = 0; unit <= belt.beltMoveSpeedMax / step; ++unit) Bus().onEnergyTransported(module);
    EXPECT_GE(belt.beltMoveSpeed, belt.beltMoveSpeedMax);
    EXPECT_LE(belt.beltMoveSpeed, belt.beltMoveSpeedMax + step);
    // A battery comes on once the belt has run for its interval.
    belt.batterySpawnCounter = 0.6f * belt.batterySpawnInterval;
    Bus().onEnergyTransported(module);
    EXPECT_THAT(belt.bringBatteries, testing::IsEmpty());
    belt.batterySpawnCounter = belt.batterySpawnInterval;
    Bus().onEnergyTransported(module);
    ASSERT_THAT(belt.bringBatteries, testing::SizeIs(1));
    const Transform& battery = belt.bringBatteries.front().batteryEntity->transform;
    const float speed = belt.beltMoveSpeed = 1.5f;

    Stat().playable = false;
    const Vector3 stopped = battery.Position();
    Wait(1);
    EXPECT_EQ(battery.Position(), stopped);
    EXPECT_EQ(belt.beltMoveSpeed, speed);
    Stat().playable = true;

    const double runDown = speed / Resources().beltMoveSpeedDownAmount;
    EXPECT_FALSE(WaitUntil([&] { return belt.beltMoveSpeed == 0; }, runDown - 0.2));
    EXPECT_TRUE(WaitUntil([&] { return belt.beltMoveSpeed == 0; }, 0.4));
    const Vector3 ranDown = battery.Position();
    EXPECT_GT(glm::distance(ranDown, stopped), 1);
    Wait(1);
    EXPECT_EQ(battery.Position(), ranDown);
    EXPECT_THAT(belt.bringBatteries, testing::SizeIs(1));
}

using LongRocketTest = RocketTest;

TEST_F(LongRocketTest, AModestCrewFillsTheFirstRocketInTwoToFourMinutes) {
    PrepareStation(0, 0);
    Seat(2, {"Rocket_HandleCrank", "Rocket_HandleCrank", "Rocket_HandleCrank"});
    Seat(1, {"Rocket_Belt_1", "Rocket_Belt_2"});
    StartFromSave();
    int seconds = 0;
    for (; seconds < 600 && Meter().fillAmount < FIRST_SEGMENTS; ++seconds) Wait(1);
    RecordProperty("seconds", seconds);
    EXPECT_THAT(seconds, testing::AllOf(testing::Ge(120), testing::Le(240)));
}

}  // namespace
}  // namespace stickworks
