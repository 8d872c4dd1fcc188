/*
 * Plays the end of a run, in which the UFO takes off for a price in screws and the next planet's
 * workshop is loaded, and checks what is kept, paid, merged and started anew. A typical test fills
 * the `save` and `basicSave` records, starts from them, moves to the UFO, activates it, sits out
 * the flight and compares the live state with the written records. Humans are compared by a summed
 * worth that merging leaves unchanged. The fixture is also the audio output, so that a click
 * handled twice shows up as two sounds. Further tests kill the game between writes, run ten loops
 * in search of leftovers, and collect rewards on the planet map.
 */
#include <numeric>

#include "engine/audio/Sound.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Picture.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Slider.h"
#include "framework/ecs/EntityComponent.h"
#include "framework/runtime/Listeners.h"
#include "game/components/HumanComponents.h"
#include "game/components/StationComponents.h"
#include "game/data/DailyData.h"
#include "game/data/LoopRewardInfos.h"
#include "game/data/SkinUnlockRequireInfos.h"
#include "game/save/LargeMachineSaveData.h"
#include "game/world/GameEnvironment.h"
#include "game/world/StageMap.h"
#include "services/AdMediationManager.h"
#include "support/Configuration.h"
#include "support/FixtureShop.h"
#include "support/WorkshopTest.h"

namespace stickworks {
namespace {

// A test changes the prepared records before it calls `StartFromSave()`, since the constructor has
// only filled them in and started nothing. The fixture registers itself as the sound output and
// therefore has two functions named `Play`: the inherited one that starts the game and the
// override that receives a sound. The using-declaration keeps the inherited one from being hidden
// by the override.
class LoopTest : public WorkshopTest, public IAudioOutput {
protected:
    using WorkshopTest::Play;

    /// What the first flight costs in screws.
    const int firstPrice = FromConfiguration([](const ResourcesData& data) { return data.requireScrewAmountList[0]; });

    /// The last is above the level up to which humans merge, and flies as he is.
    static constexpr int WORTH = 1 + 1 + 4 + 8 + 512;

    LoopTest() {
        options.audio = this;
        // Levels 0, 0, 2, 3 and 9, which give the 1 + 1 + 4 + 8 + 512 of `WORTH`. A change to this
        // list needs the same change there.
        save.existHumanInfos = {{0}, {0, FIRST_GENERATOR}, {2}, {3}, {9}};
        // These areas are given level 0 so that the UFO can be reached by the move button from the
        // start. A new workshop has them at -1, as the first test checks.
        for (const char* area : {"Rocket", "Ship", "UFO"}) save.areaLevels.Add(area, 0);
    }
    // Counts the sound and plays nothing. Tests set the counter to zero before a tap and read it
    // afterwards.
    void Play(SoundRef) override { ++sounds; }

    // Moves right until the UFO's area is the current one, in three moves at most, and waits after
    // each until the game takes input again. A fatal assertion in here ends this helper and not
    // the test that called it, so after a failed move the caller still runs its next step.
    void GoToTheUfo() {
        for (int step = 0; step < 3 && Stat().currentArea->areaName != "UFO"; ++step) {
            Tap("areaMoveButton_Right");
            ASSERT_TRUE(WaitUntil([] { return Stat().playable; }));
        }
        ASSERT_EQ(Stat().currentArea->areaName, "UFO");
    }
    // Opens the station's window and confirms. It needs the UFO's area in view, hence
    // `GoToTheUfo()` first, and it returns while the flight is just beginning.
    void Activate() {
        Tap("UFO_Station");
        Wait(0.6);
        Tap("yesButton");
    }
    // The end of the flight shows as the old run being unloaded, and the arrival as a run being
    // loaded again. Both waits are needed in this order: right after the activation the old run is
    // still loaded, so waiting for a loaded run alone would succeed at once.
    void SitOutTheFlight() {
        ASSERT_TRUE(WaitUntil([] { return !LoadedRun(); }, 60));
        ASSERT_TRUE(WaitUntil(LoadedRun));
        Wait(1);
    }
    void OpenMap() {
        Tap("mapButton");
        Wait(0.5);
    }
    // Puts the map's camera in front of the planet at its usual offset, so that the reward button
    // is on the screen whatever the map was scrolled to, and then taps the pixel that the button's
    // position projects to. The short wait lets the move take effect before the projection.
    // `reward` picks which of the planet's two button sets is meant. The map has to be open.
    void TapOnPlanet(int index, CheckButtonSet Planet::*reward) {
        const Planet& planet = *Stat().stageMap->planets.at(index);
        Transform& camera = Stat().subCamera->GetTransform();
        camera.SetPosition(planet.GetTransform().Position() +
                           Stat().gameEnvironment->mapCameraTransform->LocalPosition());
        Wait(0.1);
        const Vector3 point = Stat().subCamera->WorldToScreen((planet.*reward).button->GetTransform().Position());
        Tap(fmt::format("{},{}", std::lround(point.x), std::lround(point.y)));
    }

    /// The record as JSON, with its dictionaries as objects, so that the order of their entries does not count.
    static nlohmann::json Comparable(const SaveData& record) {
        nlohmann::json json = nlohmann::json::parse(SaveDataFormatter::Serialize(record));
        const auto unorder = [](const auto& self, nlohmann::json& node) -> void {
            // A dictionary is recognised by its shape: an object whose one member is
            // `elementList`. The list [{key: 2, value: true}] becomes {"2": true}, as a key that
            // is no string is written out as its JSON text.
            if (node.is_object() && node.size() == 1 && node.contains("elementList")) {
                nlohmann::json entries = nlohmann::json::object();
                for (nlohmann::json& element : node["elementList"]) {
                    const nlohmann::json& key = element["key"];
                    entries[key.is_string() ? key.get<std::string>() : key.dump()] = element["value"];
                }
                // The entries are gathered in an object of their own and put in place at the end,
                // because this assignment destroys the list that the loop above reads from.
                node = std::move(entries);
            }
            // Goes on into the children after the replacement, so dictionaries inside the values
            // of a dictionary are converted too, such as a station's `fireCounter` inside
            // `largeMachineSaveData`.
            if (node.is_structured()) {
                for (nlohmann::json& child : node) self(self, child);
            }
        };
        unorder(unorder, json);
        return json;
    }

