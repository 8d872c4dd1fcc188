/*
 * Plays the shop through its buttons and the event bus, on the catalogue that the fixture brings,
 * and checks what is sold, granted, saved and shown. A test prepares save, basicSave or options
 * and then starts the game, which takes its state and its clock from them; later changes go
 * through taps, events on Bus() or the running game's Saved(). Results are read back from Stat(),
 * Saved() and the active widgets. The timed offers depend on options.now, so it is moved only
 * while no game is running. References to cards and products belong to one run and must not be
 * used after it ends.
 */
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Widget.h"
#include "game/components/StationComponents.h"
#include "game/data/PurchaseRewardItems.h"
#include "game/state/ShortAmount.h"
#include "support/Configuration.h"
#include "support/FixtureShop.h"
#include "support/WorkshopTest.h"
#include "ui/MainGameCanvasItems.h"
#include "ui/shop/OfferViews.h"
#include "ui/shop/PurchaseUIManager.h"
#include "ui/shop/ShopViews.h"

namespace stickworks {
namespace {

constexpr const char* GET_HUMAN = "human.3";
constexpr const char* NO_ADS = "removeads";
// Half an hour, in seconds as PriceOffData::endTime counts it. Ten minutes into an offer 1200 are
// left, and the clocks stand near 20:00.
constexpr int OFFER_SECONDS = 1800;

/// The rules of the shop and its offers, on a shop of the test's own.
class ShopTest : public WorkshopTest {
protected:
    const FixtureShop shop;

    ShopTest() {
        options.assetFolder = shop.path;
        save.loopData.hasShopUIOpened = true;
        // One human of level 0, so that Count(8) starts at zero and the humans of a bundle can be
        // counted without subtracting any.
        save.existHumanInfos = {{0}};
    }

    /// Starts with every skin already won, so that none is for sale.
    void StartWithEverySkin() {
        // The first start is there to load the list of skins, since Resources() belongs to a
        // running game. The names go into save, which is read at a start, so the game has to be
        // ended and started again.
        StartFromSave();
        for (const SkinData* skin : Resources().skinDatas) save.skinUnlockInfos.Add(skin->skinName, true);
        Kill();
        StartFromSave();
    }
    void OpenShop() {
        Tap("shopUIActivateButton");
        Wait(0.5);
        ASSERT_TRUE(IsActive("shopUI"));
    }
    void OpenShopTenMinutesIntoAHalfPriceOffer() {
        // Both times are set before the start. From 08:50 to 09:00 is 600 of the 1800 seconds,
        // which leaves 1200, or 20:00 on the clock.
        save.priceOffStatus.Add(GET_HUMAN, {.appearDateTimeBinary = *ParseLocalTime("2025-03-07T08:50:00"),
                                            .priceOffRate = 0.5f,
                                            .endTime = OFFER_SECONDS});
        options.now = *ParseLocalTime("2025-03-07T09:00:00");
        StartFromSave();
        OpenShop();
    }
    /// Presses a bundle and dismisses the window that thanks for it. The list of bundles is scrolled to it first.
    void Buy(const std::string& button) {
        // At most eight drags, so that a button which never comes into reach makes the test fail
        // instead of looping without end. Heights grow upwards: a button above the middle needs
        // the list pulled down, from 400 to 200, and one below it needs the list pushed up, from
        // 400 to 600.
        for (int drags = 0; drags < 8 && !IsReachable(button); ++drags) {
            const bool above = FindActiveObjects(button).at(0)->transform.Position().y > options.size.y / 2;
            Drag("270,400", above ? "270,200" : "270,600");
            Wait(0.5);
        }
        Tap(button);
        Wait(0.5);
        // An ASSERT in a helper leaves just the helper: okButton is not tapped, the failure is
        // recorded, and the test that called goes on.
        ASSERT_TRUE(IsActive("purchaseSuccessUI"));
        Tap("okButton");
        Wait(1);
    }
    // Raises the event that ends a launch, without flying a rocket. The type is looked up by its
    // typeName among the templates; a kind that none of them has leaves rocketType as
    // RocketComponent sets it.
    void Launch(const std::string& kind) {
        RocketComponent rocket;
        for (const RocketType* type : Resources().rocketTemplates) {
            if (type->typeName == kind) rocket.rocketType = type;
        }
        Bus().onFireRocketEnded(rocket);
        Wait(0.5);
    }
    /// Brings the diamond exchange at the foot of the bundles into view.
    void ScrollToTheExchange() {
        for (int i = 0; i < 2; ++i) Drag("270,200", "270,800");
        Wait(0.5);
    }
    // Moves the clock while the game is closed. options.now counts in milliseconds, so 600 seconds
    // add 600000. Cards and offers fetched earlier belong to the run that Quit ends.
    void PlayAfter(double secondsAway) {
        Quit();
        options.now += std::llround(secondsAway * 1000);
        Play();
        Wait(0.5);
    }

