/*
 * Plays the workshop with taps, drags and bus events, and checks that the camera, the arrows, the
 * lock panel and the ground agree with the current area. Each test fills `save` before
 * StartFromSave, then acts and reads the result from Stat() and from UI objects found by name.
 * TravelTo goes right one area at a time and waits until the game is playable again. Camera checks
 * compare CameraPosition with PointOf exactly, so any offset left over fails them.
 */
#include "content/stage/Geometry.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/Canvas.h"
#include "game/components/StationComponents.h"
#include "game/world/AreaQueries.h"
#include "game/world/BackGroundObjects.h"
#include "game/world/GameEnvironment.h"
#include "support/WorkshopTest.h"

namespace stickworks {
namespace {

/// The boxes of what stands out of the ground under a part, cut off at the ground: its meshes, and the pictures and
/// texts of its labels.
std::vector<Bounds> PiecesAboveTheGround(SceneObject& root) {
    std::vector<Bounds> pieces;
    const auto add = [&](Vector3 low, Vector3 high) {
        // Relative to the ground, a box from -0.5 to 0.3 is kept as 0 to 0.3, while one that ends
        // at 0.005 is dropped. Without the tolerance, flat things lying on the ground would count
        // as standing on it.
        if (high.y <= GROUND_Y + 0.01f) return;
        low.y = std::max(low.y, GROUND_Y);
        pieces.push_back(Bounds::Between(low, high));
    };
    for (SceneObject* part : root.Tree()) {
        if (!part->IsActive()) continue;
        if (const Renderer* renderer = part->Get<Renderer>(); renderer && renderer->IsEnabled()) {
            const Bounds box = renderer->WorldBounds();
            add(box.Min(), box.Max());
        }
        const Canvas* canvas = part->Get<Canvas>();
        if (!canvas) continue;
        const Transform& at = canvas->GetTransform();
        // A canvas that faces the camera is drawn with the camera's rotation in place of its own,
        // so its LocalToWorld would give the wrong box. The factors apply from right to left:
        // scale, rotation, then position.
        const Matrix4 toWorld = canvas->facesCamera
                                    ? glm::translate(Matrix4(1), at.Position()) *
                                          glm::mat4_cast(LoadedRun()->gameStat.mainCamera->GetTransform().Rotation()) *
                                          glm::scale(Matrix4(1), at.WorldScale())
                                    : at.LocalToWorld();
        for (const PlacedGraphic& placed : canvas->DrawnGraphics()) {
            if (placed.color.a < 0.1f) continue;
            const Rect rect = placed.graphic->GetWidget().LocalRect();
            // The inverted infinities let the first corner set both ends. All four corners are
            // needed, as a rotated rectangle may have its extremes at any of them.
            Vector3 low(INFINITY);
            Vector3 high(-INFINITY);
            for (const Vector2& corner :
                 {rect.min, rect.max, Vector2(rect.min.x, rect.max.y), Vector2(rect.max.x, rect.min.y)}) {
                const Vector3 point(toWorld * placed.toCanvas * Vector4(corner, 0, 1));
                low = glm::min(low, point);
                high = glm::max(high, point);
            }
            add(low, high);
        }
    }
    return pieces;
}

// The comparisons are strict, so boxes that only touch do not intersect: 0 to 1 and 1 to 2 on one
// axis give false.
bool Intersect(const Bounds& a, const Bounds& b) {
    return glm::all(glm::lessThan(a.Min(), b.Max())) && glm::all(glm::lessThan(b.Min(), a.Max()));
}

class AreasTest : public WorkshopTest {
protected:
    static Vector3 CameraPosition() { return Stat().mainCamera->GetTransform().Position(); }
    static Vector3 PointOf(const AreaInfo& area) { return CameraPointOf(area).cameraTransform->Position(); }