    /// Opens and closes every window by its HUD button, and every page of the shop, each tap with one click.
    void VisitEveryWindow() {
        // The map is there from the second planet on.
        std::vector<std::vector<std::string>> visits{
            {"shopUIActivateButton", "dailyRewardPageTab", "skinPageTab", "shopPageTab", "shopCloseButton"},
            {"missionButton", "missionCloseButton"},
            {"rankingUIOpenButton", "editNameButton", "cancelButton", "rankingCloseButton"},
            {"settingOpenButton", "settingCloseButton"},
            {"machineUpgradeWindowButton", "machineUpgradeCloseButton"},
            {"humanInfoPopUpActivateButton", "humanInfoCloseButton"},
            {"dailySpinButton", "dailySpinUI/closeButton"},
        };
        if (Stat().loopCount > 0) visits.push_back({"mapButton", "returnButton"});
        for (const std::vector<std::string>& visit : visits) {
            for (const std::string& button : visit) {
                // The count starts from zero for each button, so a second sound is charged to the
                // button that made it. Two sounds would mean that two handlers answered one tap,
                // as happens when a window is wired up again on a later loop without the old
                // handler being gone.
                sounds = 0;
                Tap(button);
                Wait(0.5);
                EXPECT_EQ(sounds, 1) << button << " on loop " << Stat().loopCount;
            }
            // The next window is opened once the game is playable again, since a tap made earlier
            // could be lost.
            ASSERT_TRUE(WaitUntil([] { return Stat().playable; })) << visit.front();
        }
    }

    /// The handlers on what outlives a run: the services, the hand-over to the spin scene, the language and the
    /// engine's own events.
    static std::map<std::string, int> ProcessListeners() {
        const AdMediationManager& ads = AdMediationManager::Instance();
        const SceneConnectData& spin = Singleton::Instance().sceneConnectData;
        std::map<std::string, int> counts{
            {"ads.onRewardAdPrepared", ads.onRewardAdPrepared.HandlerCount()},
            {"ads.onLoadedBannerAd", ads.onLoadedBannerAd.HandlerCount()},
            {"ads.onClickedBannerAd", ads.onClickedBannerAd.HandlerCount()},
            {"ads.cbRewardAd", ads.cbRewardAd ? 1 : 0},
            {"ads.cbInterstitialAd", ads.cbInterstitialAd ? 1 : 0},
            {"spin.onStartDailySpin", spin.onStartDailySpin.HandlerCount()},
            {"spin.onFinishedSpinRagdoll", spin.onFinishedSpinRagdoll.HandlerCount()},
            {"language", Engine::Current().localization.onLanguageChanged.HandlerCount()},
            {"preferences.onFlushed", Engine::Current().preferences.onFlushed.HandlerCount()},
            {"log", Log::OnWritten().HandlerCount()},
        };
        // Adds up the eight events of each format into one number per format, under keys made from
        // the format's numeric value.
        for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner}) {
            const AdEvents& events = Platform::Current().AdMediation().Events(format);
            counts[fmt::format("ad {} events", static_cast<int>(format))] =
                events.onLoaded.HandlerCount() + events.onLoadFailed.HandlerCount() +
                events.onDisplayed.HandlerCount() + events.onDisplayFailed.HandlerCount() +
                events.onClicked.HandlerCount() + events.onRewardReceived.HandlerCount() +
                events.onHidden.HandlerCount() + events.onRevenuePaid.HandlerCount();
        }
        return counts;
    }
    /// The handlers on the widgets and listeners of every scene object but the map's, summed by the object's name.
    static std::map<std::string, int> SceneListeners() {
        std::map<std::string, int> counts;
        for (const auto& scene : Engine::Current().Scenes()) {
            for (const auto& object : scene->Objects()) {
                // The map is left out because it gains a planet with each loop, and its buttons
                // would make the counts differ for a good reason.
                if (object->transform.IsUnder(Stat().stageMap->GetTransform())) continue;
                // Objects of the same name share one entry, so the sum shows a handler too many on
                // any of them, and also one more object that has handlers.
                int& count = counts[object->name];
                if (const auto* button = object->Get<Button>()) count += button->onClick.HandlerCount();
                if (const auto* dropdown = object->Get<Dropdown>()) count += dropdown->onValueChanged.HandlerCount();
                if (const auto* slider = object->Get<Slider>()) count += slider->onValueChanged.HandlerCount();
                if (const auto* held = object->Get<HoldableButton>()) {
                    count += held->onPointerEnter.HandlerCount() + held->onPointerExit.HandlerCount() +
                             held->onPointerDown.HandlerCount() + held->onPointerUp.HandlerCount();
                }
                if (const auto* animation = object->Get<AnimationEventListener>()) {
                    count += animation->onAnimationEventActivate.HandlerCount() +
                             animation->onAnimationEventActivate_Object.HandlerCount();
                }
                if (const auto* contact = object->Get<ColliderTriggerListener>()) {
                    count += contact->onColliderEnter.HandlerCount() + contact->onTriggerEnter.HandlerCount();
                }
                if (const auto* visible = object->Get<VisibleHandler>())
                    count += visible->onBecameInvisible.HandlerCount();
                // An object without handlers leaves no entry, so its coming or going does not
                // count as a difference. An entry that an earlier object of this name has raised
                // above zero stays. This has to be the last use of `count`, which refers into the
                // map.
                if (count == 0) counts.erase(object->name);
            }
        }
        return counts;
    }