    // at(0) throws when no active object has the name, so the page with the card must be open. The
    // reference lasts as long as the card does, and so not past a Kill or Quit.
    static PurchaseButton& Card(const std::string& name) {
        return *FindActiveObjects(name).at(0)->Get<PurchaseButton>();
    }
    /// The icon of the first item of a card, which grants humans.
    static SpriteRef HumansOn(const std::string& name) {
        return Card(name).productContentViews.front().contentImage->sprite;
    }
    static std::string TextOf(const std::string& path) { return FindActiveObjects(path).at(0)->Get<Text>()->GetText(); }
    static int Count(int level) {
        return static_cast<int>(std::ranges::count(HumanStates(), level, &HumanState::level));
    }
    /// What a bundle gives of that kind of item, in all.
    template <typename Item>
    static int AmountIn(const Product& bundle) {
        // Adds up getAmount over the entries whose item is an Item or derived from it; for another
        // kind the cast gives null and the entry is passed over. Entries of 2 and 1 humans would
        // make 3, and a bundle without that kind gives 0.
        int amount = 0;
        for (const PurchasingData& data : bundle.value.datas) {
            if (dynamic_cast<const Item*>(data.purchaseRewardItemDatas.get()))
                amount += data.purchaseRewardItemDatas->getAmount;
        }
        return amount;
    }
    // Null when no offer is saved under the tag. The pointer leads into the saved list itself, so
    // a test that compares with an earlier state copies the data first.
    static const PriceOffData* Offer(const std::string& tag) {
        const auto* offer = Saved().priceOffStatus.GetElement(tag);
        return offer ? &offer->value : nullptr;
    }
};

TEST_F(ShopTest, EveryKindOfItemIsGrantedByItsBundle) {
    basicSave.money = 100;
    StartFromSave();
    OpenShop();
    const int diamonds = Stat().loopDiamond;

    // The bundles of the level-keyed slots, and the humans of that level that each grants.
    const Product& three = *Stat().stickMan3_ProductList.ValueOr(8, nullptr);
    // Key 8 is the level that PurchaseUIManager::TargetLevel gives for a merge limit of 7 or less.
    // A missing entry would yield the nullptr default, so the fixture's catalogue has to fill
    // these slots for the dereference to be valid.
    const Product& two = *Stat().stickMan2_ProductList.ValueOr(8, nullptr);
    const Product& four = *Stat().stickMan4_ProductList.ValueOr(8, nullptr);
    const Product& noAds = *Stat().removeAds_ProductList.ValueOr(8, nullptr);
    int humans = 0;

    Buy("purchaseButton0");
    // humans is the running total of level 8 over the purchases, raised inside the check itself.
    // EXPECT_EQ evaluates its arguments once, so each bundle is added a single time.
    EXPECT_EQ(Count(8), humans += AmountIn<PurchaseRewardItem_Human>(three));
    Buy("purchaseButton1");
    EXPECT_EQ(Count(8), humans += AmountIn<PurchaseRewardItem_Human>(two));
    EXPECT_EQ(Stat().loopDiamond, diamonds + AmountIn<PurchaseRewardItem_LoopDiamond>(two));
    // The best humans who still merge come with the pack of four.
    Buy("purchaseButton2");
    EXPECT_EQ(Count(8), humans += AmountIn<PurchaseRewardItem_Human>(four));
    EXPECT_EQ(Count(Stat().currentMaxHumanLevelMergeable), AmountIn<PurchaseRewardItem_MaxLevelPlus1Human>(four));
    EXPECT_EQ(Stat().loopDiamond, diamonds + AmountIn<PurchaseRewardItem_LoopDiamond>(two) +
                                      AmountIn<PurchaseRewardItem_LoopDiamond>(four));

    const Product& boost = *Stat().hyperBoost_Product;
    Buy("purchaseButton3");
    EXPECT_EQ(Stat().money, 100 + AmountIn<PurchaseRewardItem_Money>(boost));
    EXPECT_EQ(Stat().currentScrew, AmountIn<PurchaseRewardItem_Screw>(boost));
    EXPECT_TRUE(Stat().isBoosting);
    EXPECT_TRUE(Saved().hyperBoostInfo.isHyperBoost);
    // The boost runs down while Buy waits and closes its window, hence the margin of 5.
    EXPECT_NEAR(Stat().boostTimeCount, AmountIn<PurchaseRewardItem_HyperBoost>(boost), 5);

    ASSERT_TRUE(IsActive("noAdsUI"));
    Buy("noAdsPurchaseButton");
    EXPECT_TRUE(Saved().removeAds);
    EXPECT_FALSE(IsActive("noAdsUI"));
    EXPECT_EQ(Count(8), humans += AmountIn<PurchaseRewardItem_Human>(noAds));

    // The first skin slot sells the first locked skin of the bundles, with humans.
    ASSERT_FALSE(Saved().skinUnlockInfos[FixtureShop::SKIN]);
    const Product& skin = *Stat().skin_ProductList.at(0).ValueOr(8, nullptr);
    Buy("purchaseButton4");
    EXPECT_TRUE(Saved().skinUnlockInfos[FixtureShop::SKIN]);
    EXPECT_EQ(Count(8), humans += AmountIn<PurchaseRewardItem_Human>(skin));

    // Each grant is saved as it is made.
    Kill();
    // Play and not StartFromSave: this run has to pick up what the killed one wrote, not the save
    // prepared by the test.
    Play();
    EXPECT_TRUE(Saved().removeAds);
    EXPECT_TRUE(Saved().skinUnlockInfos[FixtureShop::SKIN]);
    EXPECT_EQ(Count(8), humans);
}

TEST_F(ShopTest, AnUnknownProductGrantsAndAnnouncesNothing) {
    StartFromSave();
    int announced = 0;
    Connection counting = Bus().onBoughtPurchase.Connect([&] { ++announced; });
    const std::size_t humans = Humans().size();
    Stat().ApplyPurchase("no.such.bundle");
    Wait(0.5);
    EXPECT_EQ(announced, 0);
    EXPECT_EQ(Humans().size(), humans);
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("Can`t find productSetting")));
    log.errors.clear();
}

