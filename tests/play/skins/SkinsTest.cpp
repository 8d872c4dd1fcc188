/*
 * Unlocks, puts on and takes off skins through the shop's tab, the planet map and the reward of a
 * bundle, and checks what the humans wear, what is saved and how the tab is laid out. Prices come
 * from the configuration before the start, so that save can hold an amount that just suffices or
 * falls one short. Unlocking does not put a skin on: that takes another tap on its button. A
 * choice holds for one wearing point, such as the head or the back, and for all humans at once.
 */
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/Text.h"
#include "framework/util/Lists.h"
#include "game/components/HumanComponents.h"
#include "game/data/PurchaseRewardItem_Skin.h"
#include "game/data/SkinUnlockRequireInfos.h"
#include "game/world/GameEnvironment.h"
#include "game/world/Layers.h"
#include "game/world/StageMap.h"
#include "support/Configuration.h"
#include "support/WorkshopTest.h"
#include "ui/MainGameCanvasItems.h"
#include "ui/shop/ShopUI.h"
#include "ui/skins/SkinShopUIManager.h"
#include "ui/skins/SkinViews.h"

namespace stickworks {
namespace {

class SkinsTest : public WorkshopTest {
protected:
    // Humans of levels 0, 2 and 9, the second of them at a generator, so that a check of all
    // wearers covers both the seat and the tray.
    SkinsTest() { save.existHumanInfos = {{0}, {2, FIRST_GENERATOR}, {9}}; }

    /// The price of a skin that is sold for diamonds, before the game starts.
    static int DiamondsFor(const std::string& skin) {
        // The cast to a reference throws std::bad_cast for a skin that is not sold for diamonds,
        // so a changed catalogue stops the test here instead of giving a wrong price.
        return FromConfiguration([&](const ResourcesData& data) {
            return dynamic_cast<const SkinUnlockRequireInfo_LoopDiamond&>(RequirementOf(data, skin)).requireAmount;
        });
    }
    static const ASkinUnlockRequireInfo& RequirementOf(const ResourcesData& data, const std::string& skin) {
        return *(*std::ranges::find(data.skinDatas, skin, &SkinData::skinName))->skinUnlockRequireInfo.data;
    }

    static MainGameCanvasItems& Items() {
        return *FindActiveObjects("mainGameCanvas").front()->Get<MainGameCanvasItems>();
    }
    static ShopContent_Skin& Tab() { return *Items().shopUI->skinShopUI; }
    /// The shop's own button is not there yet: its window is opened as that button will.
    void OpenTab() {
        Items().shopUI->Object().SetActive(true);
        Wait(0.5);
        Tap("skinPageTab");
        Wait(0.2);
    }
    static const SkinData& Skin(const std::string& name) {
        return **std::ranges::find(Resources().skinDatas, name, &SkinData::skinName);
    }
    static bool IsUnlocked(const std::string& name) { return Saved().skinUnlockInfos[name]; }
    static SkinButton& ButtonOf(const std::string& name) {
        return *FindActiveObjects("skinButton_" + name).front()->Get<SkinButton>();
    }