    // Each human counts 2 to the power of his level. Two of level 2 are worth 4 + 4 = 8, as much
    // as the one of level 3 they merge into, so the sum stays the same however far merging has
    // gone, while a lost or doubled human changes it.
    static int Worth() {
        int worth = 0;
        for (const HumanState& human : HumanStates()) worth += 1 << human.level;
        return worth;
    }

    int sounds = 0;
};

TEST_F(LoopTest, ThePlayerPaysTheScrewsAndPlaysOnWithHisHumansOnTheNextPlanet) {
    basicSave.money = 777;
    basicSave.screw = firstPrice + 5;
    save.currencyUnlockInfo.isUnlock_Screw = true;
    save.loopData.loopDiamond2 = 3;
    // One of the level up to which humans merge is summed with the rest, and comes back as he was.
    const int limit = save.maxHumanLevelMergeable = ResourcesData::INIT_HUMAN_MAXLEVEL;
    save.existHumanInfos.push_back({limit});
    StartFromSave();
    // Makes sure that the price in the record's state is the one the screws were reckoned with;
    // the sums below rest on it.
    ASSERT_EQ(Stat().GetCurrentRequireScrew(), firstPrice);
    const std::string humanPrice = Stat().stageData->upgradeInfo_AddHuman.identifyName;
    // Buys a level 0 human, which adds 1 to the worth and moves the price on. Further down the
    // price must be back at its first level.
    Tap("humanAddButton");
    Wait(1);
    GoToTheUfo();
    Tap("UFO_Station");
    Wait(0.6);
    // A ship's screws are still on their way to the counter.
    static const ShipType shipType{.getScrewAmount = 7};
    SceneObject& docked = Engine::Current().MainScene().CreateObject("ship");
    auto& ship = docked.Add<EntityComponent>().Add<ShipComponent>();
    ship.shipType = &shipType;
    ship.screwObject = &docked;
    // Sent before the confirmation, so the 7 screws are under way when the price is taken.
    Bus().onShipBroughtScrew(ship);
    Tap("yesButton");
    // A second activation on top of the tapped one. Of firstPrice + 5 + 7 screws one payment
    // leaves 12, and a second payment would show in that number.
    Bus().onUFOActivate();
    EXPECT_EQ(Stat().currentScrew, 5 + 7) << "paid once";
    SitOutTheFlight();

    EXPECT_EQ(Stat().loopCount, 1);
    EXPECT_EQ(Stat().currentPlanetData, Resources().planetDatas[1]);
    // The constructor's humans, the 1 for the one bought and the one of level `limit`.
    EXPECT_EQ(Worth(), WORTH + 1 + (1 << limit));
    // The fewest humans of that worth: 1 + 1 + 1 + 4 + 8 of those below it make one of each level up to the fourth.
    EXPECT_THAT(HumanStates(), testing::UnorderedElementsAre(HumanState{limit}, HumanState{3}, HumanState{2},
                                                             HumanState{1}, HumanState{0}, HumanState{9}));
    EXPECT_EQ(Stat().currentScrew, 5 + 7);
    EXPECT_EQ(Stat().loopDiamond, 3);
    EXPECT_EQ(Saved().upgradeStatuses2[humanPrice], 1);
    // The new planet begins with its own starting money; the 777 of the old one and what was
    // earned since are not carried over.
    EXPECT_EQ(Stat().money, Stat().stageData->initMoney);
    for (const AreaInfo* area : Stat().gameEnvironment->areaInfos) {
        // The first area stands at level 1, the Underground at 0 and the rest at -1, even though
        // the constructor had put three of them at 0.
        const int firstLevel = area->areaName == "Init" ? 1 : area->areaName == "Underground" ? 0 : -1;
        EXPECT_EQ(area->currentLevel, firstLevel) << area->areaName;
    }

    const auto moneyBefore = Stat().money;
    // Shows that the new workshop works and does not just look right: a human set on the generator
    // has to earn money.
    Drag("human:0", FIRST_GENERATOR);
    EXPECT_TRUE(WaitUntil([&] { return Stat().money > moneyBefore; }, 30));
}

TEST_F(LoopTest, ABusyWorkshopIsLeftWithItsWorkersAndWithoutItsRowers) {
    basicSave.screw = firstPrice;
    save.areaLevels["Rocket"] = 1;
    save.existHumanInfos.clear();
    for (const char* generator :
         {"Rocket_HandleCrank", "Rocket_Belt_1", "Ship_Pump", "Ship_Belt_1", "Underground_HamsterCauge"}) {
        // Two humans of level 6 at each of five generators, ten in all and each worth 64, which is
        // the 10 << 6 = 640 expected at the end.
        save.existHumanInfos.insert(save.existHumanInfos.end(), 2, {6, generator});
    }
    StartFromSave();
    GoToTheUfo();
    ASSERT_TRUE(WaitUntil([] { return Stat().money > 5000; }, 120)) << "a ship is leaving";
    Activate();
    SitOutTheFlight();
    // Gives the new workshop time to run before the count, so that a human who arrives late or
    // twice is seen in the sum.
    Wait(10);
    EXPECT_EQ(Worth(), 10 << 6);
    EXPECT_TRUE(Stat().playable);
    EXPECT_TRUE(Ui("humanAddButton"));
}

