/*
 * Checks the settings window, the language tables and the debug panel. Some tests tap through the
 * interface and restart with Kill, so a choice survives only if it was saved when it was made.
 * Others start the game just to read its language tables and font. Debug tests skip themselves
 * where the panel is absent.
 */
#include <regex>
#include <set>

#include "engine/widgets/Font.h"
#include "engine/widgets/Utf8.h"
#include "play/services/ServicesTest.h"

namespace stickworks {
namespace {

class SettingsTest : public ServicesTest {
protected:
    void OpenSettings() {
        Tap("settingOpenButton");
        // Gives the window time to open before anything in it is tapped.
        Wait(0.3);
    }
};

TEST_F(SettingsTest, JapaneseReplacesEveryTextAtOnceAndSurvivesARestart) {
    StartFromSave();
    OpenSettings();
    // Shows that EnglishTexts does find English, without which the empty results below would prove
    // nothing.
    EXPECT_THAT(EnglishTexts(), testing::IsSupersetOf({"Settings", "Merge"}));
    Tap("languageDropdown");
    Tap("日本語");
    EXPECT_THAT(EnglishTexts(), testing::IsEmpty());

    Kill();
    Play();
    OpenSettings();
    EXPECT_THAT(EnglishTexts(), testing::IsEmpty());
    EXPECT_EQ(Ui("languageDropdown").value().text, "日本語");
}

TEST_F(SettingsTest, TheFontHasEveryLetterOfEveryLanguage) {
    Start();
    for (const Language& language : Engine::Current().localization.Languages()) {
        // The language's own name is drawn in the dropdown, so its letters are needed as well.
        std::string texts = language.name;
        for (const auto& [name, table] : language.tables) {
            for (const auto& [key, text] : table.entries) texts += text;
        }
        // Compares whole code points, since a Japanese letter takes several bytes. A line break is
        // let through because it needs no glyph.
        for (const char32_t letter : DecodeUtf8(texts)) {
            EXPECT_TRUE(letter == '\n' || Font::Main().Has(letter)) << EncodeUtf8({&letter, 1});
        }
    }
}

TEST_F(SettingsTest, JapaneseWritesNoEnglishWordAndStickMenOneWay) {
    Start();
    // Names that are written so in Japanese too.
    const std::regex latinWord("[A-Za-z]{2,}");
    const std::set<std::string> kept{"UFO", "events", "jsonl"};
    const Language& japanese = Engine::Current().localization.Languages().at(1);
    // Guards the fixed index: if the order of languages changed, the rules below would be applied
    // to the wrong table.
    ASSERT_EQ(japanese.code, "ja");
    for (const auto& [tableName, table] : japanese.tables) {
        for (const auto& [key, text] : table.entries) {
            // A default-made iterator marks the end of the matches.
            for (auto word = std::sregex_iterator(text.begin(), text.end(), latinWord); word != std::sregex_iterator();
                 ++word) {
                EXPECT_TRUE(kept.contains(word->str())) << key << ": " << text;
            }
            EXPECT_EQ(text.find("スティックマン"), std::string::npos) << key << " has another word for 棒人間";
        }
    }
}

TEST_F(SettingsTest, TheSwitchesActAndAreSavedAtOnce) {
    StartFromSave();
    OpenSettings();
    int pulses = 0;
    // The cast is unchecked and relies on the game running on a desktop device. The counter is
    // captured by reference and so lives outside the loop.
    static_cast<DesktopDevice&>(game->GetPlatform().Device()).onPulse.Add([&] { ++pulses; });
    // The first tap turns vibration off, so neither it nor the audio tap may pulse. The third
    // turns it on again and is felt at once.
    for (const auto& [button, vibrates] :
         {std::pair{"vibrationButton", false}, {"audioButton", false}, {"vibrationButton", true}}) {
        pulses = 0;
        Tap(button);
        Wait(0.5);
        EXPECT_EQ(pulses > 0, vibrates) << button;
    }
    Kill();
    Play();
    OpenSettings();
    // One tap left the audio off, and two brought vibration back on.
    EXPECT_FALSE(Stat().settingInfo->isActiveAudio || IsActive("audioButton/on"));
    EXPECT_TRUE(Stat().settingInfo->isActiveVibration && IsActive("vibrationButton/on"));

    Bus().onPlayableChange(false);
    EXPECT_FALSE(IsActive("settingUI"));
}

TEST_F(SettingsTest, TheDebugPanelsShortcutsWork) {
    StartFromSave();
    if (!IsActive("debugButtons")) GTEST_SKIP() << "This build has no debug panel.";
    // The first button opens the panel that holds the others, so it has to stay first.
    for (const char* button :
         {"debugMenuActivateButton", "getMoneyButton", "getScrewButton", "getLoopDiamondButton", "getMaxHumanButton",
          "rocketBoostButton", "loopCountAddButton", "adsPriceOffStartButton", "human3PriceOffStartButton"}) {
        Tap(button);
    }
    EXPECT_EQ(std::tuple(Stat().money, Stat().currentScrew, Stat().loopDiamond), std::tuple(1'001'000, 100, 10));
    EXPECT_THAT(HumanStates(), testing::ElementsAre(HumanState{15}));
    EXPECT_TRUE(Stat().debug_isBoostRocket && Saved().isLoopActive);
    EXPECT_EQ(Ui("currentLoopCountText").value().text, "1");
    for (const auto& [tag, rate] : {std::pair{"removeads", 0.3f}, {"human.3", 0.5f}}) {
        const auto* sale = Saved().priceOffStatus.GetElement(tag);
        // Stops before the pointer is used when no sale was recorded under this tag.
        ASSERT_TRUE(sale) << tag;
        EXPECT_EQ(std::pair(sale->value.priceOffRate, sale->value.endTime), std::pair(rate, 10)) << tag;
    }
}

TEST_F(SettingsTest, TheDebugPanelsNextPlanetWaitsForTheNextStartAndTheMapShowsThisOne) {
    save.loopData.loopCount = 1;
    StartFromSave();
    if (!IsActive("debugButtons")) GTEST_SKIP() << "This build has no debug panel.";
    constexpr int PRESSES = 10;
    Tap("debugMenuActivateButton");
    for (int press = 0; press < PRESSES; ++press) Tap("loopCountAddButton");
    // The label shows the count to come, 1 + 10 = 11, while the running loop below is still 1.
    EXPECT_EQ(Ui("currentLoopCountText").value().text, std::to_string(1 + PRESSES));
    // Opening the map must not put the pending count into effect early.
    Tap("mapButton");
    Wait(1);
    EXPECT_EQ(Stat().loopCount, 1);

    // Only a new start takes the raised count over.
    Restart();
    ASSERT_TRUE(WaitUntil(LoadedRun, 15));
    EXPECT_EQ(Stat().loopCount, 1 + PRESSES);
}

}  // namespace
}  // namespace stickworks