TEST_F(ShopTest, TheLevelKeyedBundlesAreThoseOfTheNextLevelFromEightToTheLast) {
    struct Case {
        int mergeable;
        int shown;
    };
    // The level shown is the merge limit plus one, kept between 8 and 15. A limit of 3 gives 4 and
    // is raised to 8, 7 gives 8, 9 gives 10, 14 gives 15, and 15 would give 16 but is held at 15.
    for (const Case& sample : {Case{3, 8}, Case{7, 8}, Case{9, 10}, Case{14, 15}, Case{15, 15}}) {
        save.maxHumanLevelMergeable = sample.mergeable;
        StartFromSave();
        EXPECT_EQ(PurchaseUIManager::TargetLevel(Stat()), sample.shown);
        OpenShop();
        const auto& icon = Resources().stickManMergeAbleTypes[sample.shown]->iconTexture;
        for (const char* card : {"purchaseButton0", "purchaseButton1", "purchaseButton2"}) {
            EXPECT_EQ(HumansOn(card), icon) << card << " at " << sample.mergeable;
        }
        EXPECT_EQ(Card("noAdsPurchaseButton").productImage->sprite, icon);
        Kill();
    }
}

TEST_F(ShopTest, PacksOfMergingLevelsFillTheFreeSlotsBestFirst) {
    save.maxHumanLevelMergeable = 12;
    StartWithEverySkin();
    OpenShop();
    // There is no skin to sell, so both skin slots are free: they get the packs of the limit itself.
    const auto& best = Resources().stickManMergeAbleTypes[12]->iconTexture;
    EXPECT_EQ(HumansOn("purchaseButton4"), best);
    EXPECT_EQ(HumansOn("purchaseButton5"), best);

    // Two items on four views: two are shown, and the first steps half a view to the left.
    const PurchaseButton& pair = Card("purchaseButton1");
    const auto& views = pair.productContentViews;
    EXPECT_TRUE(views[1].contentImage->Object().IsActiveSelf());
    EXPECT_FALSE(views[2].contentImage->Object().IsActiveSelf());
    EXPECT_FALSE(views[3].getAmountText->Object().IsActiveSelf());
    const auto x = [](const ProductContentView& view) {
        return view.contentImage->Object().Get<Widget>()->AnchoredPosition().x;
    };
    // Both positions are measured from the anchor of the first view. The views are 100 apart, so a
    // row of two is centred there with one at -50 and the other at +50.
    EXPECT_FLOAT_EQ(x(views[0]), views[0].anchor.x - 50);
    EXPECT_FLOAT_EQ(x(views[1]), views[0].anchor.x + 50);
    EXPECT_EQ(views[1].getAmountText->GetText(), "2");
}