// Every field of both records is either kept as it stood at the activation or made as a new game makes it.
TEST_F(LoopTest, TheNextPlanetKeepsWhatThePlayerHasWonAndBuildsTheWorkshopAnew) {
    // A game without a record is played first, to learn from its own writes what a new workshop's
    // fields look like. It is killed before the prepared record is put in place.
    Start();
    ASSERT_TRUE(WaitUntil(LoadedRun, 15));
    const SaveData newGame = Saved();
    Kill();

    const DateStamp minuteAgo = options.now - 60'000;
    // From here on the fields are given values that differ from a new game's wherever possible. A
    // field that is wrongly reset, or wrongly kept, then differs from the expected record.
    save.loopData = {.loopCount = 2, .loopDiamond2 = 7, .hasShopUIOpened = true};
    save.planetRewardConditions = {true, false, true};
    save.planetRewardSkinConditions.Add(2, true);
    // Puts each price at level 3. The prices that start anew come back at 1, so the two cases can
    // be told apart.
    for (const auto& [price, level] : newGame.upgradeStatuses2.elementList) save.upgradeStatuses2.Add(price, 3);
    save.machineUnlockStatuses.Add("Rocket_HandleCrank", false);
    auto rocketSite = std::make_shared<SaveData_RocketStation>();
    rocketSite->unlockLevel = rocketSite->currentChargeAmount = 1;
    rocketSite->fireCounter.Add("Rocket", 4);
    save.largeMachineSaveData.Add("Rocket_Station", {rocketSite});
    // One count for a skin and one for a machine: the first must survive the flight, the second
    // must return to a new game's count.
    save.rewardAdsCounter.Add("hardHat", 1);
    save.rewardAdsCounter.Add("Init_HamsterCauge", 0);
    save.areaLevels["Init"] = 2;
    save.currencyUnlockInfo = {true, true};
    save.minHumanLevel = 1;
    save.maxHumanLevelMergeable = 8;
    save.existHumanInfos = {{1}, {1, FIRST_GENERATOR}, {2}, {9}};
    save.settingInfo = {false, false};
    for (const auto& [skin, unlocked] : newGame.skinUnlockInfos.elementList) save.skinUnlockInfos.Add(skin, false);
    save.skinUnlockInfos["cap"] = save.skinUnlockInfos["backpack"] = true;
    save.wearingSkins.Add(0, "cap");
    save.wearingSkins.Add(1, "backpack");
    save.canPlayDailySpin = false;
    // The order matters: the repair mission is the fourth, and the expected record below reaches
    // it by index 3.
    save.missionSaveDatas = {{DailyMissionType::Gacha, 2},
                             {DailyMissionType::LaunchRocket, 1},
                             {DailyMissionType::GetScrew, 30, true},
                             {DailyMissionType::RepairUFO}};
    save.isGetCompleteMissionReward = save.isMissionActivate = true;
    save.removeAds = true;
    save.hyperBoostInfo = {true, 3600, minuteAgo};
    save.priceOffStatus.Add("removeads", {minuteAgo, 0.5f, 3600});
    save.humanGeneratorPushTurorialCount = 3;
    save.tapHealCount = 2;
    save.serialLoginDays = 4;
    for (const int day : {1, 2, 3, 4, 5, 6, 7}) save.isGetDailyReward.Add(day, day < 4);
    save.isTopped = save.machineUpgradable = true;
    basicSave = {.money = 777,
                 .playTime = 5000,
                 .screw = firstPrice + 200,
                 .lifeTimeMoney = 123456,
                 .rankingDatas = {{"Ann", 200000, false}, {"", 123456, true}, {"Bo", 900, false}}};
    StartFromSave();
    GoToTheUfo();
    Tap("UFO_Station");
    Wait(0.6);
    // Both records are taken with the window open and just before the confirmation, so changes
    // made by starting the game and moving about count as the state to be kept.
    const SaveData activated = Saved();
    const BasicSaveData basicActivated = BasicSaved();
    const int worth = Worth();
    // Read from the running game before the flight, because this is the third flight and its price
    // need not be `firstPrice`. Afterwards the loop count has moved on, and the same call would
    // ask for the next flight's price.
    const int price = Stat().GetCurrentRequireScrew();
    const DateStamp activation = Engine::Current().clock.Now();
    Tap("yesButton");
    SitOutTheFlight();

    // The expected record starts as a copy of the one at the activation, and each line below names
    // a field that is meant to differ. A new field in the record is therefore expected to be kept
    // unless it is listed here.
    SaveData kept = activated;
    kept.loopData.loopCount = 3;
    // Copied from the actual record, which takes the humans out of this comparison, as merging
    // changes who they are. Their worth and their number are checked separately below.
    kept.existHumanInfos = Saved().existHumanInfos;
    // The map reaches one planet further, and the repair of the UFO is a mission.
    kept.planetRewardConditions.push_back(false);
    kept.missionSaveDatas[3].currentNumbers = 1;
    // These two go back to level 1, while the other prices stay at the 3 set above.
    kept.upgradeStatuses2["AddHuman"] = kept.upgradeStatuses2["BatteryIncome"] = 1;
    kept.machineUnlockStatuses = newGame.machineUnlockStatuses;
    kept.largeMachineSaveData = newGame.largeMachineSaveData;
    kept.areaLevels = newGame.areaLevels;
    kept.areaLevels["Init"] = 1;
    // A skin's ads still count; a machine's start anew.
    for (const auto& [name, ads] : newGame.rewardAdsCounter.elementList) {
        // A name that a new game lists among its machines takes the new game's count. Others, such
        // as `hardHat` with its 1, keep theirs.
        if (newGame.machineUnlockStatuses.GetElement(name)) kept.rewardAdsCounter[name] = ads;
    }
    EXPECT_EQ(Comparable(Saved()), Comparable(kept)) << nlohmann::json::diff(Comparable(kept), Comparable(Saved()));

    EXPECT_EQ(Worth(), worth);
    EXPECT_EQ(Saved().existHumanInfos.size(), Humans().size());
    const BasicSaveData& basic = BasicSaved();
    EXPECT_EQ(basic.money, Stat().stageData->initMoney);
    // The price is missing exactly once, and the rest of the screws goes along.
    EXPECT_EQ(basic.screw, basicActivated.screw - price);
    EXPECT_EQ(basic.lifeTimeMoney, basicActivated.lifeTimeMoney);
    EXPECT_EQ(basic.rankingDatas, basicActivated.rankingDatas);
    // Play time runs on during the flight, so it may have grown but must not have started over.
    EXPECT_GE(basic.playTime, basicActivated.playTime);
    EXPECT_GT(basic.offlineStartTime, activation);
}