    /// What he shows at a wearing point: the name of the skin, or empty.
    static std::string WornBy(const WorkerComponent& human, const std::string& pointName) {
        // Goes by what is drawn and not by the save: the mesh at the point is looked up among the
        // meshes of the skins. An inactive wearing counts as nothing worn, and a mesh that no skin
        // has gives a question mark, which matches no expected name.
        const auto& points = human.owner->GetComponent<SkinWearerComponent>()->equipSkinInfos;
        for (const auto& [point, wearing] : points.elementList) {
            if (point->pointName != pointName || !wearing.transform->Object().IsActive()) continue;
            const auto& skins = Resources().skinDatas;
            const auto shown = std::ranges::find(skins, wearing.meshRenderer->mesh, &SkinData::mesh);
            return shown == skins.end() ? "?" : (*shown)->skinName;
        }
        return "";
    }
    static std::vector<std::string> WornByAll(const std::string& pointName) {
        std::vector<std::string> worn;
        for (const WorkerComponent* human : Humans()) worn.push_back(WornBy(*human, pointName));
        return worn;
    }
    void CloseNewSkinWindow() {
        ASSERT_TRUE(IsActive("newSkinGetUI"));
        Tap("newSkinCloseButton");
        Wait(0.3);
    }
    void TapOnPlanet(int index) {
        Tap("mapButton");
        Wait(0.5);
        // index counts from 0, so 4 is the fifth planet. The camera is placed over the planet with
        // the map's own offset and given 0.1 seconds. The button is projected to the screen after
        // that, because a point worked out from the camera's old place would miss it.
        const Planet& planet = *Stat().stageMap->planets.at(index);
        Transform& camera = Stat().subCamera->GetTransform();
        camera.SetPosition(planet.GetTransform().Position() +
                           Stat().gameEnvironment->mapCameraTransform->LocalPosition());
        Wait(0.1);
        const Vector3 point = Stat().subCamera->WorldToScreen(planet.skinSet.button->GetTransform().Position());
        Tap(fmt::format("{},{}", std::lround(point.x), std::lround(point.y)));
    }
};

using testing::Each;
using testing::ElementsAre;

TEST_F(SkinsTest, EachWayOfUnlockingOpensASkinThatEveryHumanThenWears) {
    save.loopData.loopCount = 4;
    save.loopData.loopDiamond2 = DiamondsFor("cap") + 2;
    StartFromSave();

    // Diamonds
    OpenTab();
    Tap("skinButton_cap");
    EXPECT_TRUE(IsUnlocked("cap"));
    EXPECT_EQ(Stat().loopDiamond, 2);
    CloseNewSkinWindow();
    EXPECT_THAT(WornByAll("head"), Each("")) << "unlocked, not put on";

    // Ads: each counts down, the last unlocks.
    const int ads =
        dynamic_cast<const SkinUnlockRequireInfo_Ads&>(RequirementOf(Resources(), "hardHat")).requireAdsCount;
    // With a single ad the loop would not run and the countdown would go untested. With 3 ads it
    // expects 2 and then 1 on the button, and the third ad, after the loop, unlocks.
    ASSERT_GT(ads, 1);
    for (int left = ads - 1; left > 0; --left) {
        Tap("skinButton_hardHat");
        WatchAd();
        EXPECT_FALSE(IsUnlocked("hardHat"));
        EXPECT_EQ(ButtonOf("hardHat").requireAdsCountText->GetText(), std::to_string(left));
    }
    Tap("skinButton_hardHat");
    WatchAd();
    EXPECT_TRUE(IsUnlocked("hardHat"));
    EXPECT_FALSE(IsActive("skinButton_hardHat/requireAdsBackGround"));
    CloseNewSkinWindow();
    Items().shopUI->Object().SetActive(false);

    // The fifth planet, for an ad and no diamonds
    TapOnPlanet(4);
    WatchAd();
    EXPECT_TRUE(IsUnlocked("chefHat"));
    EXPECT_EQ(Stat().loopDiamond, 2);
    EXPECT_TRUE(Stat().stageMap->planets[4]->skinSet.checkObject->IsActive());
    Tap("returnButton");
    Wait(0.5);
    CloseNewSkinWindow();

    OpenTab();
    Tap("skinButton_chefHat");
    Tap("skinButton_backpack");
    // Even a push past its greyed button pays nothing and opens nothing.
    Bus().onSkinButtonPushed(*Skin("backpack").wearingPointType, &Skin("backpack"));
    EXPECT_FALSE(IsUnlocked("backpack")) << "too dear";
    EXPECT_EQ(Stat().loopDiamond, 2);
    EXPECT_THAT(WornByAll("head"), Each("chefHat"));
    EXPECT_THAT(WornByAll("back"), Each(""));
    Items().shopUI->Object().SetActive(false);
    Tap("humanAddButton");
    Wait(2);
    ASSERT_EQ(Humans().size(), 4);
    EXPECT_EQ(WornBy(*Humans().back(), "head"), "chefHat") << "a newcomer";

    OpenTab();
    // Both hats belong to the head, so the second replaces the first on each human, and the
    // outline moves with it.
    Tap("skinButton_hardHat");
    EXPECT_THAT(WornByAll("head"), Each("hardHat"));
    EXPECT_TRUE(IsActive("skinButton_hardHat/outlineImage"));
    EXPECT_FALSE(IsActive("skinButton_chefHat/outlineImage"));
}

TEST_F(SkinsTest, AChoiceTakingOffAndAnAdCountOutliveARestart) {
    save.skinUnlockInfos.Add("topHat", true);
    save.skinUnlockInfos.Add("cape", true);
    StartFromSave();
    OpenTab();
    Tap("skinButton_topHat");
    Tap("skinButton_cape");
    Tap("skinButton_jetpack");
    WatchAd();
    int changes = 0;
    // Connected after topHat was first put on, so that just a change made by the repeated tap
    // would be counted.
    const Connection counting = Bus().onChangeSkin.Connect([&] { ++changes; });
    Tap("skinButton_topHat");
    EXPECT_EQ(changes, 0) << "already worn";

    Tap("skinOffButton_back");
    EXPECT_THAT(WornByAll("back"), Each(""));
    // Key 1 of wearingSkins is the back; the head has key 0.
    EXPECT_EQ(Saved().wearingSkins[1], "");

    Restart();
    ASSERT_TRUE(WaitUntil(LoadedRun, 15));
    Wait(0.5);
    EXPECT_THAT(WornByAll("head"), Each("topHat"));
    EXPECT_THAT(WornByAll("back"), Each(""));
    OpenTab();
    const int ads =
        dynamic_cast<const SkinUnlockRequireInfo_Ads&>(RequirementOf(Resources(), "jetpack")).requireAdsCount;
    EXPECT_EQ(ButtonOf("jetpack").requireAdsCountText->GetText(), std::to_string(ads - 1));
}

TEST_F(SkinsTest, AKillAtAnyWriteOfAnUnlockKeepsThePriceAndTheSkinTogether) {
    const int price = DiamondsFor("cap");
    save.loopData.loopDiamond2 = price + 2;
    // One ad is left to watch, so the single WatchAd below brings the counter to 0 and unlocks the
    // skin.
    save.rewardAdsCounter.Add("partyHat", 1);
    StartFromSave();
    std::vector<SaveData> writes;
    // Reads the file back at each flush, as a start after a kill at that moment would find it. It
    // is added after the start, so the writes recorded are those of the running game.
    Engine::Current().preferences.onFlushed.Add([&] {
        const auto file = nlohmann::json::parse(*ReadFile(dataFolder.path / "preferences.json"));
        writes.push_back(SaveDataFormatter::Deserialize(file["GameSave"].get<std::string>()));
    });
    OpenTab();
    Tap("skinButton_cap");
    CloseNewSkinWindow();
    Tap("skinButton_partyHat");
    WatchAd();
    ASSERT_TRUE(IsUnlocked("cap") && IsUnlocked("partyHat"));

    ASSERT_FALSE(writes.empty());
    for (SaveData& written : writes) {
        // Price and skin have to change in the same write: the cap is unlocked exactly when the
        // balance has gone from price + 2 to 2. A write with 2 diamonds and no cap fails, and so
        // does one with the cap and the full sum. For partyHat the counter at 0 is the sign of
        // payment.
        EXPECT_EQ(written.skinUnlockInfos["cap"], written.loopData.loopDiamond2 == 2);
        EXPECT_EQ(written.skinUnlockInfos["partyHat"], written.rewardAdsCounter["partyHat"] == 0);
    }
}

TEST_F(SkinsTest, ASkinIsDrawnWithTheWorldOnASeatAndOverItOnTheTray) {
    save.wearingSkins.Add(0, "cap");
    save.existHumanInfos = {{0}, {0, FIRST_GENERATOR}};
    StartFromSave();
    const auto layerOf = [](const WorkerComponent& human) {
        const auto& points = human.owner->GetComponent<SkinWearerComponent>()->equipSkinInfos;
        return points.elementList.front().value.meshRenderer->Object().layer;
    };
    const auto seated = [] {
        std::vector<bool> seats;
        for (const WorkerComponent* human : Humans()) seats.push_back(human->targetPowerGenerator != nullptr);
        return seats;
    };
    ASSERT_THAT(seated(), ElementsAre(false, true));
    EXPECT_EQ(layerOf(*Humans()[0]), Layers::HUMAN_ON_MERGE_AREA);
    EXPECT_EQ(layerOf(*Humans()[1]), Layers::HUMAN);

    // The seated human leaves first, which frees the generator for the other. The two have then
    // changed places, and the layers of their skins must follow.
    Drag("human:1", "270,250");
    Wait(1);
    Drag("human:0", FIRST_GENERATOR);
    Wait(1);
    ASSERT_THAT(seated(), ElementsAre(true, false));
    EXPECT_EQ(layerOf(*Humans()[0]), Layers::HUMAN);
    EXPECT_EQ(layerOf(*Humans()[1]), Layers::HUMAN_ON_MERGE_AREA);
}

TEST_F(SkinsTest, ALockedSkinIsUsableOnceItsPriceCanBePaid) {
    // One short, so that the single diamond given later makes the exact price while the tab is
    // open. topHat stays greyed because it costs more than the cap.
    save.loopData.loopDiamond2 = DiamondsFor("cap") - 1;
    StartFromSave();
    OpenTab();
    EXPECT_FALSE(Ui("skinButton_cap")->interactable);
    EXPECT_TRUE(Ui("skinButton_partyHat")->interactable) << "an ad";
    EXPECT_FALSE(Ui("skinButton_chefHat")->interactable) << "won on the map";
    Bus().onGetLoopDiamond(1, true);
    EXPECT_TRUE(Ui("skinButton_cap")->interactable);
    EXPECT_FALSE(Ui("skinButton_topHat")->interactable);
}

TEST_F(SkinsTest, EachPointsGridLiesUnderTheLastWithFourButtonsToARow) {
    StartFromSave();
    OpenTab();
    const ShopContent_Skin& tab = Tab();
    // In the grid's own units, from its top left corner.
    const auto topLeft = [](const SkinButton& button) { return button.rectTransform->AnchoredPosition(); };
    // Heights go negative down the list. lastTop holds the bottom edge of the grid before, and
    // starts at 0, the top of the list.
    float lastTop = 0;
    for (const auto& [point, infos] : tab.buttons.elementList) {
        const SkinButton& offButton = *tab.nullButtons.ValueOr(point, nullptr);
        const float size = offButton.rectTransform->Size().y;
        // The button that takes a skin off has the first cell, so the first skin stands at index
        // 1.
        std::vector<Vector2> corners{topLeft(offButton)};
        for (const SkinButtonInfo& info : infos) corners.push_back(topLeft(*info.skinButton));
        for (std::size_t i = 0; i < corners.size(); ++i) {
            SCOPED_TRACE(point->pointName + " " + std::to_string(i));
            // i % 4 is the column and i - i % 4 the first cell of the row: index 6 must share its
            // x with index 2 and its y with index 4.
            EXPECT_FLOAT_EQ(corners[i].x, corners[i % 4].x);
            EXPECT_FLOAT_EQ(corners[i].y, corners[i - i % 4].y);
            if (i % 4) {
                EXPECT_GT(corners[i].x, corners[i - 1].x + size);
            }
            if (i >= 4) {
                EXPECT_LT(corners[i].y, corners[i - 4].y - size);
            }
        }
        // Each grid starts lower than the end of the last one by more than a title's height, which
        // leaves room for the name of the point.
        EXPECT_LT(corners.front().y, lastTop - SkinShopUIManager::POINTTITLE_HEIGHT);
        lastTop = corners.back().y - size;
    }
    EXPECT_GE(tab.skinButtonsParent->Size().y, -lastTop) << "the list scrolls to the last row";
}

TEST_F(SkinsTest, ABundlesPlanetSkinTicksItsPlanetOff) {
    save.loopData.loopCount = 6;
    StartFromSave();
    PurchaseRewardItem_Skin(Skin("turtleShell")).Get(Stat(), Bus());
    EXPECT_TRUE(IsUnlocked("turtleShell"));
    // The keys of planetRewardSkinConditions run one ahead of the indices of the planets: key 7
    // belongs to planets[6].
    EXPECT_TRUE(Saved().planetRewardSkinConditions[7]);
    EXPECT_TRUE(Stat().stageMap->planets[6]->skinSet.checkObject->IsActiveSelf());
    EXPECT_FALSE(Stat().stageMap->planets[6]->skinSet.button->interactable);
    EXPECT_TRUE(IsActive("newSkinGetUI"));

    PurchaseRewardItem_Skin(Skin("cape")).Get(Stat(), Bus());
    EXPECT_TRUE(IsUnlocked("cape"));
    // If the cape had added a key of its own, the count would exceed the number of planet rewards.
    EXPECT_EQ(Saved().planetRewardSkinConditions.Count(), CountOf(Resources().loopRewardData.loopRewardInfos))
        << "no planet has the cape";
}

TEST_F(SkinsTest, AfterTwoLoopsTheSkinIsStillWornAndAPressIsHeardOnce) {
    save.skinUnlockInfos.Add("backpack", true);
    save.wearingSkins.Add(1, "backpack");
    const int price = DiamondsFor("topHat");
    // The 38 above the price must be what is left at the end, which also shows that the two
    // flights leave the diamonds as they are.
    save.loopData.loopDiamond2 = price + 38;
    StartFromSave();
    for (int loop = 0; loop < 2; ++loop) FlyToTheNextPlanet();
    ASSERT_EQ(Stat().loopCount, 2);
    EXPECT_THAT(WornByAll("back"), Each("backpack"));

    OpenTab();
    int pushes = 0;
    int clicks = 0;
    // A listener left on the button from an earlier loop would raise the events again, and the
    // counts would exceed 1.
    const Connection pushing = Bus().onSkinButtonPushed.Connect([&] { ++pushes; });
    const Connection clicking = Bus().onUIButtonPushed.Connect([&] { ++clicks; });
    Tap("skinButton_topHat");
    EXPECT_EQ(pushes, 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Stat().loopDiamond, 38);
    CloseNewSkinWindow();
    Tap("skinButton_topHat");
    EXPECT_THAT(WornByAll("head"), Each("topHat"));
}

}  // namespace
}  // namespace stickworks