TEST_F(ShopTest, WhatTheShopDoesNotSellLeavesNoGap) {
    // No pack of a level that merges is sold yet, and no skin is left to sell.
    save.maxHumanLevelMergeable = 3;
    StartWithEverySkin();
    OpenShop();
    Buy("noAdsPurchaseButton");
    EXPECT_FALSE(IsActive("noAdsUI"));
    EXPECT_FALSE(IsActive("purchaseButton4"));
    EXPECT_FALSE(IsActive("purchaseButton5"));
    const auto widget = [](const char* name) { return FindActiveObjects(name).at(0)->Get<Widget>(); };
    // The humans' heading stands at the top of the page, over a list as tall as the four cards that it shows.
    const Widget& heading = *widget("humansHeading");
    EXPECT_FLOAT_EQ(heading.AnchoredPosition().y + heading.Size().y / 2, 0);
    // Four cards and the three gaps of 20 between them. A hidden card that still took up room
    // would make the list taller by its own height and one more gap.
    EXPECT_FLOAT_EQ(widget("humanProductUI")->Size().y, 4 * widget("purchaseButton0")->Size().y + 3 * 20);
}

TEST_F(ShopTest, ARunningPriceOffSellsTheDiscountedBundleWithItsClock) {
    OpenShopTenMinutesIntoAHalfPriceOffer();
    const PurchaseButton& card = Card("purchaseButton0");
    EXPECT_TRUE(card.priceOffRoot->IsActive());
    EXPECT_EQ(card.priceOffText->GetText(), "50%");
    // The clock starts at 20:00 and OpenShop has already waited half a second. Another 1.1 seconds
    // bring it to about 19:58, clear of the full minute, so the pattern leaves several seconds to
    // spare.
    Wait(1.1);
    const std::string before = card.priceOffRemainText->GetText();
    EXPECT_THAT(before, testing::MatchesRegex("19:5[0-9]"));
    // Two seconds cross at least one change of the displayed second, whatever fraction of it had
    // passed when the text was read.
    Wait(2);
    EXPECT_NE(card.priceOffRemainText->GetText(), before);
    EXPECT_FALSE(Card("purchaseButton1").priceOffRoot->IsActive());

    Buy("purchaseButton0");
    EXPECT_EQ(Count(8), 3);
    // The offer goes on: it may be bought again until its time is up.
    EXPECT_NE(Offer(GET_HUMAN), nullptr);
}