TEST_F(LoopTest, TheFlightHidesTheCountersAndHasNoBlankOrWashedOutFrame) {
    basicSave.screw = firstPrice;
    StartFromSave();
    GoToTheUfo();
    // Belongs to the run that is about to end. The reference may be read only while that run is
    // loaded, which is why the first loop below checks `LoadedRun()` before each reading and the
    // second loop leaves the counters alone.
    const auto& counters = *FindActiveObjects("upperUIsGroup").at(0)->Get<CanvasGroup>();
    Activate();
    Wait(1);
    // A grid of a frame's pixels: the banner at the foot stands over everything, and is left out.
    const auto lights = [](const Picture& frame) {
        std::vector<float> found;
        // Samples about 15 rows of 12 points each, some 180 in all, and takes the mean of the
        // three colour channels as the light of a point. For a frame 1800 high the rows run from
        // 300 to 1560 in steps of 90.
        for (int y = frame.height / 6; y < frame.height * 9 / 10; y += frame.height / 20) {
            for (int x = frame.width / 24; x < frame.width; x += frame.width / 12) {
                const Color pixel = frame.At(x, y);
                found.push_back((pixel.r + pixel.g + pixel.b) / 3);
            }
        }
        return found;
    };
    // A frame is blank when it is all but one colour, and that white or night.
    const auto blank = [](const std::vector<float>& light) {
        const auto [least, most] = std::ranges::minmax(light);
        const float mean = std::accumulate(light.begin(), light.end(), 0.f) / static_cast<float>(light.size());
        // Both conditions are needed. Light between 0.97 and 1 with a mean of 0.98 is blank, but
        // an even sky with a mean of 0.6 is not, and neither is a night sky with a bright star
        // among the sampled points.
        return most - least < 0.1f && (mean > 0.93f || mean < 0.25f);
    };
    // The share of it that is as good as white, where a flash washes out what is behind.
    const auto washed = [](const std::vector<float>& light) {
        return static_cast<float>(std::ranges::count_if(light, [](float each) { return each > 0.95f; })) /
               static_cast<float>(light.size());
    };
    int frames = 0, blanks = 0;
    float brightestCounters = 0, mostWashed = 0;
    const auto look = [&] {
        const std::vector<float> light = lights(game->Shot());
        blanks += blank(light);
        mostWashed = std::max(mostWashed, washed(light));
    };
    // Steps frame by frame until the old run is gone, with a limit of 3600 frames so that a flight
    // that does not end fails the test and does not hang it. The counters are read in each frame,
    // the picture in every sixth.
    for (; LoadedRun() && frames < 60 * 60; ++frames) {
        brightestCounters = std::max(brightestCounters, counters.alpha);
        if (frames % 6 == 0) look();
        game->Step();
    }
    ASSERT_FALSE(LoadedRun()) << "the flight has ended";
    EXPECT_LT(brightestCounters, 0.05f);
    // Goes on through the gap between the two runs up to the arrival, where an empty screen could
    // appear as well. The frame count carries on, so this part has at least 600 frames of its own.
    for (; !LoadedRun() && frames < 60 * 70; ++frames) {
        if (frames % 6 == 0) look();
        game->Step();
    }
    EXPECT_EQ(blanks, 0);
    // With 180 samples, 45 white ones are already too many.
    EXPECT_LT(mostWashed, 0.25f) << "of the screen as good as white in the brightest frame";
}

TEST_F(LoopTest, TheUfoClimbsPastCloudsStarsAndPlanetsToTheLastFrame) {
    basicSave.screw = firstPrice;
    StartFromSave();
    GoToTheUfo();
    // Both references point into the stage of the current run and are of no use once it is
    // unloaded.
    const Transform& ufo = *ComponentOf<UFOStationComponent>(*FindActiveObjects("UFO_Station").at(0))->ufoParent;
    const Transform& sky = FindActiveObjects("UFO/sky").at(0)->transform;
    const float ground = ufo.Position().y;
    Activate();
    // From a fifth of the way up, where the clouds are behind, until the star of the arrival.
    int fewest = std::numeric_limits<int>::max();
    int frames = 0;
    for (int step = 0; step < 60 * 60; ++step) {
        game->Step();
        // The stage goes with the run, at the end of the flight.
        if (!LoadedRun()) break;
        // Leaves out the frames before the UFO is 200 above its starting height and those in which
        // it has shrunk to almost nothing.
        if (ufo.Position().y < ground + 200 || ufo.LocalScale().x < 1e-3f) continue;
        // Counts the direct children of the sky that have a point on the screen in this frame.
        const int seen = static_cast<int>(std::ranges::count_if(
            sky.Children(), [](const Transform* piece) { return ScreenPointOf(piece->Object()).has_value(); }));
        fewest = std::min(fewest, seen);
        ++frames;
    }
    // Without this the test could pass on nothing: if no frame were counted, `fewest` would still
    // be the largest integer and meet the bound below.
    ASSERT_GT(frames, 60) << "frames of the climb";
    EXPECT_GE(fewest, 10) << "things in the sky in the emptiest frame of the climb";
}

TEST_F(LoopTest, TooFewScrewsStartNothing) {
    basicSave.screw = firstPrice - 1;
    StartFromSave();
    GoToTheUfo();
    Tap("UFO_Station");
    Wait(0.6);
    // One screw short, the window offers no confirmation. The event is then sent past the window,
    // so the activation itself has to refuse as well.
    EXPECT_FALSE(IsActive("yesButton"));
    Bus().onUFOActivate();
    Wait(1);
    EXPECT_TRUE(Stat().playable);
    EXPECT_EQ(Stat().currentScrew, firstPrice - 1);
    EXPECT_EQ(Saved().loopData.loopCount, 0);
}

