/*
 * Tests the buttons and windows of the main screen in a running game: what they cost, when they
 * can be used, how they repeat while held, and how they look in either language and on other
 * screens. Tests set up a save, start the game, then tap or hold as a player does, or raise an
 * event on the bus directly. The results are read back from the visible interface and from the
 * game's state. Where an ad is involved, the handler that plays it is replaced, so a reward comes
 * at once or the requests are merely counted.
 */
#include <set>

#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Utf8.h"
#include "framework/runtime/Listeners.h"
#include "game/components/HumanComponents.h"
#include "game/data/PurchaseRewardItems.h"
#include "game/data/ResourcesData.h"
#include "game/data/ShopData.h"
#include "services/AdMediationManager.h"
#include "support/WorkshopTest.h"
#include "ui/AllCanvases.h"
#include "ui/ButtonEventListener.h"
#include "ui/MainGameCanvasItems.h"
#include "ui/UISystem.h"
#include "ui/actions/ActionButtons.h"
#include "ui/ads/AdViews.h"
#include "ui/frame/HoldRepeater.h"
#include "ui/loop/NextPlanetUIManager.h"
#include "ui/missions/MissionViews.h"
#include "ui/ranking/RankingViews.h"
#include "ui/settings/SettingUI.h"
#include "ui/shop/ShopUI.h"
#include "ui/upgrades/UpgradeViews.h"