TEST_F(ShopTest, ACardWithAPriceOffIsBoughtInWordsThatNoFreeRewardOfTheGameUses) {
    OpenShopTenMinutesIntoAHalfPriceOffer();
    ASSERT_TRUE(Card("purchaseButton0").priceOffRoot->IsActive());
    const std::vector<Language>& languages = Engine::Current().localization.Languages();
    for (std::size_t index = 0; index < languages.size(); ++index) {
        // Index 0 is read in the language the game starts in. For the others the shop has to be
        // closed to reach the settings, and OpenShop then brings back the cards whose words are
        // compared.
        if (index > 0) {
            Tap("shopCloseButton");
            Tap("settingOpenButton");
            Tap("languageDropdown");
            Tap(languages[index].name);
            Tap("settingCloseButton");
            OpenShop();
        }
        const StringTable& texts = languages[index].tables.at("TextData");
        const std::string words = TextOf("purchaseButton0/buyPill/text");
        SCOPED_TRACE(languages[index].code + ": " + words);
        // A discount is of a price: the card's words are those of every bundle, and none of a gift, an ad's
        // reward or a claim.
        EXPECT_EQ(words, TextOf("purchaseButton1/buyPill/text"));
        EXPECT_EQ(words, TextOf("noAdsPurchaseButton/side/buyPill/text"));
        for (const char* free : {"Mission_Get", "Login_Claim", "Hud_Free"}) {
            EXPECT_NE(words, texts.Get(free)) << free;
        }
    }
}

TEST_F(ShopTest, OnATallScreenTheWindowGrowsForTheListOfBundlesAndKeepsToThePagesOfASetAmount) {
    StartFromSave();
    OpenShop();
    const Widget& card = *FindActiveObjects("shopUI/card").at(0)->Get<Widget>();
    // How far the card's top and bottom lie below the top of the screen.
    const auto edges = [&card] {
        // Heights grow upwards, so each distance is the top of the screen minus the card's middle
        // minus its local edge. On a screen of 1920 with the middle at 960 and local edges at 800
        // and -800, the top lies at 160 and the bottom at 1760.
        const float middle = card.Object().transform.Position().y;
        const float screenTop = Engine::Current().ScreenSize().y;
        return Vector2(screenTop - middle - card.LocalRect().max.y, screenTop - middle - card.LocalRect().min.y);
    };
    const Vector2 design(1080, 1920);
    const float taller = 480;
    for (const auto& [tab, grows] :
         {std::pair{"skinPageTab", false}, {"shopPageTab", true}, {"dailyRewardPageTab", false}}) {
        SCOPED_TRACE(tab);
        Tap(tab);
        // The turn before left the screen tall, and the distances to compare with must be taken at
        // the design size with the current tab open.
        Engine::Current().SetScreenSize(design);
        const Vector2 designed = edges();
        Engine::Current().SetScreenSize(design + Vector2(0, taller));
        const Vector2 tall = edges();
        EXPECT_FLOAT_EQ(tall.x, designed.x) << "the tabs stay under the finger";
        // A page that grows takes all of the extra height, so its bottom edge lies 480 further
        // down. On the others both edges keep their distance from the top, and the window stays as
        // tall as it was.
        EXPECT_FLOAT_EQ(tall.y - designed.y, grows ? taller : 0);
    }
}

TEST_F(ShopTest, TheShopsCardThePopUpAndTheHudButtonOfAnOfferTellTheSameTime) {
    OpenShopTenMinutesIntoAHalfPriceOffer();
    const MainGameCanvasItems& hud = *FindActiveObjects("mainGameCanvas").at(0)->Get<MainGameCanvasItems>();
    const Text& card = *Card("purchaseButton0").priceOffRemainText;
    // Twelve steps of a quarter second make three seconds, so the displayed second changes more
    // than once. The short step would catch a label that follows the others a fraction of a second
    // late.
    for (int step = 0; step < 12; ++step) {
        Wait(0.25);
        EXPECT_EQ(card.GetText(), hud.getHumanPopUpUI->timeLimitText->GetText()) << step;
        EXPECT_EQ(card.GetText(), hud.getHumanPopUpButton->timeLimitText->GetText()) << step;
    }
}