TEST_F(LoopTest, AHumanOfAKindWithoutALevelIsNeitherSummedNorCarriedOver) {
    basicSave.screw = firstPrice;
    StartFromSave();
    // A type that is not among the configured ones, so no level can be found for it. It is static
    // because the component holds a pointer to it.
    static const MergeAbleCharacterType stranger;
    for (WorkerComponent* human : Humans()) {
        if (human->Type() == Resources().stickManMergeAbleTypes[2]) {
            human->owner->GetComponent<MergeAbleComponent>()->type = &stranger;
        }
    }
    std::optional<std::int64_t> sum;
    // Has to be added before the activation, as the sum is announced while the flight is being
    // prepared.
    Bus().onGameConnectiveResetPrepare.Add([&](const GameLoopInfo& info) { sum = info.sumOfHumanLevel; });
    GoToTheUfo();
    Activate();
    ASSERT_TRUE(WaitUntil([&] { return sum.has_value(); }));
    // Those of levels 0, 0 and 3; the one of level 9 is above the limit and flies as he is.
    EXPECT_EQ(sum, 1 + 1 + 8);
    EXPECT_THAT(Saved().loopBonusHumansLevels, testing::ElementsAre(9));
    SitOutTheFlight();
    // The level 2 human, worth 4, is the one who was given the unknown type, and he alone is
    // missing.
    EXPECT_EQ(Worth(), WORTH - 4);
}

// The two records are written apart. A kill may come at any write of the large one, after it or just before it, or
// at the end of any frame.
TEST_F(LoopTest, AKillAtAnyWriteOfTheFlightLosesAndDoublesNobodyAndPaysOnce) {
    basicSave.screw = firstPrice;
    StartFromSave();
    GoToTheUfo();
    using Records = std::pair<std::string, std::string>;
    // Pairs of the large record and the basic one as they lay on disk at some moment. Being a set,
    // it drops the many frames in which neither file has changed.
    std::set<Records> kills;
    const auto read = [this](const char* name) {
        // Lets outstanding writes reach the disk first, so that the file is read as a kill at this
        // moment would leave it.
        Settle();
        return *ReadFile(dataFolder.path / name);
    };
    std::string lastWritten = read("preferences.json");
    Engine::Current().preferences.onFlushed.Add([&] {
        // The old large record with the current basic one is what a kill just before this write
        // would have left. The pair added after the re-read is what a kill just after it leaves.
        kills.emplace(lastWritten, read("BasicSave"));
        lastWritten = read("preferences.json");
        kills.emplace(lastWritten, read("BasicSave"));
    });
    Activate();
    ASSERT_TRUE(WaitUntil(
        [&] {
            // Takes a pair on each check of the condition as well, which catches writes of the
            // basic record that come without a write of the large one.
            kills.emplace(read("preferences.json"), read("BasicSave"));
            return !LoadedRun();
        },
        60));
    ASSERT_TRUE(WaitUntil(LoadedRun));
    Wait(1);
    // Guards against an empty replay: at least four different states must have been seen, or the
    // loop below would prove little.
    EXPECT_GE(kills.size(), 4u);

    // The states are moved out of `kills` before the replay, so whatever the handler above may
    // still add while the game starts and stops does not lengthen this loop.
    for (const auto& [written, basicWritten] : std::exchange(kills, {})) {
        Kill();
        WriteFile("preferences.json", written);
        WriteFile("BasicSave", basicWritten);
        Play();
        EXPECT_EQ(Worth(), WORTH) << written;
        // Payment and loop count have to agree in each state: either the flight counts and the
        // screws are gone, or it does not and they are all there. A mixture would mean a free
        // flight or a lost price.
        EXPECT_EQ(Stat().currentScrew, Stat().loopCount == 1 ? 0 : firstPrice) << written;
    }
}

// An advertisement closed early leaves its result pending, and a service may still report a reward much later.
TEST_F(LoopTest, AnAdResultThatComesDuringOrAfterTheFlightReachesNothing) {
    basicSave.screw = firstPrice;
    StartFromSave();
    GoToTheUfo();
    Tap("humanAdsAddButton");
    ASSERT_TRUE(WaitUntil([] { return IsActive("adCloseButton"); }, 1));
    Tap("adCloseButton");
    Wait(0.5);
    // Makes sure there is a pending result at all; otherwise its absence during the flight would
    // show nothing.
    ASSERT_TRUE(AdMediationManager::Instance().cbRewardAd) << "pending";
    const auto rewardLate = [] { Platform::Current().AdMediation().Events(AdFormat::Rewarded).onRewardReceived(); };

    Activate();
    Wait(2);
    EXPECT_FALSE(AdMediationManager::Instance().cbRewardAd);
    // The reward is reported twice, once in flight and once in the new run. If either reached a
    // handler, a human would be added and the worth would exceed `WORTH`.
    rewardLate();
    SitOutTheFlight();
    rewardLate();
    Wait(1);
    EXPECT_EQ(Worth(), WORTH);
}

