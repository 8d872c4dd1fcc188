/*
 * Checks how a language is chosen and stored, that the languages hold the same texts, and how a
 * string table copes with faulty ones.
 */
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace stickworks {
namespace {

using LocalizationTest = EngineTest;

TEST_F(LocalizationTest, AChoiceIsAnnouncedOnceAndRemembered) {
    Localization& localization = engine.localization;
    std::vector<std::string> heard;
    // Reads the table inside the handler, so the new language must already be in place when the
    // event is raised.
    localization.onLanguageChanged.Add([&] { heard.push_back(localization.Table("TextData").language); });
    // Only the first 1 is a change. 0 is already selected, 1 comes twice, and 2 and -1 are
    // ignored.
    for (const int index : {0, 1, 1, 2, -1}) localization.Select(index);
    EXPECT_THAT(heard, testing::ElementsAre("ja"));

    Preferences reread(engine.files);
    EXPECT_EQ(Localization(engine.assetFolder / "text", reread).SelectedIndex(), 1);
    // A stored language that does not exist falls back to the first.
    reread.Set("Language", "gone");
    EXPECT_EQ(Localization(engine.assetFolder / "text", reread).SelectedIndex(), 0);
    EXPECT_THROW(Localization(dataFolder.path / "text", reread), FatalError);
}

TEST_F(LocalizationTest, EveryLanguageHasEveryText) {
    for (const Language& one : engine.localization.Languages()) {
        // Goes through the pairs in both orders, so a text missing on either side is found.
        for (const Language& other : engine.localization.Languages()) {
            for (const auto& [name, table] : one.tables) {
                for (const auto& [key, text] : table.entries) {
                    EXPECT_TRUE(other.tables.at(name).Has(key)) << key << " is missing in " << other.code;
                }
            }
        }
    }
}

TEST(StringTableTest, AFaultyTextIsLoggedAndStillShown) {
    const StringTable table("en", {{"good", "{1} of {0}"}, {"bad", "{3}"}});
    const LogCapture log;
    EXPECT_EQ(table.Format("good", 5, "two"), "two of 5");
    // The text asks for a fourth argument and gets one, so it is shown raw. This and the absent
    // key make the two errors.
    EXPECT_EQ(table.Format("bad", 5), "{3}");
    EXPECT_EQ(table.Get("absent"), "absent");
    EXPECT_THAT(log.errors, testing::SizeIs(2));
}

}  // namespace
}  // namespace stickworks