TEST_F(ShopTest, APriceOffKeepsItsStartAndEndsOnTimeOnlyByTheClock) {
    StartFromSave();
    std::vector<std::string> ended;
    Connection listening = Bus().onPriceOffEnd.Connect([&](const std::string& tag) { ended.push_back(tag); });
    Bus().onStartPriceOff(GET_HUMAN, 0.5f, OFFER_SECONDS);
    // A copy, because the comparison below needs the values from before the second start.
    const PriceOffData first = *Offer(GET_HUMAN);
    Wait(2);
    // A start for a tag that is already running changes nothing. Had the 60 seconds been taken
    // over, the offer would be gone after the long absence below.
    Bus().onStartPriceOff(GET_HUMAN, 0.9f, 60);
    EXPECT_EQ(Offer(GET_HUMAN)->appearDateTimeBinary, first.appearDateTimeBinary);
    EXPECT_EQ(Offer(GET_HUMAN)->priceOffRate, 0.5f);

    // 2 seconds have passed, and 1797.5 away make 1799.5. Another 0.2 gives 1799.7, just inside
    // the 1800, and 1.2 more gives 1800.9, past the end.
    Away(OFFER_SECONDS - 2.5);
    Wait(0.2);
    EXPECT_NE(Offer(GET_HUMAN), nullptr);
    Wait(1.2);
    EXPECT_EQ(Offer(GET_HUMAN), nullptr);
    EXPECT_THAT(ended, testing::ElementsAre(GET_HUMAN));

    Bus().onStartPriceOff(NO_ADS, 0.3f, OFFER_SECONDS);
    // A forced finish removes the offer without raising onPriceOffEnd, so ended still holds just
    // the tag that ran out.
    Bus().onForceFinishPriceOff(NO_ADS);
    EXPECT_EQ(Offer(NO_ADS), nullptr);
    EXPECT_THAT(ended, testing::ElementsAre(GET_HUMAN));
}

TEST_F(ShopTest, TheRocketsOfferHumansAndTheShuttleNoAdsForHalfAnHourAcrossRestarts) {
    StartFromSave();
    Launch("Rocket");
    ASSERT_TRUE(IsActive("getHumanPopUpUI"));
    EXPECT_FALSE(Stat().adBreakInfo.isInstActive);
    ASSERT_NE(Offer(GET_HUMAN), nullptr);
    EXPECT_EQ(Offer(GET_HUMAN)->endTime, OFFER_SECONDS);
    EXPECT_EQ(Offer(GET_HUMAN)->priceOffRate, 0.5f);
    const DateStamp start = Offer(GET_HUMAN)->appearDateTimeBinary;
    Tap("getHumanPopUpCloseButton");
    EXPECT_TRUE(Stat().adBreakInfo.isInstActive);
    ASSERT_TRUE(IsActive("getHumanPopUpButton"));

    // Another launch while it runs neither opens it again nor restarts its clock.
    Wait(3);
    Launch("Rocket");
    EXPECT_FALSE(IsActive("getHumanPopUpUI"));
    EXPECT_EQ(Offer(GET_HUMAN)->appearDateTimeBinary, start);
    // This kind of rocket leaves the no-ads offer alone; SpaceShuttle brings it further down.
    Launch("HeavyLifter");
    EXPECT_FALSE(IsActive("noAdsPopUpUI"));

    // 600 seconds away, on top of the few played so far, leave roughly 1195 of the 1800, or about
    // 19:55. The pattern accepts anything from 18:00 to 19:59.
    PlayAfter(600);
    ASSERT_TRUE(IsActive("getHumanPopUpButton"));
    EXPECT_THAT(TextOf("getHumanPopUpButton/timeLimitTextPill/timeLimitText"),
                testing::MatchesRegex("1[89]:[0-9][0-9]"));
    Tap("getHumanPopUpButton");
    Wait(0.5);
    EXPECT_TRUE(IsActive("getHumanPopUpUI"));
    Buy("getHumanPopUpPurchaseButton");
    EXPECT_EQ(Count(8), 3);
    EXPECT_FALSE(IsActive("getHumanPopUpUI"));
    EXPECT_TRUE(IsActive("getHumanPopUpButton"));

    Launch("SpaceShuttle");
    ASSERT_TRUE(IsActive("noAdsPopUpUI"));
    EXPECT_EQ(Offer(NO_ADS)->priceOffRate, 0.3f);
    // Unlike the humans, which can be bought again while their offer runs, this purchase ends its
    // offer at once, and a later shuttle no longer opens the pop-up.
    Buy("noAdsPopUpPurchaseButton");
    EXPECT_TRUE(Saved().removeAds);
    EXPECT_EQ(Offer(NO_ADS), nullptr);
    EXPECT_FALSE(IsActive("noAdsPopUpButton"));
    Launch("SpaceShuttle");
    EXPECT_FALSE(IsActive("noAdsPopUpUI"));

    PlayAfter(OFFER_SECONDS);
    EXPECT_EQ(Offer(GET_HUMAN), nullptr);
    EXPECT_FALSE(IsActive("getHumanPopUpButton"));
}