TEST_F(LoopTest, TenLoopsLeaveNothingBehind) {
    // The shop's own bundles are left to its content test.
    const FixtureShop shop;
    options.assetFolder = shop.path;
    basicSave.screw = 100'000;
    save.loopData.hasShopUIOpened = save.isMissionActivate = save.machineUpgradable = true;
    save.currencyUnlockInfo = {true, true};
    // For the claims after the last loop: the cap's price, and a mission of screws done.
    const auto [capPrice, screwMission] = FromConfiguration([](const ResourcesData& data) {
        const SkinData& cap = **std::ranges::find(data.skinDatas, "cap", &SkinData::skinName);
        const auto& missions = data.dailyMissionObject.missionDatas;
        // The cast to a reference throws if the cap is no longer sold for diamonds, so a change in
        // the configuration stops the test here and not in a later sum.
        return std::pair{
            dynamic_cast<const SkinUnlockRequireInfo_LoopDiamond&>(*cap.skinUnlockRequireInfo.data).requireAmount,
            *std::ranges::find(missions, DailyMissionType::GetScrew, &DailyMissionData::dailyMissionType)};
    });
    // The diamond sums at the end need this: the cap uses up exactly the diamonds the player has,
    // and the mission then pays from zero.
    ASSERT_EQ(screwMission.dailyMissisonRewardType, RewardType::LoopDiamond);
    save.loopData.loopDiamond2 = capPrice;
    save.missionSaveDatas = {{DailyMissionType::GetScrew, screwMission.targetNumbers}};
    save.priceOffStatus.Add("human.3", {options.now, 0.5f, 36000});
    StartFromSave();
    // The map grows by a planet, and pools keep what they have made.
    const auto census = [] {
        std::map<std::string, int> names;
        for (const auto& object : Stat().mainCamera->GetScene().Objects()) {
            if (!object->transform.IsUnder(Stat().stageMap->GetTransform())) ++names[object->name];
        }
        return names;
    };
    std::map<std::string, int> afterTheSecond;
    std::map<std::string, int> listenersAfterTheSecond;
    const std::map<std::string, int> processListenersAtFirst = ProcessListeners();
    // The humans merge on the way, and the others are the same objects or built alike.
    const auto withoutHumans = [](std::map<std::string, int> listeners) {
        std::erase_if(listeners, [](const auto& entry) { return entry.first.starts_with("human."); });
        return listeners;
    };
    const std::map<std::string, int> sceneAtFirst = withoutHumans(SceneListeners());
    for (int loop = 1; loop <= 10; ++loop) {
        // Each new workshop starts with most of its areas closed, so they are opened again on each
        // loop to make the way to the UFO free.
        for (AreaInfo* area : Stat().gameEnvironment->areaInfos) {
            area->currentLevel = std::max(area->currentLevel, 0);
            area->lockInfo.locked = false;
        }
        VisitEveryWindow();
        for (int step = 0; step < 3; ++step) {
            Bus().onAreaMoveButtonPushed(MoveDirection::Right);
            ASSERT_TRUE(WaitUntil([] { return Stat().playable; }));
        }
        Activate();
        SitOutTheFlight();
        ASSERT_EQ(Stat().loopCount, loop);
        ASSERT_EQ(Worth(), WORTH);
        // The counts of objects are compared with those after the second loop, when the humans
        // have merged and the pools have been filled. What grows with each loop would have grown
        // eight more times by the tenth.
        if (loop == 2) {
            afterTheSecond = census();
            listenersAfterTheSecond = SceneListeners();
        }
    }
    EXPECT_EQ(census(), afterTheSecond);
    EXPECT_EQ(SceneListeners(), listenersAfterTheSecond);
    // Handlers on the services outlive each run, so their number has to match the one taken before
    // the first flight.
    EXPECT_EQ(ProcessListeners(), processListenersAtFirst);
    EXPECT_EQ(withoutHumans(SceneListeners()), sceneAtFirst);

    // Brings in the money for one more human. If the button had gathered a handler on each loop,
    // the tap would add several humans or click more than once.
    Bus().onGetMoney(1000, {});
    Wait(1);
    sounds = 0;
    const std::size_t humans = Humans().size();
    Tap("humanAddButton");
    EXPECT_EQ(Humans().size(), humans + 1);
    EXPECT_EQ(sounds, 1);

    // What each new window grants, it grants once, with one click.
    int purchases = 0;
    int names = 0;
    Connection countingPurchases = Bus().onBoughtPurchase.Connect([&] { ++purchases; });
    Connection countingNames = Bus().onChangeUserName.Connect([&] { ++names; });
    const auto click = [&](const std::string& button, int clicks = 1) {
        sounds = 0;
        Tap(button);
        Wait(0.5);
        EXPECT_EQ(sounds, clicks) << button;
    };
    click("shopUIActivateButton");
    click("purchaseButton0");
    EXPECT_EQ(purchases, 1);
    click("okButton");
    click("skinPageTab");
    click("skinButton_cap");
    EXPECT_TRUE(Saved().skinUnlockInfos["cap"]);
    // The cap cost all the diamonds there were, so a purchase that went through twice could not go
    // unnoticed.
    EXPECT_EQ(Stat().loopDiamond, 0);
    click("newSkinCloseButton");
    click("dailyRewardPageTab");
    click("day1/getButton");
    EXPECT_TRUE(Saved().isGetDailyReward[1]);
    click("shopCloseButton");

    click("missionButton");
    click(fmt::format("missionContent{}/getButton", static_cast<int>(DailyMissionType::GetScrew)));
    EXPECT_TRUE(Saved().missionSaveDatas.front().isGetReward);
    // Starting from zero, the balance equals one payment of the mission's reward.
    EXPECT_EQ(Stat().loopDiamond, screwMission.getNumbers);
    click("missionCloseButton");

    click("rankingUIOpenButton");
    click("editNameButton");
    Type("Zed");
    click("saveButton");
    EXPECT_EQ(names, 1);
    click("rankingCloseButton");

    // Counts the pop-up's purchase by itself, apart from the one in the shop.
    purchases = 0;
    click("getHumanPopUpButton");
    click("getHumanPopUpPurchaseButton");
    EXPECT_EQ(purchases, 1);
    click("okButton");
}

TEST_F(LoopTest, TheMapScrollsBetweenHomeAndThePlanetsInSight) {
    save.loopData.loopCount = 2;
    StartFromSave();
    OpenMap();
    const auto planetInView = [] {
        const float home = Stat().gameEnvironment->mapCameraTransform->Position().z;
        // Gives the camera's place in planets: 0 is home, and each `planetDistance` along z adds
        // one. After two loops the map opens at 2.
        return (Stat().currentCamera->GetTransform().Position().z - home) / Stat().stageMap->planetDistance;
    };
    EXPECT_NEAR(planetInView(), 2, 1e-3f);
    // More pulls than the way needs, so that the camera is pushed against its limit and has to
    // stop there. The same goes for the way back to 0.
    for (int pull = 0; pull < 8; ++pull) Drag("30,800", "30,300");
    EXPECT_NEAR(planetInView(), 2 + Stat().scrollEnablePlanetNumbers, 1e-3f);
    for (int pull = 0; pull < 12; ++pull) Drag("30,300", "30,800");
    EXPECT_NEAR(planetInView(), 0, 1e-3f);

    Tap("returnButton");
    EXPECT_EQ(Stat().currentCamera, Stat().mainCamera);
    EXPECT_EQ(Stat().currentState, GameState::Main);
}

