/*
 * Plays touches, wheel turns and typing into widgets frame by frame and checks what comes of them.
 * What a button's object hears goes into one string in order, so a comparison shows missing, extra
 * and misplaced events alike. Down and up come from a listener beside the button, click from the
 * button's own onClick.
 */
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextInput.h"
#include "support/WidgetTest.h"

namespace stickworks {
namespace {

using enum TouchPhase;

struct Recorder : Attachment, IPointerListener {
    explicit Recorder(std::string& heard) : heard(heard) {}
    void OnPointerDown() override { heard += "down "; }
    void OnPointerUp() override { heard += "up "; }

    std::string& heard;
};

class ControlsTest : public WidgetTest {
protected:
    Button& AddButton(SceneObject& parent, Vector2 position = {}) {
        SceneObject& object = AddImage(parent, position, {200, 100}).Object();
        object.Add<Recorder>(heard);
        Button& button = object.Add<Button>();
        button.onClick.Add([this] { heard += "click "; });
        return button;
    }

    std::string heard;
};

TEST_F(ControlsTest, APressEndsOnceWhateverHappensMeanwhile) {
    // A click needs the finger to lift on a button that is still usable and on top; otherwise the
    // press ends with up alone. A destroyed button's listener is gone and hears no up. Pausing
    // comes last because nothing resumes the scene.
    const struct {
        std::function<void(Button&)> meanwhile;
        std::string expected;
    } cases[] = {
        {[](Button&) {}, "down up click "},
        {[](Button& button) { button.interactable = false; }, "down up "},
        {[](Button& button) { button.Object().SetActive(false); }, "down up "},
        {[](Button& button) { button.GetTransform().SetPosition({}); }, "down up "},
        {[&](Button&) {
             AddImage(root, {}, {500, 500});
         },
         "down up "},
        {[&](Button&) { Finger(Canceled, MIDDLE); }, "down up "},
        {[&](Button&) {
             Step(1, {.touches = {{0, Stationary, MIDDLE}, {1, Began, MIDDLE}}});
         },
         "down up click "},
        {[&](Button& button) { button.Object().Destroy(), Finger(Stationary, MIDDLE); }, "down "},
        {[&](Button&) { scene.paused = true; }, "down up "},
    };
    for (const auto& [meanwhile, expected] : cases) {
        // What earlier cases added may still be there; the new button is the last child, so it
        // lies above and takes the touch.
        Button& button = AddButton(root);
        Finger(Began, MIDDLE);
        meanwhile(button);
        Finger(Ended, MIDDLE);
        EXPECT_EQ(std::exchange(heard, {}), expected);
    }
}

TEST_F(ControlsTest, APressedButtonShrinksOnlyInTheDrawing) {
    Button& button = AddButton(root);
    // The handler clears the list it is called from and destroys its own button, and the click has
    // to survive both.
    button.onClick.Add([&] { button.onClick.Clear(), root.Destroy(); });
    // One unit inside the edge, where a touch area that shrank with the drawing could lose the
    // finger.
    const Vector2 edge = MIDDLE + Vector2(99, 0);
    Finger(Began, edge);
    // Gives the shrinking time to run its course.
    for (int i = 0; i < 20; ++i) Finger(Stationary, edge);
    EXPECT_NEAR(canvas.DrawnGraphics()[0].toCanvas[0].x, button.pressedScale, 0.01);
    EXPECT_EQ(button.GetTransform().LocalScale(), ONE);
    Finger(Ended, edge);
    EXPECT_EQ(heard, "down up click ");
}

TEST_F(ControlsTest, ADisabledButtonGreysOnlyItsFaceUnlessItsTintIsWhite) {
    constexpr Color GREEN{0, 1, 0, 1};
    Button& button = AddButton(root);
    button.Object().Get<Image>()->color = GREEN;
    AddImage(button.Object(), {}, {50, 50}).color = GREEN;
    button.interactable = false;
    EXPECT_THAT(canvas.DrawnGraphics()[0].color, IsNear(button.disabledColor, 0.3f));
    EXPECT_EQ(canvas.DrawnGraphics()[1].color, GREEN);
    button.disabledColor = Color(1);
    EXPECT_EQ(canvas.DrawnGraphics()[0].color, GREEN);
}

TEST_F(ControlsTest, AListScrollsByDragAndWheelAndComesToRestInside) {
    SceneObject& view = AddImage(root, {}, {400, 400}).Object();
    Widget& content = view.AddChild("content").Add<Widget>();
    content.SetSize({400, 2400});
    ScrollView& list = view.Add<ScrollView>(content);
    // With the list at its top the content's middle is 1000 lower, which puts this button under
    // the finger; the drag has to end its press without a click.
    AddButton(content.Object(), {0, 1000});
    list.SetNormalizedPosition(1);

    Finger(Began, MIDDLE);
    for (int i = 1; i <= 4; ++i) Finger(i < 4 ? Moved : Ended, MIDDLE + Vector2(0, 50 * i));
    EXPECT_EQ(heard, "down up ");
    // The drag covers 200 of the 2000 units that can scroll, about a tenth, and the list then
    // coasts on to below 0.7.
    EXPECT_NEAR(list.NormalizedPosition(), 0.88f, 0.02f);
    Step(120);
    EXPECT_LT(list.NormalizedPosition(), 0.7f);

    // The wheel takes the list to its end, where the content stands (2400 - 400) / 2 = 1000 up. A
    // drag can pull it further, but it springs back.
    Step(1, {.wheel = -100, .wheelPosition = MIDDLE});
    EXPECT_NEAR(content.AnchoredPosition().y, 1000, 0.01f);
    Finger(Began, MIDDLE);
    Finger(Ended, MIDDLE + Vector2(0, 100));
    EXPECT_GT(content.AnchoredPosition().y, 1010);
    Step(120);
    EXPECT_NEAR(content.AnchoredPosition().y, 1000, 0.1f);
}

TEST_F(ControlsTest, ASliderFillsItsTrack) {
    SceneObject& track = AddImage(root, {}, {400, 40}).Object();
    Slider& slider = track.Add<Slider>(track.AddChild("fill").Add<Image>());
    Finger(Began, MIDDLE);
    Finger(Ended, MIDDLE + Vector2(100, 0));
    // 100 right of the middle is 300 of the 400 units from the left edge.
    EXPECT_THAT(slider.fill.GetWidget().LocalRect().Size(), IsNear(Vector2(300, 40), 0.01f));
    // NaN compares as neither less nor greater, so limits alone might let it through.
    slider.SetValue(std::nanf(""));
    EXPECT_EQ(slider.Value(), 0);
}

TEST_F(ControlsTest, ADropdownListCoversLaterWidgetsUntilItCloses) {
    SceneObject& box = AddImage(root, {}, {300, 100}).Object();
    Text& caption = box.AddChild("caption").Add<Text>();
    Dropdown& dropdown = box.Add<Dropdown>(caption, Dropdown::Look{[](auto&) {}, [](auto&, auto&, bool) {}});
    dropdown.SetOptions({"English", "日本語"});
    dropdown.onValueChanged.Add([&](int index) { heard += std::to_string(index); });
    // Lies where the second option opens. The string ends up as 1 alone, so the tap did not reach
    // this button although it was added later.
    AddButton(root, {0, -200});

    Tap(MIDDLE);
    Tap(MIDDLE - Vector2(0, 200));
    EXPECT_EQ(heard, "1");
    EXPECT_EQ(caption.GetText(), "日本語");
    Tap(MIDDLE);
    Tap({5, 5});
    EXPECT_FALSE(dropdown.IsOpen());
    Tap(MIDDLE);
    root.SetActive(false);
    EXPECT_FALSE(dropdown.IsOpen());
}

TEST_F(ControlsTest, AFieldEditsWholeLettersWhileItHasTheKeyboard) {
    SceneObject& box = AddImage(root, {}, {300, 100}).Object();
    Text& label = box.AddChild("label").Add<Text>();
    Text& placeholder = box.AddChild("placeholder").Add<Text>();
    TextInput& field = box.Add<TextInput>(label, label.Object().AddChild("caret").Add<Image>(), placeholder);
    field.maxLength = 4;

    // The field takes typing without a tap. The line break and the emoji are dropped, the limit of
    // 4 counts letters and not bytes, and Backspace then removes い whole. Enter ends the editing,
    // so the x goes nowhere.
    Step(1, {.typedText = "a\n😀éあいう"});
    Step(1, {.editKeys = {EditKey::Backspace, EditKey::Enter}});
    Step(1, {.typedText = "x"});
    EXPECT_EQ(field.GetText(), "aéあ");
    EXPECT_FALSE(placeholder.IsLive());
    EXPECT_FALSE(TextInput::IsKeyboardWanted());
    Tap(MIDDLE);
    EXPECT_TRUE(TextInput::IsKeyboardWanted());
    box.SetActive(false);
    EXPECT_FALSE(TextInput::IsKeyboardWanted());
}

}  // namespace
}  // namespace stickworks