TEST_F(ShopTest, TheEndOfABoostOffersAnHourOfIt) {
    StartFromSave();
    Bus().onBoostEnd();
    ASSERT_TRUE(IsActive("boostPopUpUI"));
    EXPECT_TRUE(Saved().priceOffStatus.elementList.empty());
    // Tapped directly and not through Buy, which would also expect the window of thanks and press
    // its okButton.
    Tap("boostPopUpPurchaseButton");
    Wait(0.5);
    EXPECT_FALSE(IsActive("boostPopUpUI"));
    EXPECT_TRUE(Stat().isBoosting);
    EXPECT_TRUE(Stat().adBreakInfo.isInstActive);
}

TEST_F(ShopTest, AWindowThatTheGameOpensWaitsUntilTheOneShownIsClosed) {
    StartFromSave();
    OpenShop();
    Launch("Rocket");
    Bus().onBoostEnd();
    // The second end of a boost must not queue its window again: once closed below, it stays
    // closed.
    Bus().onBoostEnd();
    Wait(0.5);
    EXPECT_FALSE(IsActive("getHumanPopUpUI"));
    EXPECT_FALSE(IsActive("boostPopUpUI"));
    // No offer is recorded while its window waits, so the half hour does not run down unseen. It
    // begins when the window opens, after the shop is closed.
    EXPECT_EQ(Offer(GET_HUMAN), nullptr);

    // One at a time, in the order in which they came, each once.
    Tap("shopCloseButton");
    Wait(0.5);
    EXPECT_TRUE(IsActive("getHumanPopUpUI"));
    EXPECT_FALSE(IsActive("boostPopUpUI"));
    EXPECT_NE(Offer(GET_HUMAN), nullptr);
    Tap("getHumanPopUpCloseButton");
    Wait(0.5);
    EXPECT_TRUE(IsActive("boostPopUpUI"));
    Tap("boostPopUpCloseButton");
    Wait(0.5);
    EXPECT_FALSE(IsActive("boostPopUpUI"));

    // Nor while play is held up, as by a launch.
    Bus().onPlayableChange(false);
    Bus().onBoostEnd();
    Wait(0.5);
    EXPECT_FALSE(IsActive("boostPopUpUI"));
    Bus().onPlayableChange(true);
    Wait(0.5);
    EXPECT_TRUE(IsActive("boostPopUpUI"));
}

TEST_F(ShopTest, TheShopIsHiddenUntilItsFirstLaunchAndBadgedForWhatIsAffordable) {
    save.loopData.hasShopUIOpened = false;
    save.loopData.loopDiamond2 = 2;
    save.isGetDailyReward.Add(1, true);
    StartFromSave();
    EXPECT_FALSE(IsActive("shopUIActivateButton"));

    Saved().loopData.hasShopUIOpened = true;
    Bus().onButtonForceInteractive({}, ForceMode::nonFored);
    ASSERT_TRUE(IsActive("shopUIActivateButton"));
    // Two diamonds buy nothing; ten buy the cheapest skin.
    Bus().onGetLoopDiamond(0, true);
    EXPECT_FALSE(IsActive("shopUIActivateButton/exclamationIconParent"));
    Bus().onGetLoopDiamond(8, true);
    EXPECT_TRUE(IsActive("shopUIActivateButton/exclamationIconParent"));

    Bus().onPlayableChange(false);
    Tap("shopUIActivateButton");
    EXPECT_FALSE(IsActive("shopUI"));
    Bus().onPlayableChange(true);
    OpenShop();
    EXPECT_FALSE(Stat().adBreakInfo.isInstActive);
    // Opening the shop puts the badge out, although the 10 diamonds are still unspent.
    EXPECT_FALSE(IsActive("shopUIActivateButton/exclamationIconParent"));
    // Holding up play also closes a shop that is already open, and isInstActive comes back as it
    // does after other windows.
    Bus().onPlayableChange(false);
    EXPECT_FALSE(IsActive("shopUI"));
    EXPECT_TRUE(Stat().adBreakInfo.isInstActive);
}

