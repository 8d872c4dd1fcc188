/*
 * Builds the look of the screens in layers: Icon makes a child with an image, Sheet, Panel, Pill
 * and Slab are icons with a fixed sprite and a tint, and buttons, fields and windows are stacks of
 * those. A piece that doesn't place itself has no size until the caller gives it one. Later
 * children are drawn over earlier ones, so the order of calls is the order of layers. Clips find
 * their parts by name, so a renamed child loses its motion.
 */
#include "content/screens/Theme.h"

#include "engine/Engine.h"
#include "engine/animation/AnimationGraph.h"
#include "engine/animation/Animator.h"
#include "engine/animation/LookChannels.h"
#include "engine/localization/LocalizedText.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/LeadingIcon.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextInput.h"

namespace stickworks::screens {

using namespace Palette;

namespace {

constexpr Color DIMMER_COLOR = Rgb(0x0F1850, 0.72f);
constexpr float UNITS_PER_WORLD_UNIT = 100;
constexpr float FIELD_FONT_SIZE = 52;

/// Plays a clip on the node whenever it is shown.
void Animate(Node node, const std::string& name, AnimationClip (*makeClip)()) {
    // The graph is kept in the catalog under the clip's name, so nodes animated under one name
    // share it, and a different clip needs a different name.
    node.Add<Animator>(Engine::Current().catalog.GetOrMake<AnimationGraph>(name, [=] {
        return MakeGraph({{name, makeClip()}});
    }));
}

AnimationClip PopIn() {
    // The empty path is the node itself, whose CanvasGroup the alpha needs; the other track needs
    // a child named "card".
    return AnimationClip::Once(0.26f)
        .Scale("card", {{0, 0.82f}, {0.14f, 1.04f}, {0.26f, 1}})
        .Drive("", GroupAlpha(), {{0, 0}, {0.1f, 1}});
}

AnimationClip Throb() {
    return AnimationClip::Loop(1.4f).Scale("disc", {{0, 1}, {0.18f, 1.2f}, {0.45f, 1}, {1.4f, 1}});
}

void AddSwitchState(Node toggle, std::string name, const Color& color, const Vector2& knobSide) {
    // In a toggle of 170 x 90 the track is 160 x 80, so a knob of 80 sits flush against either
    // end.
    const Node track = Pill(toggle, std::move(name), color).Fill(5);
    const Node knob = Pill(track, "knob", SHADE).At(knobSide, {}, {80, 80});
    Pill(knob, "face", WHITE).Fill(6);
}

void DressOptionList(SceneObject& list) {
    Slab(list, "slab", WHITE).Fill({.bottom = -LIP - 22, .top = 0});
}

void DressOption(SceneObject& row, const std::string& option, bool chosen) {
    // The margins run left, bottom, right, top. With -8 below and 14 above, the line is 6 lower in
    // height than its row and its middle lies 11 further down.
    const Node line = Node(row).Child("line").Fill({14, -8, 14, 14});
    if (chosen) {
        Panel(line, "highlight", WELL_COLOR).Fill();
        Icon(line, "check", "MarkCheck").At(Align::RIGHT, {-16, 0}, {56, 56}).Tinted(CHARGE);
    }
    // The right margin clears the check mark, which takes 16 + 56 = 72, whether or not the option
    // is chosen, so the texts of a list keep one width.
    Label(line, "text", option, FIELD_FONT_SIZE).Fill({.left = 22, .right = 84}).Aligned(Align::LEFT);
}

}  // namespace

Node ScreenCanvas(SceneObject& parent, std::string name, int order) {
    return parent.AddChild(std::move(name)).Add<Canvas>(Canvas::Space::Screen, order).Object();
}

Node WorldCanvas(SceneObject& parent, std::string name) {
    SceneObject& object = parent.AddChild(std::move(name));
    object.Add<Canvas>(Canvas::Space::World).facesCamera = true;
    object.transform.SetLocalScale(ONE / UNITS_PER_WORLD_UNIT);
    return object;
}

Node Sheet(Node parent, std::string name, const Color& color) {
    return Icon(parent, std::move(name), "").Tinted(color).Fill();
}

Node Panel(Node parent, std::string name, const Color& color) {
    return Icon(parent, std::move(name), "FramePanel").Tinted(color);
}

Node Pill(Node parent, std::string name, const Color& color) {
    return Icon(parent, std::move(name), "FramePill").Tinted(color);
}

Node Slab(Node parent, std::string name, const Color& color) {
    return Icon(parent, std::move(name), "FrameButton").Tinted(color);
}

Node Icon(Node parent, std::string name, const std::string& sprite) {
    const Node icon = parent.Child(std::move(name));
    icon.Add<Image>(sprite.empty() ? nullptr : Asset<Sprite>(sprite));
    return icon;
}

Node Label(Node parent, std::string name, const Words& words, float fontSize) {
    const Node label = parent.Child(std::move(name));
    Text& text = label.Add<Text>();
    text.format.fontSize = fontSize;
    // A phrase leaves the text to LocalizedText. A fixed string is set once, and an empty one is a
    // blank for a view to fill.
    if (const auto* phrase = std::get_if<Phrase>(&words)) {
        label.Add<LocalizedText>(phrase->table, phrase->key);
    } else {
        text.SetText(std::get<std::string>(words));
    }
    return label.Tinted(INK);
}

Node Caption(Node parent, std::string name, const Words& words, float fontSize) {
    const Node caption = Label(parent, std::move(name), words, fontSize).Tinted(Color(1));
    Text& text = caption.Get<Text>();
    text.outlineWidth = 0.13f;
    text.outlineColor = INK;
    return caption;
}

Node IconCaption(Node parent, std::string name, const std::string& sprite, const Words& words, float fontSize) {
    const float iconSize = fontSize * 1.15f;
    const float gap = fontSize * 0.2f;
    const Node line = parent.Child(std::move(name));
    // At a font size of 52 the icon is 59.8 and the gap 10.4. The margin of 70.2 moves the middle
    // of the text 35.1 to the right, half of what icon and gap add on its left, so the pair is
    // centred as a whole.
    const Node text = Caption(line, "text", words, fontSize).Fill({.left = iconSize + gap});
    Icon(text, "icon", sprite).Sized(Vector2(iconSize)).Add<LeadingIcon>(text.Get<Text>(), iconSize / 2 + gap);
    return line;
}

Node ChunkyButton(Node parent, std::string name, const Color& color) {
    const Node button = Slab(parent, std::move(name), color).Blocking();
    button.Add<Button>();
    // Added before anything else, so that a caption or icon lies over the gloss.
    Icon(button, "gloss", "FrameGloss").Fill().Tinted({1, 1, 1, 0.55f});
    return button;
}

Node TextButton(Node parent, std::string name, const Color& color, const Words& words, float fontSize) {
    const Node button = ChunkyButton(parent, std::move(name), color);
    // The bottom margin is larger by the lip, which lifts the caption by 7, to the middle of the
    // face.
    Caption(button, "text", words, fontSize).Fill({30, 10 + LIP, 30, 10});
    return button;
}

Node IconButton(Node parent, std::string name, const Color& color, const std::string& sprite) {
    const Node button = ChunkyButton(parent, std::move(name), color);
    const Node icon = Icon(button, "icon", sprite).Fill({.bottom = LIP});
    // Must follow Fill, which sets the anchors to the parent's corners. The icon then spans the
    // middle 0.68 of the button and grows with it.
    icon.Get<Widget>().SetAnchors(Vector2(0.16f), Vector2(0.84f));
    return button;
}

Node Badge(Node parent, std::string name) {
    const Node badge = parent.Child(std::move(name)).At(Align::TOP_RIGHT, {14, 14}, {54, 54});
    const Node disc = Pill(badge, "disc", WHITE).Fill();
    Pill(disc, "face", RED).Fill(5);
    Label(disc, "mark", "!", 36).Tinted(WHITE);
    Animate(badge, "Throb", Throb);
    return badge;
}

Node ProgressBar(Node parent, std::string name, const Color& color) {
    const Node bar = Pill(parent, std::move(name), INK);
    const Node fill = Pill(bar.Child("track").Fill(5), "fill", color);
    bar.Add<Slider>(fill.Get<Image>());
    return bar;
}

Node Toggle(Node parent, std::string name) {
    const Node toggle = Pill(parent, std::move(name), INK).Sized({170, 90}).Blocking();
    toggle.Add<Button>();
    AddSwitchState(toggle, "off", STEEL, Align::LEFT);
    // Comes after the off state and covers it, so showing or hiding this one is enough to switch.
    AddSwitchState(toggle, "on", CHARGE, Align::RIGHT);
    return toggle;
}

Node ScrollList(Node parent, std::string name) {
    const Node list = parent.Child(std::move(name));
    Widget& content = list.Child("content").Across(Align::TOP, 0, 0).Get<Widget>();
    // From here on the content grows downward. Node's placing calls count on a pivot in the
    // middle, so another Across with a height of 300 would hang it 150 too low; SetSize and
    // FitHeight suit it.
    content.SetPivot(Align::TOP);
    list.Add<ScrollView>(content);
    return list;
}

Node DropdownBox(Node parent, std::string name) {
    const Node box = Slab(parent, std::move(name), WHITE).Blocking();
    const Node caption = Label(box, "text", "", FIELD_FONT_SIZE).Fill({36, LIP, 96, 0}).Aligned(Align::LEFT);
    Icon(box, "arrow", "MarkDown").At(Align::RIGHT, {-28, LIP / 2}, {52, 52}).Tinted(SLATE);
    box.Add<Dropdown>(caption.Get<Text>(), Dropdown::Look{DressOptionList, DressOption});
    // The button comes with the dropdown, so this must follow the line above: Get throws when
    // there is none.
    box.Get<Button>().pressedScale = 1;
    return box;
}

Node TextField(Node parent, std::string name, const Words& placeholder) {
    const Node field = Panel(parent, std::move(name), STEEL).Blocking();
    Panel(field, "well", Color(1)).Fill(5).Get<Image>().borderScale = 0.85f;
    const Margins margins{.left = 32, .right = 32};
    const Node hint = Label(field, "placeholder", placeholder, FIELD_FONT_SIZE).Fill(margins).Aligned(Align::LEFT);
    const Node text = Label(field, "text", "", FIELD_FONT_SIZE).Fill(margins).Aligned(Align::LEFT);
    const Node caret = Pill(text, "caret", INK).Sized({5, 62});
    field.Add<TextInput>(text.Get<Text>(), caret.Get<Image>(), hint.Tinted(STEEL).Get<Text>());
    return field;
}

Node IrisWipe(Node parent, std::string name) {
    const Node wipe = Sheet(parent, std::move(name), INK);
    // Made anew for each wipe, so that changing "_CutOff" on one leaves the others alone.
    wipe.Get<Image>().material = std::make_shared<Material>(Material{"Iris", {{"_CutOff", 1.f}}});
    return wipe;
}

Node Window::CloseButton(std::string name) const {
    return IconButton(card, std::move(name), RED, "MarkClose").At(Align::TOP_RIGHT, {26, 34}, {112, 120});
}

Window ModalWindow(Node parent, std::string name, const Words& title, const Color& ribbonColor, const Vector2& size,
                   CardHeight height) {
    const Node root = Sheet(parent, std::move(name), DIMMER_COLOR).Blocking().Hidden();
    root.Add<CanvasGroup>();
    const Node card = Slab(root, "card", WHITE);
    if (height == CardHeight::Grows) {
        // With a design height of 1920 and a card of 1560 the margins are 180, so a canvas 2340
        // high gets a card of 1980.
        card.Down(Align::CENTER, 0, size.x, (Canvas::DESIGN_SIZE.y - size.y) / 2);
    } else {
        card.Sized(size);
    }
    card.Get<Image>().borderScale = 1.5f;

    // The ribbon rises 68 above the card and covers its top 56, so the body, which starts at 104,
    // leaves a gap of 48.
    const Node ribbon = Icon(card, "ribbon", "FrameRibbon").At(Align::TOP, {0, 68}, {size.x - 330, 124});
    Caption(ribbon.Tinted(ribbonColor), "title", title, 68).Fill({.left = 28, .right = 28});
    const Node body = card.Child("body").Fill({48, 56, 48, 104});
    Animate(root, "PopIn", PopIn);
    return {root, card, body};
}

}  // namespace stickworks::screens
