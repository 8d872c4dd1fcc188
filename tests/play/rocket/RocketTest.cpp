/*
 * Plays the rocket site from charging to launch and on to the next rocket, mostly through real
 * taps and drags, with bus events where waiting for a crew would take too long. Tests first fill
 * the save through PrepareStation and Seat, then start the game, and usually travel to the site,
 * because a full rocket launches only before the player's eyes. SitOutTheLaunch then follows the
 * rocket's state from Firing back to WaitCharge. Several tests kill the game midway and play on,
 * to check that a launch is counted once and raises the site once.
 */
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/Canvas.h"
#include "framework/util/Lists.h"
#include "game/components/EffectComponents.h"
#include "game/components/MachineComponents.h"
#include "game/components/StationComponents.h"
#include "game/world/AreaQueries.h"
#include "game/world/GameEnvironment.h"
#include "playtest/Sight.h"
#include "playtest/Targets.h"
#include "production/belts/BeltConveyorSystem.h"
#include "support/EngineTest.h"
#include "support/WorkshopTest.h"

namespace stickworks {
namespace {

constexpr const char* STATION = "Rocket_Station";
// The number of segments of the first rocket. A station prepared with one fewer is a single charge
// away from its launch.
constexpr int FIRST_SEGMENTS = 5;

/// Where the buttons and counters at the top of the HUD stand on the screen. The launch's bonus rises among them and
/// is left out: it is drawn over the rocket's smoke on purpose.
std::vector<Rect> UpperHudRects() {
    std::vector<Rect> rects;
    const SceneObject& upper = *FindActiveObjects("upperUIsGroup").front();
    const Canvas& canvas = *upper.GetInParents<Canvas>();
    for (const PlacedGraphic& placed : canvas.DrawnGraphics()) {
        const Transform& at = placed.graphic->Object().transform;
        // The canvas hands out everything it draws, so graphics outside the upper group are
        // dropped, and so are those too faint to hide anything.
        if (placed.color.a < 0.1f || !at.IsUnder(upper.transform)) continue;
        bool isBonus = false;
        // The bonus component may sit on an ancestor of the graphic, so the whole chain of parents
        // is searched.
        for (const Transform* up = &at; up && !isBonus; up = up->Parent())
            isBonus = ComponentOf<BonusMoneyTextEffectComponent>(up->Object()) != nullptr;
        const std::optional<Rect> rect = ScreenRectOf(canvas, placed.toCanvas, placed.graphic->GetWidget().LocalRect());
        if (rect && !isBonus) rects.push_back(*rect);
    }
    return rects;
}

/// Where the points of the rocket's own body fall on the screen, through the main camera: its flame and smoke, and
/// the coins that it scatters, are left out.
std::vector<Vector2> BodyPointsOf(RocketComponent& rocket, const Camera& camera) {
    std::vector<Vector2> points;
    SceneObject& root = rocket.owner->sceneObject;
    const Matrix4 toClip = camera.WorldToClip();
    for (const SceneObject* part : root.Tree()) {
        const Renderer* renderer = part->Get<Renderer>();
        if (!renderer || !part->IsActive() || part->transform.IsUnder(*rocket.fireEffectTransform)) continue;
        bool isEffect = false;
        // The walk stops below the root, which is the rocket's own entity object; counting an
        // entity found there would rule out every part of the body. An entity further down marks
        // something that merely hangs on the rocket.
        for (const Transform* up = &part->transform; up && up != &root.transform && !isEffect; up = up->Parent())
            isEffect = up->Object().Get<EntityComponent>() != nullptr;
        if (isEffect) continue;
        for (const Vertex& vertex : renderer->mesh->vertices) {
            const Vector4 clip = toClip * part->transform.LocalToWorld() * Vector4(vertex.position, 1);
            // Dividing by w gives -1 to 1 across the screen, and adding one and halving gives 0 to
            // 1. A quotient of 0.5 becomes 0.75, which is pixel 750 on a screen 1000 wide. Points
            // above the top edge have a y of at least the screen's height.
            points.push_back((Vector2(clip) / clip.w + 1.f) / 2.f * Engine::Current().ScreenSize());
        }
    }
    return points;
}

class RocketTest : public WorkshopTest {
protected:
    // Must come before the game starts, as it only fills the save. The station keeps the level as
    // given while the area's level is held within 0 to 3, so a level of 99 is saved as 99 for the
    // station and 3 for the area.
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
    // Call it once the last charge is in, while the rocket is firing or about to. Input has to be
    // locked during the flight and free again four seconds after the next rocket waits for its
    // charge. A failed ASSERT here leaves only this helper, and the test goes on with its next
    // line.
    void SitOutTheLaunch() {
        ASSERT_TRUE(WaitUntil([] { return Rocket().state == RocketComponent::State::Firing; }));
        Wait(1);
        EXPECT_FALSE(Stat().playable);
        ASSERT_TRUE(WaitUntil([] { return Rocket().state == RocketComponent::State::WaitCharge; }, 25));
        Wait(4);
        EXPECT_TRUE(Stat().playable);
    }
    // Play goes on from what the killed game had saved by then, whereas StartFromSave begins from
    // the test's own save.
    void KillAndPlay() {
        Kill();
        Play();
    }