TEST_F(ShopTest, DiamondsRaiseTheMergeLimitUpToTheLastLevel) {
    const std::vector<int> prices =
        FromConfiguration([](const ResourcesData& data) { return data.humanMaxLevelUpgradeRequireList; });
    // A price stands at the index of the limit that it raises. This sum pays for the step from 13
    // in full and is one short for the step from 14.
    const int diamonds = prices[13] + prices[14] - 1;
    save.maxHumanLevelMergeable = 13;
    // With one loop behind it the exchange is open; in the first loop its cover could lie over the
    // button.
    save.loopData.loopCount = 1;
    save.loopData.loopDiamond2 = diamonds;
    StartFromSave();
    OpenShop();
    ScrollToTheExchange();
    EXPECT_FALSE(IsActive("exchangeLockRoot"));
    EXPECT_EQ(TextOf("humanLevelUpgradeButton/price/text"), std::to_string(prices[13]));
    EXPECT_EQ(TextOf("shopUI/card/body/loopDiamondText"), ShortAmount(diamonds));

    Tap("humanLevelUpgradeButton");
    EXPECT_EQ(Stat().currentMaxHumanLevelMergeable, 14);
    EXPECT_EQ(Stat().loopDiamond, diamonds - prices[13]);
    // The label reads two more than the stored limit: 14 is shown as 16.
    EXPECT_EQ(TextOf("currentLevelText"), "16");
    EXPECT_EQ(TextOf("humanLevelUpgradeButton/price/text"), std::to_string(prices[14]));
    EXPECT_FALSE(IsActive("maxText"));
    EXPECT_FALSE(FindActiveObjects("humanLevelUpgradeButton").at(0)->Get<Button>()->interactable);
    Tap("humanLevelUpgradeButton");
    EXPECT_EQ(Stat().currentMaxHumanLevelMergeable, 14) << "one diamond short";

    // prices[14] - 1 were left, so this one diamond makes the exact price, and the purchase brings
    // the balance to 0.
    Bus().onGetLoopDiamond(1, true);
    Tap("humanLevelUpgradeButton");
    EXPECT_EQ(Stat().currentMaxHumanLevelMergeable, 15);
    EXPECT_EQ(FindActiveObjects("currentLevelHumanImage").at(0)->Get<Image>()->sprite,
              Resources().stickManMergeAbleTypes[15]->iconTexture);
    EXPECT_TRUE(IsActive("maxText"));
    EXPECT_FALSE(FindActiveObjects("humanLevelUpgradeButton").at(0)->Get<Button>()->interactable);
    // The bundles follow the new limit, as far as the last level.
    EXPECT_EQ(HumansOn("purchaseButton0"), Resources().stickManMergeAbleTypes[15]->iconTexture);

    Kill();
    Play();
    EXPECT_EQ(Stat().currentMaxHumanLevelMergeable, 15);
    EXPECT_EQ(Stat().loopDiamond, 0);
}

TEST_F(ShopTest, TheExchangeIsCoveredInTheFirstLoopUntilASkinIsHad) {
    StartFromSave();
    OpenShop();
    EXPECT_TRUE(IsActive("exchangeLockRoot"));
    // Nothing of what it covers shows through, and its words stand in for those of the exchange.
    EXPECT_EQ(FindActiveObjects("exchangeLockRoot").at(0)->Get<Image>()->color.a, 1);
    EXPECT_FALSE(IsActive("humanMaxLevelUpgradeUI/words"));
    // The skin need not be in the catalogue: the cover answers to the event, even for a name made
    // up here.
    SkinData skin{.skinName = "test"};
    Bus().onSkinUnlocked(skin);
    EXPECT_FALSE(IsActive("exchangeLockRoot"));
    EXPECT_TRUE(IsActive("humanMaxLevelUpgradeUI/words"));
}

}  // namespace
}  // namespace stickworks