TEST_F(LoopTest, EachKindOfPlanetRewardIsPaidOnce) {
    save.loopData.loopCount = 3;
    // With nobody in the workshop, the worth at the end comes from the humans won on the map
    // alone.
    save.existHumanInfos.clear();
    StartFromSave();
    OpenMap();
    // The first planet's diamonds are taken without the advertisement and the third's with it.
    // Those of the second are left alone and are missing from the sum below.
    TapOnPlanet(1, &Planet::diamondSet);
    Wait(0.5);
    Tap("loopRewardUI/closeButton");
    TapOnPlanet(3, &Planet::diamondSet);
    Wait(0.5);
    Tap("loopRewardUI/adButton");
    WatchAd();
    for (const int planet : {1, 2, 3}) {
        TapOnPlanet(planet, &Planet::skinSet);
        WatchAd();
    }
    Tap("returnButton");
    Wait(5);

    Kill();
    Play();
    OpenMap();
    // After a kill, tries the rewards already taken on planets 1 and 3 again, and those of planet
    // 4, which three loops have not reached.
    for (const int planet : {1, 3, 4}) {
        for (const auto button : {&Planet::diamondSet, &Planet::skinSet}) TapOnPlanet(planet, button);
    }
    Wait(0.5);
    EXPECT_FALSE(IsActive("loopRewardUI") || IsActive("adCloseButton")) << "taken, or not reached";
    const LoopRewardData& rewards = Resources().loopRewardData;
    // The casts also check the configuration: the second rewards of planets 1, 2 and 3 have to be
    // money, humans and diamonds in this order, or they throw.
    const auto& money = dynamic_cast<const LoopRewardInfo_Money&>(*rewards.SecondRewardOf(1));
    const auto& humans = dynamic_cast<const LoopRewardInfo_Human&>(*rewards.SecondRewardOf(2));
    const auto& diamonds = dynamic_cast<const LoopRewardInfo_LoopDiamond&>(*rewards.SecondRewardOf(3));
    // The ad doubles the diamonds of the third planet.
    EXPECT_EQ(Stat().loopDiamond, rewards.GetDiamondAmountFromCurrentLoopCount(1) +
                                      2 * rewards.GetDiamondAmountFromCurrentLoopCount(3) +
                                      diamonds.getLoopDiamondAmount);
    EXPECT_EQ(Stat().money, basicSave.money + money.getMoneyAmount);
    EXPECT_EQ(Worth(), humans.getAmount << Resources().GetIndexOfStickManLevel(humans.getType));
}

TEST_F(LoopTest, HumansWonOnTheMapSurviveAKillBeforeTheyComeDownAndComeOnce) {
    save.loopData.loopCount = 3;
    save.existHumanInfos = {{0}};
    // The write that marks the reward as taken holds them; one who lands meanwhile has them saved again, with those
    // who wait for the map to close.
    for (const bool landsMeanwhile : {false, true}) {
        StartFromSave();
        OpenMap();
        TapOnPlanet(2, &Planet::skinSet);
        WatchAd();
        // The reward of the planet at index 2 is recorded under key 3. The map is still open here,
        // so the record must already hold the humans who have not come down yet.
        ASSERT_TRUE(Saved().planetRewardSkinConditions[3]);
        if (landsMeanwhile) {
            // Brings one more level 0 human into the workshop while the map is open, which makes
            // the 1 below a 2.
            Bus().onSpawnHuman(nullptr, false, true);
            Wait(3);
        }

        Kill();
        Play();
        Wait(5);
        const auto& won = dynamic_cast<const LoopRewardInfo_Human&>(*Resources().loopRewardData.SecondRewardOf(2));
        const int worth =
            (landsMeanwhile ? 2 : 1) + (won.getAmount << Resources().GetIndexOfStickManLevel(won.getType));
        EXPECT_EQ(Worth(), worth) << landsMeanwhile;
        // Taps the reward that is already taken, then closes the map and waits, so that humans
        // granted a second time would have come down before the count.
        OpenMap();
        TapOnPlanet(2, &Planet::skinSet);
        Tap("returnButton");
        Wait(5);
        EXPECT_EQ(Worth(), worth) << "taken once";
        Restart();
        Wait(5);
        EXPECT_EQ(Worth(), worth) << "saved once";
        // Ends the game before the next pass, which starts again from the same prepared record
        // with its one human.
        Quit();
    }
}

TEST_F(LoopTest, TheMapButtonComesWithTheSecondPlanetAndMarksDiamondsNotYetTaken) {
    StartFromSave();
    EXPECT_FALSE(IsActive("mapButton"));

    // The game is closed before the record is changed, so that the second start shows the map
    // button for a player who has finished two loops.
    Quit();
    save.loopData.loopCount = 2;
    StartFromSave();
    EXPECT_TRUE(IsActive("mapButton/exclamationIconParent"));
    // Two planets have diamonds to take. After the first the mark has to stay, and after the
    // second it has to go.
    for (const auto& [planet, anyLeft] : {std::pair{1, true}, {2, false}}) {
        OpenMap();
        TapOnPlanet(planet, &Planet::diamondSet);
        Wait(0.5);
        Tap("loopRewardUI/closeButton");
        Tap("returnButton");
        EXPECT_EQ(IsActive("mapButton/exclamationIconParent"), anyLeft) << planet;
    }
}

}  // namespace
}  // namespace stickworks
