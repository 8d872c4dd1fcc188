/*
 * Checks how the stage is laid out: where a cashed battery lands, what the camera shows on a
 * narrow screen, where humans come to rest and how points are held to the tray. Most tests start a
 * game and measure its objects in world, tray or viewport coordinates. The one on planet rewards
 * needs no game and works on plain data.
 */
#include "engine/render/Camera.h"
#include "framework/ecs/EntityComponent.h"
#include "game/components/HumanComponents.h"
#include "game/components/MachineComponents.h"
#include "game/world/GameEnvironment.h"
#include "support/EngineTest.h"
#include "support/WorkshopTest.h"

namespace stickworks {
namespace {

class StageTest : public WorkshopTest {
protected:
    /// Fills the battery that the first charger is at, and gives the place where it is paid for.
    Vector3 CashBattery() {
        const AreaInfo& area = *Stat().currentArea;
        auto& charger = *area.chargerEntities.front()->GetComponent<ChargerComponent>();
        ChargeLine& spot = charger.batterySpots[charger.chargeIndex];
        // Only a full spot is cashed, so it is filled by hand instead of waiting for a machine to
        // do it.
        spot.fill = spot.fillMax;

        std::optional<Vector3> paidAt;
        // Connected before the event that sets off the payment, so that the place cannot be
        // missed.
        const Connection paying = Bus().onChargedEffectFinished.Connect([&](Vector3 place) { paidAt = place; });
        Bus().onEnergyTransported(*area.machines.front()->GetComponent<PowerGeneratorComponent>());
        EXPECT_TRUE(WaitUntil([&] { return paidAt.has_value(); }));
        // If nothing was paid in time, the failure is already recorded, and the origin is returned
        // so that no empty optional is read.
        return paidAt.value_or(Vector3());
    }
};

TEST_F(StageTest, ACashedBatteryLandsInTheCartAndTheTutorialsShortOfTheTray) {
    StartFromSave();
    const Vector3 cart = FindActiveObjects("Init_Charger/cart").front()->transform.Position();
    // Three rounds with each delay. Every battery has to land above the cart, less than 1 to
    // either side and less than 0.75 along z.
    for (int i = 0; i < 6; ++i) {
        Stat().changeMoneyDelayPower = i < 3 ? 1 : 0.5f;
        const Vector3 offset = CashBattery() - cart;
        EXPECT_LT(std::abs(offset.x), 1) << i;
        EXPECT_LT(std::abs(offset.z), 0.75f) << i;
        EXPECT_GT(offset.y, 0) << i;
    }

    Stat().batterySpreadFixedVector = {0.5f, 9, 7};
    Stat().changeMoneyDelayPower = 0.9f;
    const Vector3 paidAt = CashBattery();
    const Camera& camera = *Stat().mainCamera;
    const Vector3 farEdge = Stat().gameEnvironment->GetClampedPosInMergeSpotCollider({});
    EXPECT_GT(paidAt.y, cart.y);
    // The battery has to appear above the edge of the tray by more than 3 percent of the height of
    // the view.
    EXPECT_GT(camera.WorldToViewport(paidAt).y, camera.WorldToViewport(farEdge).y + 0.03f);
}

TEST_F(StageTest, ANarrowScreenSeesAsWideAsTheDesignedOne) {
    StartFromSave();
    // A point far to the right is clamped to the tray, which gives its right end without knowing
    // its size.
    const Vector3 trayEnd = Stat().gameEnvironment->GetClampedPosInMergeSpotCollider(RIGHT * 100.f);
    // Measured before the screen changes, as the reference for the narrow one.
    const float designed = Stat().mainCamera->WorldToViewport(trayEnd).x;
    Engine::Current().SetScreenSize({450, 1050});
    EXPECT_GT(designed, 0.05f);
    EXPECT_NEAR(Stat().mainCamera->WorldToViewport(trayEnd).x, designed, 1e-4f);
}

TEST_F(StageTest, TheFirstHumanReachesTheTrayWhereItHangsLowest) {
    options.size = {450, 1050};
    Play();
    const Transform& firstView = *Stat().currentArea->areaLevelInfos.front().cameraPoint->cameraTransform;
    // Puts the camera straight at the first level's point, so that the human is dropped under that
    // view.
    Stat().mainCamera->GetTransform().SetPosition(firstView.Position());
    Tap("humanAddButton");
    Wait(1);
    ASSERT_THAT(Humans(), testing::SizeIs(1));
    EXPECT_TRUE(Humans().front()->IsSettled());
    EXPECT_LT(glm::length(Humans().front()->owner->transform.LocalPosition()), 0.1f);
}

TEST_F(StageTest, ACameraPointOfNoAreaFindsNothingAndADropOffTheTrayLandsOnItsEdge) {
    StartFromSave();
    const GameEnvironment& stage = *Stat().gameEnvironment;
    const AreaInfo& init = *stage.areaInfos.front();
    CameraMoveableArea* initPoint = init.areaLevelInfos.front().cameraPoint;
    EXPECT_EQ(stage.GetAreaInfo(initPoint), &init);
    EXPECT_EQ(stage.GetAreaLevelInfo(initPoint), &init.areaLevelInfos.front());
    // A camera point that exists in the scene but is listed by no area. Both lookups must answer
    // null and not fall back on the first area.
    auto& stranger = Engine::Current().MainScene().CreateObject("stranger").Add<CameraMoveableArea>();
    EXPECT_EQ(stage.GetAreaInfo(&stranger), nullptr);
    EXPECT_EQ(stage.GetAreaLevelInfo(&stranger), nullptr);

    const Transform& tray = stage.MergeSpot();
    // The point is given in the tray's own space. One above the tray keeps its x and z, and only
    // its height of 3 becomes 0.
    const Vector3 inside = stage.GetClampedPosInMergeSpotCollider(tray.TransformPoint({0.2f, 3, -0.1f}));
    EXPECT_THAT(tray.InverseTransformPoint(inside), IsAt({0.2f, 0, -0.1f}, 1e-4f));
    const Vector3 beyond =
        tray.InverseTransformPoint(stage.GetClampedPosInMergeSpotCollider(tray.TransformPoint({100, -2, 0.1f})));
    // Half of the world size is compared with a local x, which holds as long as the tray is
    // neither scaled nor turned.
    const Vector3 reach = stage.mergeSpotCollider->WorldBounds().size / 2.f;
    EXPECT_THAT(beyond, IsAt({reach.x, 0, 0.1f}, 1e-4f));
}

TEST(LoopRewardData, APlanetsDiamondsAreThoseOfTheLastStepThatHasBegun) {
    // Each step is the index at which it begins and its diamonds. Index 5 still gets 2, because
    // the step at 6 has not begun, and 10 stays with the last step.
    const LoopRewardData rewards{.loopDiamondGetInfos{{0, 1}, {3, 2}, {6, 5}}};
    const std::pair<int, int> cases[] = {{0, 1}, {2, 1}, {3, 2}, {5, 2}, {6, 5}, {10, 5}};
    for (const auto& [index, diamonds] : cases) {
        EXPECT_EQ(rewards.GetDiamondAmountFromCurrentLoopCount(index), diamonds) << index;
    }
    // The first step serves the planets before the second, wherever it says that it begins.
    const LoopRewardData late{.loopDiamondGetInfos{{4, 3}, {7, 4}}};
    EXPECT_EQ(late.GetDiamondAmountFromCurrentLoopCount(1), 3);
}

}  // namespace
}  // namespace stickworks