namespace stickworks {
namespace {

using testing::ElementsAre;

class HudButtonsTest : public WorkshopTest {
protected:
    // The ad becomes ready some time after the start, and a button paid for by an ad cannot be
    // used before that. Set up the save first, since the game starts here.
    void StartWithAdsReady() {
        StartFromSave();
        ASSERT_TRUE(WaitUntil([] { return AdMediationManager::Instance().IsRewardedAdReady(); }));
    }
    // Replaces the player of ads with one that hands out the reward inside the call, so a test can
    // check the result right after its tap. Call it after the start, when the bus exists.
    static void WatchAdsAtOnce() {
        Bus().onPlayRewardAd.Assign([](const std::function<void()>& reward, RewardAdsType) { reward(); });
    }
    static MainGameCanvasItems& Items() {
        return *FindActiveObjects("mainGameCanvas").at(0)->Get<MainGameCanvasItems>();
    }
    // A button that is not found throws instead of counting as unusable, so a misspelt name cannot
    // pass for a disabled button.
    static bool IsUsable(const std::string& button) { return Ui(button).value().interactable; }
};

TEST_F(HudButtonsTest, AHeldAddButtonStopsAtTheFirstPriceThatCannotBePaid) {
    StartWithAdsReady();
    int adsAskedFor = 0;
    std::size_t clicks = 0;
    // Once the money runs out, the hold must simply end. This counter staying at 0 shows that it
    // does not go on to ask for an ad.
    Bus().onPlayRewardAd.Assign([&] { ++adsAskedFor; });
    Bus().onUIButtonPushed.Add([&] { ++clicks; });
    Hold("humanAddButton", 5);

    EXPECT_FALSE(CanAfford(Stat().money, Stat().upgradeStatus_AddHuman.require));
    EXPECT_FALSE(IsUsable("humanAddButton"));
    EXPECT_EQ(Items().humanAddButton->moneyText->GetText(), ShortAmount(Stat().upgradeStatus_AddHuman.require));
    // The game starts without humans, so every click has to have bought exactly one. A click that
    // came to nothing would make the two numbers differ.
    EXPECT_EQ(Humans().size(), clicks);
    EXPECT_EQ(adsAskedFor, 0);
}

TEST_F(HudButtonsTest, AHeldMergeButtonMergesAsOftenAsItsRepeaterOfTheConfigurationFires) {
    // Forty equal humans keep enough pairs at hand for the whole hold, so the repeater sets the
    // pace and not the supply.
    save.existHumanInfos.assign(40, {0});
    StartFromSave();
    Wait(2);
    int merges = 0;
    Bus().onMerged.Add([&] { ++merges; });
    constexpr double HELD = 2;
    Hold("autoMergeButton", HELD);
    // The last pairs are still on their way together.
    Wait(2);

    const ResourcesData& data = Resources();
    // A second repeater with the same settings, stepped without the game, tells how many merges to
    // expect. The test therefore follows the configuration by itself.
    HoldRepeater repeater(data.autoMergeMaximumInterval, data.autoMergeMinimumInterval,
                          data.autoMergeAccelerationAmount);
    repeater.Press();
    int repeats = 0;
    // The quotient is rounded because a division of floating-point numbers can fall just short of
    // the whole number and lose a frame.
    for (auto frame = std::llround(HELD / Playtest::FRAME); frame > 0; --frame) {
        repeats += repeater.Step(Playtest::FRAME, true) ? 1 : 0;
    }
    // With fewer repeats, the tolerance of one below would accept almost any result.
    ASSERT_GT(repeats, 2);
    EXPECT_NEAR(merges, repeats, 1);
}

TEST_F(HudButtonsTest, TheLastHumanThatFitsClosesBothAddButtons) {
    // One below the limit of 100. A hold of a second could buy several, so the count also shows
    // that the repeating stops at the limit.
    save.existHumanInfos.assign(99, {0});
    StartWithAdsReady();
    EXPECT_FALSE(IsActive("maxText"));
    EXPECT_TRUE(IsActive("humanAddButton/strip/price/text"));
    Hold("humanAddButton", 1);
    EXPECT_EQ(Humans().size(), 100u);
    for (const std::string button : {"humanAddButton", "humanAdsAddButton"}) {
        EXPECT_FALSE(IsUsable(button));
        EXPECT_TRUE(IsActive(button + "/maxText"));
    }
    // The stamp stands in for a price that nothing is sold at.
    EXPECT_FALSE(IsActive("humanAddButton/strip/price/text"));
}

TEST_F(HudButtonsTest, WithoutAdsNothingIsOfferedForOne) {
    options.faults.adsDown = true;
    // Without money the income upgrade can be had for an ad alone, and with the ads down not even
    // so. The seated human is there because the boost button needs a worker to appear.
    basicSave.money = 0;
    save.existHumanInfos = {{0, FIRST_GENERATOR}};
    StartFromSave();
    for (const char* button : {"humanAdsAddButton", "batteryIncomeButton", "boostButtonFace"})
        EXPECT_FALSE(IsUsable(button)) << button;
}

TEST_F(HudButtonsTest, AnAdPaysForTheIncomeUpgradeThatMoneyCannot) {
    // An empty purse turns the button to its ad offer, which the picture checked below shows.
    basicSave.money = 0;
    StartWithAdsReady();
    WatchAdsAtOnce();
    EXPECT_TRUE(IsActive("batteryIncomeButton/adsImage"));
    Tap("batteryIncomeButton");
    EXPECT_EQ(Stat().upgradeStatus_BatteryIncome.level, 2);
    EXPECT_EQ(Items().batteryIncomeButton->moneyText->GetText(),
              ShortAmount(Stat().upgradeStatus_BatteryIncome.require));
    EXPECT_TRUE(IsActive("effectAnimator"));
    // The effect must also end by itself, within two seconds.
    EXPECT_TRUE(WaitUntil([] { return !IsActive("effectAnimator"); }, 2));
}

TEST_F(HudButtonsTest, TheFreeHumanIsAnotherEachTimeAndBelowTheBest) {
    StartWithAdsReady();
    // Offers must stay below this level, so 0 to 3 are the ones allowed.
    Stat().currentMaxHumanLevelOnField = 4;
    // By itself, once its time is up.
    const MergeAbleCharacterType* first = Stat().currentAdsHumanButtonTargetType;
    Wait(Resources().adsHumanButtonRenewTime + 0.5);
    EXPECT_NE(Stat().currentAdsHumanButtonTargetType, first);
    std::set<int> levels;
    for (int draw = 0; draw < 200; ++draw) {
        const MergeAbleCharacterType* before = Stat().currentAdsHumanButtonTargetType;
        // Emptying the counter makes the next frame draw a new offer, which saves waiting out the
        // time for each of the draws.
        Stat().adsHumanButtonRenewCounter = 0;
        game->Step();
        const MergeAbleCharacterType* offered = Stat().currentAdsHumanButtonTargetType;
        EXPECT_NE(offered, before);
        EXPECT_EQ(Items().humanAdsAddButton->buttonIcon->sprite, offered->iconTexture);
        levels.insert(Resources().GetIndexOfStickManLevel(offered));
    }
    // The set is sorted and free of repeats, so this demands that all four levels came up and no
    // other. So many draws make a missing level very unlikely.
    EXPECT_THAT(levels, ElementsAre(0, 1, 2, 3));

    // An offer stands for the time of the configuration, then another is drawn.
    const MergeAbleCharacterType* standing = Stat().currentAdsHumanButtonTargetType;
    const auto renewed = [&] { return Stat().currentAdsHumanButtonTargetType != standing; };
    // The time began with the last draw above. The offer must outlast all but the final tenth of a
    // second and change within the 0.2 s after that, which bounds the moment from both sides.
    EXPECT_FALSE(WaitUntil(renewed, Resources().adsHumanButtonRenewTime - 0.1));
    EXPECT_TRUE(WaitUntil(renewed, 0.2));

    WatchAdsAtOnce();
    const MergeAbleCharacterType* offered = Stat().currentAdsHumanButtonTargetType;
    Tap("humanAdsAddButton");
    // The human just added is the last of the list.
    EXPECT_EQ(Humans().back()->Type(), offered);
}

TEST_F(HudButtonsTest, TheBoostAppearsWithTheFirstWorkerAndCountsDown) {
    save.existHumanInfos = {{0}};
    StartWithAdsReady();
    Wait(2);
    // A human who merely stands on the field is not yet a worker, so the button stays away until
    // he is dragged to a generator.
    EXPECT_FALSE(IsActive("boostButtonFace"));
    Drag("human:0", FIRST_GENERATOR);
    WatchAdsAtOnce();
    bool started = false;
    Bus().onBoostStart.Add([&] { started = Stat().isBoosting = true; });
    Tap("boostButton");
    ASSERT_TRUE(started);
    Bus().onSetGraphicBoostButton(false);
    EXPECT_FALSE(IsUsable("boostButtonFace"));

    Stat().boostTimeCount = 5.996f;
    game->Step();
    // The clock shows seconds and hundredths, cut off and not rounded: 5.996 gives 05:99 and never
    // 06:00. If the step first takes a frame of about two hundredths off, it gives 05:97.
    EXPECT_THAT(Items().boostButton->boostTimeCountText->GetText(), testing::MatchesRegex("05:9[79]"));
}

TEST_F(HudButtonsTest, TheBoostCountdownStaysOnItsButtonForABoostOfAnyLength) {
    save.existHumanInfos = {{0, FIRST_GENERATOR}};
    StartWithAdsReady();
    // An ad's boost, and every bundle's.
    std::vector<float> lengths{Stat().boostPeriod};
    for (const auto& bundle : Resources().purchaseSetting.purchaseItems.elementList) {
        for (const PurchasingData& item : bundle.value.datas) {
            // The cast gives null for a reward of another kind, and that item is passed over.
            const auto* boost = dynamic_cast<const PurchaseRewardItem_HyperBoost*>(item.purchaseRewardItemDatas.get());
            if (boost) lengths.push_back(static_cast<float>(boost->getAmount));
        }
    }
    // Makes sure that the bundles contributed at least one length, or the loop below would try the
    // ad's boost alone.
    ASSERT_GT(lengths.size(), 1u);
    WatchAdsAtOnce();
    Tap("boostButton");
    ASSERT_TRUE(Stat().isBoosting);

    const Text& countdown = *Items().boostButton->boostTimeCountText;
    const Widget& face = *Items().boostButton->button->Object().Get<Widget>();
    for (const float length : lengths) {
        Stat().boostTimeCount = length;
        // The countdown is rewritten in a frame, so its layout is read after the step.
        game->Step();
        ASSERT_TRUE(countdown.Object().IsActive());
        const Vector3 at = countdown.Object().transform.LocalPosition();
        const Rect& text = countdown.Layout().bounds;
        const Rect button = face.LocalRect();
        // The bounds of the text are measured from its own position. Adding that position brings
        // them into the space of the button: with the text at 10 and its left edge at -40, the
        // edge lies at -30. This counts on the countdown being placed directly on the face.
        EXPECT_GE(at.x + text.min.x, button.min.x) << countdown.GetText();
        EXPECT_LE(at.x + text.max.x, button.max.x) << countdown.GetText();
    }
}

TEST_F(HudButtonsTest, ABoostKeepsItsLookOverAVisitToTheMap) {
    save.existHumanInfos = {{0, FIRST_GENERATOR}};
    save.loopData.loopCount = 1;
    StartWithAdsReady();
    WatchAdsAtOnce();
    Tap("boostButton");
    ASSERT_TRUE(Stat().isBoosting);
    const BoostButton& boost = *Items().boostButton;
    for (const char* button : {"mapButton", "returnButton"}) {
        Tap(button);
        Wait(1);
    }
    // Its caption gives its place to the countdown.
    EXPECT_TRUE(boost.animator->IsInState("Boosting"));
    // The animation needs a moment after entering its state before it has exchanged the two texts.
    Wait(0.2);
    EXPECT_FALSE(boost.text->Object().IsActive());
    EXPECT_TRUE(boost.boostTimeCountText->Object().IsActive());
}

TEST_F(HudButtonsTest, TheCaptionsOfTheSideButtonsShareTheSizeAtWhichTheLongestFitsInEitherLanguage) {
    // The save opens everything that brings up one of the buttons listed below, since each of them
    // has to be on the screen to be measured.
    save.existHumanInfos = {{0, FIRST_GENERATOR}};
    save.loopData = {.loopCount = 1, .hasShopUIOpened = true};
    save.isMissionActivate = true;
    save.currencyUnlockInfo.isUnlock_Screw = true;
    StartFromSave();
    Wait(1);
    for (const bool japanese : {false, true}) {
        // English is measured first. The language is then changed through the settings as a player
        // would, and the window is closed again before measuring.
        if (japanese) {
            Tap("settingOpenButton");
            Tap("languageDropdown");
            Tap("日本語");
            Tap("settingCloseButton");
            Wait(0.2);
        }
        std::set<float> sizes;
        for (const char* button : {"mapButton", "dailySpinButton", "shopUIActivateButton", "missionButton",
                                   "humanInfoPopUpActivateButton", "boostButtonFace", "machineUpgradeWindowButton"}) {
            const std::vector<SceneObject*> found = FindActiveObjects(std::string(button) + "/text");
            ASSERT_EQ(found.size(), 1u) << button;
            const Text& caption = *found[0]->Get<Text>();
            SCOPED_TRACE(caption.GetText());
            const TextLayout& layout = caption.Layout();
            const Rect box = caption.GetWidget().LocalRect();
            // Letters are counted after decoding, as a Japanese character takes several bytes: 日本語
            // is three letters in nine bytes.
            EXPECT_EQ(layout.letters.size(), DecodeUtf8(caption.GetText()).size()) << "nothing is cut";
            // As it fits, to a rounding of its scale.
            EXPECT_GE(layout.bounds.min.x, box.min.x - 0.01f);
            EXPECT_LE(layout.bounds.max.x, box.max.x + 0.01f);
            sizes.insert(layout.fontSize);
        }
        // The sizes are compared exactly, so the captions must share one value. Sizes that each
        // button works out for itself and that merely come close would show up as two.
        EXPECT_EQ(sizes.size(), 1u) << (japanese ? "Japanese" : "English");
    }
}

TEST_F(HudButtonsTest, AForcedModeHoldsOverWhateverRenewsTheButtons) {
    // A free pair, a seated worker and a ready ad leave each button with a reason to be usable, so
    // whatever is switched off below is the work of the forced mode.
    save.existHumanInfos = {{0}, {0}, {0, FIRST_GENERATOR}};
    StartWithAdsReady();
    Wait(2);
    const auto force = [](ForceMode mode) {
        Bus().onButtonForceInteractive(UISystem::ALLCONTROLLABLEBUTTON_NAMES, mode);
        // A change of money by 0 and a prepared ad make the buttons renew themselves without
        // altering the balance. The forced mode has to be set before them, because the test is
        // whether it survives them.
        Bus().onChangeCurrentMoney(0);
        AdMediationManager::Instance().onRewardAdPrepared();
    };
    const std::string buttons[] = {"humanAddButton", "autoMergeButton", "batteryIncomeButton", "humanAdsAddButton",
                                   "boostButtonFace"};

    force(ForceMode::unActive);
    for (const std::string& button : buttons) EXPECT_FALSE(IsActive(button)) << button;
    force(ForceMode::unInteractive);
    for (const std::string& button : buttons) EXPECT_FALSE(IsUsable(button)) << button;
    force(ForceMode::nonFored);
    for (const std::string& button : buttons) EXPECT_TRUE(IsUsable(button)) << button;

    Bus().onButtonForceInteractive({"humanAdd"}, ForceMode::unActive);
    // Exchanging the log for an empty one checks the expected error and takes it out at once.
    EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre("Undefined ButtonName!"));
}

TEST_F(HudButtonsTest, AHubThatJoinsRunAfterRunLeavesNoHandlerBehind) {
    StartFromSave();
    Bus().onPlayRewardAd.Clear();
    // The number of handlers on three events that outlive a run: two belong to buttons of the
    // screen, one to the ads. What a run adds to them, it has to take away again.
    const auto handlers = [] {
        return std::array{Items().batteryIncomeButton->button->onClick.HandlerCount(),
                          Items().humanAddButton->holdButtonInfo->onPointerDown.HandlerCount(),
                          AdMediationManager::Instance().onRewardAdPrepared.HandlerCount()};
    };
    const std::array before = handlers();
    SceneObject& screens = *FindActiveObjects("canvases").at(0);
    // A second hub on the screens of the running game. It is created outside the loop, so the same
    // hub joins three runs one after another.
    UISystem hub(*screens.Get<AllCanvases>(), *screens.Get<ButtonEventListener>());
    for (int run = 0; run < 3; ++run) {
        MasterSystem runner(Stat(), {&hub});
        runner.InitializeAllSystem();
        runner.SetupAfterLoadSaveData();
        int intents = 0;
        runner.gameEvent.onBatteryIncomeButtonPushed.Add([&] { ++intents; });
        Tap("batteryIncomeButton");
        // A handler left from the run before would raise the intent twice for one tap.
        EXPECT_EQ(intents, 1);
        // The hub lets go of its handlers here, while the runner it joined still exists. The
        // counts can be compared only after this.
        hub.DropSubManagers();
        EXPECT_EQ(handlers(), before);
    }
}

TEST_F(HudButtonsTest, TheUpperHudFadesWhileAHumanIsCarried) {
    save.existHumanInfos = {{0}};
    StartFromSave();
    Wait(2);
    // The event is raised directly, so the fade is tested without a real drag.
    Bus().onWorkerHold(*Humans().front());
    Wait(1);
    EXPECT_NEAR(Items().upperUIsGroup->alpha, 0.25f, 0.01f);
    // A tap on a free spot of the screen puts him down, and the upper part must come back in full.
    Tap("270,500");
    Wait(1);
    EXPECT_NEAR(Items().upperUIsGroup->alpha, 1, 0.01f);
}

TEST_F(HudButtonsTest, EveryWindowClosesWhenPlayIsTakenAway) {
    StartFromSave();
    MainGameCanvasItems& items = Items();
    const std::vector<SceneObject*> windows = {&items.machineUpgradesUI->Object(),
                                               &items.settingUI->Object(),
                                               &items.shopUI->Object(),
                                               &items.rankingUI->Object(),
                                               &items.moveNextPlanetConfirmUI->Object(),
                                               &items.offlineEarningUI->Object(),
                                               &items.adBreakUI->Object(),
                                               &items.humanInfoPopUpUI->Object()};
    // The windows are opened by their objects and not by their buttons, so all of them can be open
    // together. Becoming playable must leave them open, and losing play must close every one.
    for (SceneObject* window : windows) window->SetActive(true);
    Bus().onPlayableChange(true);
    for (const SceneObject* window : windows) EXPECT_TRUE(window->IsActiveSelf()) << window->name;
    Bus().onPlayableChange(false);
    for (const SceneObject* window : windows) EXPECT_FALSE(window->IsActiveSelf()) << window->name;
}

TEST_F(HudButtonsTest, TheWindowsOfListsGrowWithATallScreenAndTheOthersKeepTheirHeight) {
    StartFromSave();
    MainGameCanvasItems& items = Items();
    const std::vector<std::pair<const SceneObject*, bool>> windows{
        {&items.shopUI->Object(), true},           {&items.rankingUI->Object(), true},
        {&items.humanInfoPopUpUI->Object(), true}, {&items.settingUI->Object(), false},
        {&items.missionUI->Object(), false},       {&items.offlineEarningUI->Object(), false}};
    // The height of the card directly below the window, in its own units, or 0 if there is no such
    // child.
    const auto cardHeight = [](const SceneObject& window) {
        for (const Transform* child : window.transform.Children()) {
            if (child->Object().name == "card") return child->Object().Get<Widget>()->LocalRect().Size().y;
        }
        return 0.f;
    };
    const Vector2 design(1080, 1920);
    const float taller = 600;
    Engine::Current().SetScreenSize(design);
    std::vector<float> designed;
    // All heights are taken at the design size before the screen changes, as they serve as the
    // base for the comparison.
    for (const auto& [window, grows] : windows) designed.push_back(cardHeight(*window));
    Engine::Current().SetScreenSize(design + Vector2(0, taller));
    for (std::size_t i = 0; i < windows.size(); ++i) {
        const auto& [window, grows] = windows[i];
        // The width stays the same, so the 600 added pixels should all go to the height: a card of
        // 1000 grows to 1600, and a fixed one stays at 1000.
        EXPECT_FLOAT_EQ(cardHeight(*window) - designed[i], grows ? taller : 0) << window->name;
    }
}

TEST_F(HudButtonsTest, NoTwoPlacesOverlapAndAllLieAboveTheBannerOnAnyScreen) {
    StartFromSave();
    // The design size, a taller screen and a wider one, the two directions in which places could
    // be pushed into each other.
    for (const Vector2& screen : {Vector2(1080, 1920), {1080, 2520}, {1440, 1920}}) {
        Engine::Current().SetScreenSize(screen);
        std::vector<Rect> taken;
        for (const SceneObject* object : Items().Object().Tree()) {
            if (!object->name.ends_with("Slot") && object->name != "coinUIsParent") continue;
            SCOPED_TRACE(fmt::format("{} on {} x {}", object->name, screen.x, screen.y));
            const Vector2 middle = object->transform.Position();
            const Rect local = object->Get<Widget>()->LocalRect();
            const Rect place{middle + local.min, middle + local.max};
            // The lowest 120 are kept for the banner, so a place has to begin above them.
            const Rect free{{0, 120}, screen};
            EXPECT_TRUE(free.Contains(place.min) && free.Contains(place.max));
            for (const Rect& other : taken) {
                // The overlap of two rectangles runs from the larger minimum to the smaller
                // maximum, and is real only if it has an extent on both axes. Places that just
                // touch are allowed: 0 to 100 beside 100 to 200 gives 100 < 100, which is false.
                EXPECT_FALSE(glm::all(glm::lessThan(glm::max(place.min, other.min), glm::min(place.max, other.max))));
            }
            taken.push_back(place);
        }
        // Guards against a loop that finds too few places and so passes without checking them.
        // Adding or removing a slot means changing this number.
        EXPECT_EQ(taken.size(), 17u + 3u);
    }
}

}  // namespace
}  // namespace stickworks
