/*
 * Sets short texts in boxes of known size and compares the layouts with letters, positions and
 * widths worked out beforehand. The text tests hang a Text under the fixture's root, give it a
 * format and its widget a size, and then ask for the layout. Two small tests at the end cover a
 * font file that cannot be found and the size and border read from SVG text.
 */
#include "engine/widgets/Font.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Utf8.h"
#include "support/WidgetTest.h"

namespace stickworks {
namespace {

using TextTest = WidgetTest;

/// The letters as they are set, with a bar where a new line starts.
std::string Spell(const TextLayout& layout) {
    // Collected as code points, so that a kana is one letter, and encoded only at the end. A line
    // feed leaves no letter of its own; a new line shows only as a change of pen height.
    std::u32string letters;
    for (std::size_t i = 0; i < layout.letters.size(); ++i) {
        if (i > 0 && layout.letters[i].pen.y != layout.letters[i - 1].pen.y) letters += U'|';
        letters += layout.letters[i].code;
    }
    return EncodeUtf8(letters);
}

TEST_F(TextTest, BreaksShrinksAndCutsToStayInItsBox) {
    const struct {
        std::string text;
        TextFormat format;
        Vector2 box;
        std::string expected;
        bool shrunk;
    } cases[] = {
        {"one two\nsix", {100}, {900, 900}, "one two|six", false},
        {"one two six", {.fontSize = 100, .wraps = true}, {450, 900}, "one two|six", false},
        {"one two six", {.fontSize = 100, .wraps = true}, {450, 90}, "one two six", true},
        {"unbreakable", {.fontSize = 100, .wraps = true}, {200, 900}, "unbreakable", true},
        {"あいう。えお", {.fontSize = 100, .wraps = true}, {310, 900}, "あい|う。え|お", false},
        // Strictly, as Japanese is set: no line starts with a small kana or a long vowel mark.
        {"ロケット", {.fontSize = 100, .wraps = true}, {210, 900}, "ロ|ケッ|ト", false},
        {"スーパー", {.fontSize = 100, .wraps = true}, {210, 900}, "スー|パー", false},
        {"「発射」です", {.fontSize = 100, .wraps = true}, {410, 900}, "「発射」|です", false},
        {"two-way road", {.fontSize = 100, .wraps = true}, {300, 900}, "two-|way|road", false},
        {"あいうえおかき", {.fontSize = 100, .minFontSize = 50}, {210, 100}, "あいう…", true},
        {"a\xE3\x81z\x80", {100}, {900, 900}, "a?z?", false},
        {"", {100}, {900, 900}, "", false},
    };
    Text& text = root.AddChild("text").Add<Text>();
    // The cases share one Text, so a layout left over from the case before would fail here.
    for (const auto& example : cases) {
        SCOPED_TRACE(example.expected);
        text.SetText(example.text);
        text.format = example.format;
        text.GetWidget().SetSize(example.box);
        EXPECT_EQ(Spell(text.Layout()), example.expected);
        // The size may fall without saving the whole text: at the least size of 50, seven kana of
        // one em each still need 350 where the box has 210, so the end is cut as well.
        EXPECT_EQ(text.Layout().fontSize < 100, example.shrunk);
        EXPECT_TRUE(glm::all(glm::lessThan(text.Layout().bounds.Size(), example.box + 0.1f)));
    }
}

TEST_F(TextTest, AlignsInItsBoxAndMeasuresWithoutIt) {
    Text& text = root.AddChild("text").Add<Text>("ああ");
    text.format = {.fontSize = 50, .alignment = Align::TOP_RIGHT};
    text.GetWidget().SetSize({400, 200});
    // The origin is the middle of the box and y points up. The top right corner is (200, 100) and
    // two kana at size 50 take 100 by 50, which leaves (100, 50) as the lower left corner.
    EXPECT_THAT(text.Layout().bounds.min, IsNear(Vector2(100, 50), 0.01f));
    text.GetWidget().SetSize({10, 10});
    EXPECT_FLOAT_EQ(text.PreferredWidth(), 100);
}

TEST_F(TextTest, SetsLettersWithTheFontsKerning) {
    const Font& font = Font::Main();
    // The margin proves that the font kerns this pair; without kerning the checks below would also
    // hold for plain advances.
    EXPECT_LT(font.Width(U"AV"), font.Width(U"A") + font.Width(U"V") - 0.01f);
    Text& text = root.AddChild("text").Add<Text>("AV");
    text.format = {.fontSize = 100, .alignment = Align::LEFT};
    text.GetWidget().SetSize({900, 900});
    const auto& letters = text.Layout().letters;
    ASSERT_EQ(letters.size(), 2u);
    // Widths are for a font size of 1, hence the factor 100. The pair less V leaves the advance of
    // A with the kerning in it.
    EXPECT_NEAR(letters[1].pen.x - letters[0].pen.x, (font.Width(U"AV") - font.Width(U"V")) * 100, 0.01f);
    EXPECT_NEAR(text.Layout().bounds.Size().x, font.Width(U"AV") * 100, 0.01f);
}

TEST(FontTest, AMissingFileIsFatal) {
    EXPECT_THROW(Font("no-such-font.otf"), FatalError);
}

TEST(SpriteTest, ReadsItsSizeAndBorderFromTheRootElement) {
    // The stroke-width and the rect's width must not be taken for the size, and a line break may
    // part two attributes.
    const SpriteRef sprite =
        MakeSprite("<svg stroke-width='3'\nviewBox='0 0 40 30' data-border='1 2 3 4'><rect width='9'/></svg>");
    EXPECT_EQ(SpriteSize(*sprite), Vector2(40, 30));
    EXPECT_EQ(sprite->border, Vector4(1, 2, 3, 4));
    EXPECT_THROW(SpriteSize({"no picture"}), FatalError);
}

}  // namespace
}  // namespace stickworks