    /// To an area on the right.
    void TravelTo(const std::string& name) {
        // The tap has to stop play at once, and the next tap waits until play is back, so no tap
        // falls into a running move. A failed ASSERT returns from this helper and thereby ends the
        // loop.
        while (Stat().currentArea->areaName != name) {
            Tap("areaMoveButton_Right");
            ASSERT_FALSE(Stat().playable);
            ASSERT_TRUE(WaitUntil([] { return Stat().playable; }));
        }
    }
};

TEST_F(AreasTest, ASwipeMovesTheViewWithTheFingerWhereThereIsAnArea) {
    StartFromSave();
    // A drag to the right asks for the area on the left. The first one finds none and stays at
    // Init, the drag to 40 reaches Rocket, and the same drag as the first then leads back.
    for (const auto& [to, area] : {std::pair{"500,700", "Init"}, {"40,700", "Rocket"}, {"500,700", "Init"}}) {
        Drag("270,700", to);
        Wait(1);
        EXPECT_EQ(Stat().currentArea->areaName, area);
        EXPECT_EQ(IsActive("areaMoveButton_Left"), Stat().currentArea->connectedArea_Left != nullptr);
        EXPECT_EQ(IsActive("areaLockCanvasInfo"), Stat().currentArea->lockInfo.locked);
    }
}

TEST_F(AreasTest, ThePanelFollowsTheMoneyAndOutlastsTheOpeningOfTheAreaLeft) {
    StartFromSave();
    TravelTo("Rocket");
    const int price = Stat().currentArea->lockInfo.requireMoney;
    EXPECT_TRUE(IsActive("moneyDemand"));
    EXPECT_FALSE(Ui("lockButton")->interactable);

    // Grants just what is missing: with a price of 500 and 120 in hand it would be 380, so the
    // purchase must end at exactly 0.
    Bus().onGetMoney(price - Stat().money, {});
    Tap("lockButton");
    EXPECT_EQ(Stat().money, 0);
    EXPECT_FALSE(Ui("areaMoveButton_Right")->interactable);

    // The right arrow is blocked during the opening, so the swipe goes over the bus. When the
    // opening of the area left behind ends, it must not hide the panel of the locked area now in
    // view.
    Bus().onSwiped(SwipeDirection::Left);
    Wait(2);
    EXPECT_TRUE(IsActive("areaLockCanvasInfo"));
    EXPECT_TRUE(Ui("areaMoveButton_Left")->interactable);
}

TEST_F(AreasTest, AnAdOpensAnAreaForGood) {
    save.machineUnlockStatuses.Add("Ship_RoomRunner", false);
    StartFromSave();
    TravelTo("UFO");
    EXPECT_EQ(CameraPosition(), PointOf(*Stat().currentArea));
    EXPECT_TRUE(IsActive("adDemand"));
    EXPECT_FALSE(IsActive("moneyDemand"));

    Tap("lockButton");
    // A level of -1 marks an area not yet opened: the tap alone opens nothing until the ad has
    // been watched.
    EXPECT_EQ(Stat().currentArea->currentLevel, -1);
    WatchAd();
    Wait(2);
    EXPECT_FALSE(IsActive("areaLockCanvasInfo"));

    Quit();
    Play();
    TravelTo("UFO");
    EXPECT_FALSE(Stat().currentArea->lockInfo.locked);
    EXPECT_FALSE(IsActive("areaLockCanvasInfo"));
    EXPECT_FALSE(IsActive("lockedImage"));
}

TEST_F(AreasTest, TheArrowsFollowTheAreaThatTheStairsReach) {
    save.areaLevels.Add("Rocket", 1);
    StartFromSave();
    TravelTo("Rocket");
    // The order matters, as the second stairs lead back from where the first ones end. The short
    // wait catches the transition while it is still on screen.
    for (const auto& [stairs, hasArrows] : {std::pair{"stairsDown", false}, {"stairsUp", true}}) {
        Tap(stairs);
        Wait(0.1);
        EXPECT_TRUE(IsActive("transitionUI"));
        EXPECT_TRUE(WaitUntil([] { return Stat().playable; }));
        EXPECT_FALSE(IsActive("transitionUI"));
        EXPECT_EQ(CameraPosition(), PointOf(*Stat().currentArea));
        EXPECT_EQ(IsActive("areaMoveButton_Right"), hasArrows);
    }
}

TEST_F(AreasTest, ALockThatCountsLaunchesSaysSoAndStaysShut) {
    StartFromSave();
    TravelTo("Ship");
    EXPECT_THAT(Ui(), testing::Contains(testing::Field(&UiElement::text, "0 / 1")));
    EXPECT_FALSE(Ui("lockButton")->interactable);
    // Sends the unlock past the disabled button, so the unchanged level shows that the lock itself
    // refuses.
    Bus().onAreaUnlockButtonPushed(*Stat().currentArea);
    EXPECT_EQ(Stat().currentArea->currentLevel, -1);
    EXPECT_TRUE(IsActive("launchDemand/sentence"));

    // Once the launch is made, the panel no longer asks for it.
    const LockInfo& lock = Stat().currentArea->lockInfo;
    // The counter is written by hand, without a launch, so the money event below is what makes the
    // panel look at the lock again.
    lock.targetLargeMachine->GetComponent<LargeMachineComponent>()->fireCounter[lock.requireMachineName] =
        lock.requireMachineCount;
    Bus().onChangeCurrentMoney(0);
    EXPECT_FALSE(IsActive("launchDemand/sentence"));
    EXPECT_TRUE(IsActive("launchDemand/doneText"));
    EXPECT_TRUE(Ui("lockButton")->interactable);
}

TEST_F(AreasTest, AShakeDuringAMoveLeavesTheCameraAtItsPoint) {
    StartFromSave();
    Bus().onCameraShake(2, 0.5f, ShakeType::Normal);
    Wait(0.2);
    // Proves that the shake does move the camera; otherwise the equality at the end would show
    // nothing.
    EXPECT_NE(CameraPosition(), PointOf(*Stat().currentArea));
    Bus().onCameraShake(3, 0.5f, ShakeType::EaseIn);
    TravelTo("UFO");
    Wait(3);
    EXPECT_EQ(CameraPosition(), PointOf(*Stat().currentArea));
}

TEST_F(AreasTest, ALevelReachedInAnotherAreaComesUpThereAndLeavesTheCameraWithThePlayer) {
    StartFromSave();
    AreaInfo& site = *Stat().gameEnvironment->areaInfos.at(1);
    auto& station = *site.largeMachineEntities.front()->GetComponent<LargeMachineComponent>();
    const Transform& revealed = *site.areaLevelInfos[1].areaParent;
    // The part of the next level starts below its final height of 0, so the last check can only
    // pass if it has risen.
    ASSERT_LT(revealed.LocalPosition().y, -1e-3f);

    Bus().onAppearNextRocket(station, 1);
    EXPECT_TRUE(Stat().playable);
    Wait(3);
    EXPECT_EQ(CameraPosition(), PointOf(*Stat().currentArea));
    EXPECT_EQ(Stat().currentMoveableArea, &CameraPointOf(*Stat().currentArea));
    EXPECT_NEAR(revealed.LocalPosition().y, 0, 1e-3f);
}

TEST_F(AreasTest, TheGardenIsGoneAsTheNextLevelBreaksTheGroundAndNeverSharesItsPlace) {
    save.tutorialState = TutorialState::Merge;
    // Two humans of one level give the merge button its pair.
    save.existHumanInfos = {{0}, {0}};
    StartFromSave();
    // Both are looked up before the merge, while they are active, since the search is for active
    // objects.
    SceneObject& garden = *FindActiveObjects("Init/untilLevel1").at(0);
    SceneObject& level = *FindActiveObjects("Init/level1").at(0);
    Tap("autoMergeButton");
    int shared = 0;
    int bare = 0;
    // Steps frame by frame, because an overlap or a bare patch may last a single frame. Each frame
    // adds at most 1 to either count, however many pieces overlap in it.
    for (double seconds = 0; seconds < 4; seconds += Playtest::FRAME) {
        game->Step();
        const std::vector<Bounds> flowers = PiecesAboveTheGround(garden);
        const std::vector<Bounds> plots = PiecesAboveTheGround(level);
        shared += std::ranges::any_of(plots, [&](const Bounds& plot) {
            return std::ranges::any_of(flowers, [&](const Bounds& flower) { return Intersect(plot, flower); });
        });
        bare += flowers.empty() && plots.empty();
    }
    EXPECT_NEAR(level.transform.LocalPosition().y, 0, 1e-4f) << "the level has come up";
    EXPECT_EQ(shared, 0) << "frames in which a piece of the garden and one of the new level are in one place";
    EXPECT_EQ(bare, 0) << "frames of bare ground";
}

TEST_F(AreasTest, ThePlanetsComeRoundAgain) {
    save.loopData.loopCount = 5;
    StartFromSave();
    // A loop count of 5 gives the planet at index 1, so the count wraps round the list and is not
    // used as an index directly.
    ASSERT_EQ(Stat().currentPlanetData, Resources().planetDatas[1]);
    const auto& backGround = *FindActiveObjects("backGround").front()->Get<BackGroundObjects>();
    EXPECT_EQ(backGround.groundRenderers.front()->materials.front(), Stat().currentPlanetData->patternMat);
}

}  // namespace
}  // namespace stickworks