    static AreaInfo& Site() { return *Stat().gameEnvironment->areaInfos.at(1); }
    static Entity& Station() { return Site().largeMachineEntities.front()->ToEntity(); }
    // Looked up on every call, so that it follows the station's current rocket and holds nothing
    // over from a run that was killed.
    static RocketComponent& Rocket() { return *Station().GetComponent<RocketStationComponent>()->currentRocket; }
    static FillMeterComponent& Meter() { return *Rocket().owner->GetComponent<FillMeterComponent>(); }
    static int Launches(const std::string& kind) {
        return Station().GetComponent<LargeMachineComponent>()->fireCounter.ValueOr(kind, 0);
    }
    // One call completes one segment at most, whatever it brings, so the number of calls decides:
    // at 4 segments of 5, Charge(1) completes the first rocket.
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
    // The balance left after the purchase, not the price; the launch's reward is later added on
    // top of it.
    const int paid = Stat().money;
    EXPECT_EQ(basicSave.money - paid, Site().lockInfo.requireMoney);

    Drag("human:0", "Rocket_HandleCrank");
    Drag("human:1", "Rocket_Belt_1");
    ASSERT_TRUE(WaitUntil([] { return Meter().fillAmount == 1; }, 60));
    // The crew has filled one segment and these three calls bring it to 4 of 5, so the last
    // segment, and with it the launch, still comes from the humans' own work on the belt.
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
    // The full rocket is held as a single prepared action of the area. After the restart there
    // must again be exactly one, with no launch counted, and arriving at the site uses it up.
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
    // The finger is pressed and not lifted, so the human is still in hand when the launch begins.
    // Afterwards he must be in no hand and on no seat, with his level unchanged.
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
    // At 4 of 5, the first charge completes the rocket and the second arrives in the same frame.
    // It must neither launch again nor count towards the next rocket, which is found empty after
    // the kill.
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
    // The kills fall right after the charge, one and two frames later, and well into the launch,
    // so that they land on both sides of the moment when the launch is saved.
    for (const int frames : {0, 1, 2, 90}) {
        StartFromSave();
        GoToTheSite();
        Charge(1);
        for (int frame = 0; frame < frames; ++frame) game->Step();
        KillAndPlay();
        // When the kill came before the launch was saved, the rocket is still waiting and flies on
        // the next visit. Either way the count must end at one.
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
    // Both numbers lie past the end: the level stands for the last kind, and 99 segments count as
    // full, so the rocket flies on arrival without any charge.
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
    // The station stands at 2 and the area already at 3, as if the game had died between saving
    // the one and the other. The launch lifts the station's level but must leave the area where it
    // is.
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

TEST_F(RocketTest, TheFlightIsWatchedInTheOpenUntilTheRocketRacesOffAndTheCameraSettlesBackSoonAfter) {
    PrepareStation(0, FIRST_SEGMENTS - 1);
    StartFromSave();
    GoToTheSite();
    SceneObject& rocket = Rocket().owner->sceneObject;
    const float pad = rocket.transform.Position().y;
    // Taken before the charge, while the camera is still at rest, because the launch moves it.
    const Vector3 rest = Stat().mainCamera->GetTransform().Position();
    Charge(1);
    ASSERT_TRUE(WaitUntil([&] { return rocket.transform.Position().y > pad + 0.01f; }, 10));

    // From lift-off until the rocket has left the screen: how long it is seen whole and clear of the counters and the
    // buttons above, and how long it then spends partly behind them.
    double clear = 0;
    double behind = 0;
    double raised = 0;
    for (double flown = 0; flown < 10; flown += Playtest::FRAME) {
        const std::vector<Vector2> body = BodyPointsOf(Rocket(), *Stat().mainCamera);
        const Vector2 screen = Engine::Current().ScreenSize();
        // Not one point of the body is below the top edge any more, so the rocket has left the
        // screen and the measuring ends.
        if (std::ranges::none_of(body, [&](const Vector2& point) { return point.y < screen.y; })) break;
        const bool whole = std::ranges::all_of(body, [&](const Vector2& point) { return point.y < screen.y; });
        const std::vector<Rect> hud = UpperHudRects();
        const bool covered = std::ranges::any_of(body, [&](const Vector2& point) {
            return std::ranges::any_of(hud, [&](const Rect& button) { return button.Contains(point); });
        });
        (whole && !covered && behind == 0 ? clear : behind) += Playtest::FRAME;
        game->Step();
    }
    EXPECT_GT(clear, 1.8) << "seconds of flight in the open";
    EXPECT_LT(behind, 1) << "seconds from the rocket's first touch of the HUD to its leaving the screen";

    // The tray covers the lower machines while the camera is up: it comes down soon after the rocket has gone.
    const auto isUp = [&] { return Stat().mainCamera->GetTransform().Position().y > rest.y + 0.5f; };
    for (; raised < 10 && isUp(); raised += Playtest::FRAME) game->Step();
    EXPECT_LT(raised, 2) << "seconds that the camera stays up after the rocket has gone";

    // The rocket must still be in its Firing state here, although it has left the screen and the
    // camera is down, as the helper waits for that state first.
    SitOutTheLaunch();
    EXPECT_THAT(Stat().mainCamera->GetTransform().Position(),
                IsAt(Stat().currentMoveableArea->cameraTransform->Position()));
}

TEST_F(RocketTest, APlayerWhoLeavesWhileTheCameraGoesToTheSitesNewPartIsFollowedByIt) {
    PrepareStation(1, 0);
    // The launch gives play back a second before the camera has shown the part that it raised.
    for (const auto& [way, area] : {std::pair{"stairsDown", "Underground"}, {"areaMoveButton_Left", "Init"}}) {
        StartFromSave();
        GoToTheSite();
        // This is not the first kind of rocket, so the number of segments is asked of its meter.
        Charge(CountOf(Meter().meterInfos));
        ASSERT_TRUE(WaitUntil([] { return Rocket().state == RocketComponent::State::WaitCharge; }, 25));
        // The tap has to fall between the return of input and the end of the camera's move to the
        // new part; a longer wait here would miss the case.
        ASSERT_TRUE(WaitUntil([] { return Stat().playable; }, 5));
        // The launch's offer is turned down at once.
        for (const char* close : {"getHumanPopUpCloseButton", "noAdsPopUpCloseButton"}) {
            if (IsActive(close)) Tap(close);
        }
        Tap(way);
        Wait(3);
        EXPECT_EQ(Stat().currentArea->areaName, area);
        EXPECT_THAT(Stat().mainCamera->GetTransform().Position(),
                    IsAt(CameraPointOf(*Stat().currentArea).cameraTransform->Position()))
            << way;
        EXPECT_TRUE(Stat().playable) << way;
        Kill();
    }
}

TEST_F(RocketTest, ABatteryThatFindsEverySocketTakenChargesNothing) {
    PrepareStation(0, 0);
    StartFromSave();
    const auto sockets = Station().GetComponent<RocketStationComponent>()->batteryDischargeSpots.size();
    // Runs one past the number of sockets: with 3 sockets, 4 batteries arrive and the last finds
    // none free. The expected charge counts the sockets only, at 100 times the increase amount
    // each.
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
    // The batteries are still active, so they have not gone back to the pool; it is their scale
    // alone that has all but vanished.
    for (const Entity* battery : thrown) {
        ASSERT_TRUE(battery->sceneObject.IsActive());
        EXPECT_LT(glm::length(battery->transform.LocalScale()), 0.05f);
    }
    // By now the thrown batteries have had time to return to the pool. The next one may be one of
    // them, and must have the prototype's full scale again.
    Wait(2);
    const Vector3 whole = Resources().bringBatteryTemplate->Prototype().transform.LocalScale();
    EXPECT_THAT(bring()->transform.LocalScale(), IsAt(whole));
}

TEST_F(RocketTest, ASegmentChargedToTheBrimWaitsForTheNextChargeAndKeepsAllOfIt) {
    PrepareStation(0, 0);
    StartFromSave();
    const MeterInfo& first = Meter().meterInfos[0];
    // Reaching fillMax exactly does not complete the segment. The next charge does, and its whole
    // amount stays on the same segment instead of spilling into the second.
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
    // Enough units to reach the top whatever was there before: with a step of 0.5 and a top of 2,
    // units 0 to 4 make five calls. The speed may pass the top, but by no more than one step.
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
    // A known speed makes the time of the run-down predictable. Locking the input then stands in
    // for the large animation, during which neither the battery's place nor the speed may change.
    const float speed = belt.beltMoveSpeed = 1.5f;

    Stat().playable = false;
    const Vector3 stopped = battery.Position();
    Wait(1);
    EXPECT_EQ(battery.Position(), stopped);
    EXPECT_EQ(belt.beltMoveSpeed, speed);
    Stat().playable = true;

    // Speed divided by the loss per second: 1.5 at a loss of 0.5 would take 3 seconds, so the belt
    // must still move at 2.8 and stand by 3.2.
    const double runDown = speed / Resources().beltMoveSpeedDownAmount;
    EXPECT_FALSE(WaitUntil([&] { return belt.beltMoveSpeed == 0; }, runDown - 0.2));
    EXPECT_TRUE(WaitUntil([&] { return belt.beltMoveSpeed == 0; }, 0.4));
    const Vector3 ranDown = battery.Position();
    EXPECT_GT(glm::distance(ranDown, stopped), 1);
    Wait(1);
    EXPECT_EQ(battery.Position(), ranDown);
    EXPECT_THAT(belt.bringBatteries, testing::SizeIs(1));
}

// The belt stands still for the launch, but a battery that a charger has just thrown onto it lands, and waits there.
TEST_F(RocketTest, ABatteryInTheAirWhenALaunchBeginsComesDownOntoTheBeltThatStandsStill) {
    PrepareStation(0, 0);
    StartFromSave();
    GoToTheSite();
    auto& belt = *ComponentOf<BeltConveyorComponent>(*FindActiveObjects("Rocket_Belt").front());
    const auto feeds = std::ranges::find_if(Site().chargerEntities, [](const EntityComponent* entity) {
        const auto* charger = entity->GetComponent<ChargerComponent>();
        return charger && charger->targetBeltConveyor;
    });
    ASSERT_NE(feeds, Site().chargerEntities.end());
    auto& charger = *(*feeds)->GetComponent<ChargerComponent>();
    // Raising the event by hand throws a battery at once, without a crew having to charge it. The
    // belt lists it only after it has landed.
    Bus().onCompleteCharge(charger, charger.batterySpots.front(), 0, true);
    Wait(0.2);
    ASSERT_THAT(belt.bringBatteries, testing::IsEmpty()) << "still in the air";

    Charge(CountOf(Meter().meterInfos));
    Wait(0.1);
    ASSERT_FALSE(Stat().playable);
    Wait(1);
    ASSERT_THAT(belt.bringBatteries, testing::SizeIs(1));
    const Transform& battery = belt.bringBatteries.front().batteryEntity->transform;
    // The landing place is that of the belt module with the charger's own index, at the height at
    // which batteries ride.
    Vector3 entry = belt.conveyorModules.at(charger.index).parent->GetTransform().Position();
    entry.y = BeltConveyorSystem::BATTERY_IN_CONVEYOR_Y_OFFSET;
    EXPECT_THAT(battery.Position(), IsAt(entry));
    Wait(2);
    EXPECT_FALSE(Stat().playable);
    EXPECT_THAT(battery.Position(), IsAt(entry)) << "the belt stands still while the rocket flies";
}

using LongRocketTest = RocketTest;

TEST_F(LongRocketTest, AModestCrewFillsTheFirstRocketInTwoToFourMinutes) {
    PrepareStation(0, 0);
    Seat(2, {"Rocket_HandleCrank", "Rocket_HandleCrank", "Rocket_HandleCrank"});
    Seat(1, {"Rocket_Belt_1", "Rocket_Belt_2"});
    StartFromSave();
    int seconds = 0;
    // Counts in whole seconds and gives up at 600, so a crew that never finishes fails the range
    // check instead of hanging the test.
    for (; seconds < 600 && Meter().fillAmount < FIRST_SEGMENTS; ++seconds) Wait(1);
    RecordProperty("seconds", seconds);
    EXPECT_THAT(seconds, testing::AllOf(testing::Ge(120), testing::Le(240)));
}

}  // namespace
}  // namespace stickworks
