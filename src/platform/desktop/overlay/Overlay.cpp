/*
 * Builds the overlay's canvases and the widgets on them, and pauses the game beneath. OpenCanvas
 * puts each canvas into one shared scene, which is created when it is not found; most of the Add
 * functions then hang a child under a parent and return the part that callers go on to adjust.
 * SetGamePaused relies on that scene's name to leave the overlay running.
 */
#include "platform/desktop/overlay/Overlay.h"

#include "engine/Engine.h"
#include "engine/localization/LocalizedText.h"
#include "engine/scene/Script.h"
#include "engine/widgets/Canvas.h"

namespace stickworks::Overlay {
namespace {

constexpr const char* SCENE_NAME = "Overlay";
// The depth is added to this: 10,000 for the banner, 10,001 for an advertisement and 10,002 for
// the consent form. The game's own canvases have to stay below it.
constexpr int LOWEST_ORDER = 10'000;
/// Of the corners of overlay_rounded and overlay_button.
constexpr float DRAWN_RADIUS = 48;

class PopUp : public Script {
    // Sets the starting size at once, so that the card does not show at full size first.
    void OnCreate() override { OnFrame(0); }
    void OnFrame(float deltaTime) override {
        constexpr float SECONDS = 0.25f;
        age += deltaTime;
        // From a little too small, past its size and back.
        const float left = 1 - Clamp01(age / SECONDS);
        // The scale starts at 1 + 0.15 * (2 - 3) = 0.85, passes 1 when left is 2/3, peaks near
        // 1.02 at 4/9 and ends at 1, where the clamp holds it.
        GetTransform().SetLocalScale(Vector3(1 + 0.15f * left * left * (2 - 3 * left)));
    }

    float age = 0;
};

Image& AddImage(SceneObject& object, const std::string& icon, const Color& color) {
    Image& image = object.Add<Image>(Asset<Sprite>("overlay_" + icon));
    image.color = color;
    return image;
}

}  // namespace

SceneObject& OpenCanvas(const std::string& name, Depth depth) {
    Engine& engine = Engine::Current();
    Scene* scene = engine.FindScene(SCENE_NAME);
    if (!scene) scene = &engine.LoadScene(Template(SCENE_NAME, [](SceneObject&) {}));
    SceneObject& canvas = scene->CreateObject(name);
    canvas.Add<Canvas>(Canvas::Space::Screen, LOWEST_ORDER + static_cast<int>(depth));
    return canvas;
}

void AddBackdrop(SceneObject& canvas, const Color& color) {
    Image& backdrop = canvas.AddChild("backdrop").Add<Image>();
    backdrop.GetWidget().SetAnchors(Align::BOTTOM_LEFT, Align::TOP_RIGHT);
    backdrop.color = color;
    backdrop.takesTouches = true;
}

SceneObject& AddCard(SceneObject& canvas, const Vector2& size) {
    SceneObject& card = AddWidget(canvas, "card", {{}, size});
    // Gives corners of 1.5 * 48 = 72 units.
    AddImage(card, "button", Color(1)).borderScale = 1.5f;
    card.Add<PopUp>();
    return card;
}

SceneObject& AddWidget(SceneObject& parent, const std::string& name, const Place& place) {
    Widget& widget = parent.AddChild(name).Add<Widget>();
    widget.SetSize(place.size);
    widget.SetAnchoredPosition(place.center);
    return widget.Object();
}

Image& AddIcon(SceneObject& parent, const std::string& icon, const Place& place, const Color& color) {
    return AddImage(AddWidget(parent, icon, place), icon, color);
}

Image& AddRounded(SceneObject& parent, const std::string& name, const Place& place, const Color& color, float radius) {
    Image& image = AddImage(AddWidget(parent, name, place), "rounded", color);
    image.borderScale = radius / DRAWN_RADIUS;
    return image;
}

Text& AddText(SceneObject& parent, const std::string& name, const Place& place, float fontSize, const Color& color) {
    Text& text = AddWidget(parent, name, place).Add<Text>();
    text.format.fontSize = fontSize;
    text.color = color;
    // The test is for this exact WHITE: Color(1) and MIST get no outline.
    text.outlineWidth = color == WHITE ? 0.11f : 0;
    text.outlineColor = INK;
    return text;
}

Text& AddLabel(SceneObject& parent, const std::string& key, const Place& place, float fontSize, const Color& color) {
    Text& text = AddText(parent, key, place, fontSize, color);
    text.Object().Add<LocalizedText>(TEXT_TABLE, key);
    return text;
}

Button& AddButton(SceneObject& parent, const std::string& name, const Place& place, const Color& color) {
    SceneObject& button = AddWidget(parent, name, place);
    Image& face = AddImage(button, "button", color);
    face.borderScale = 0.75f;
    face.takesTouches = true;
    return button.Add<Button>();
}

Routine SetGamePaused(bool paused) {
    Engine::Current().EndTouches();
    // The game runs on for one step, in which it can handle the touches just ended. Paused at
    // once, it could do so only after resuming.
    co_await NextStep{};
    // A resume clears the flag on all the scenes, whoever set it.
    for (const auto& scene : Engine::Current().Scenes()) scene->paused = paused && scene->name != SCENE_NAME;
}

}  // namespace stickworks::Overlay
