/*
 * Each scene's Keyboard names the one field that is typed into, so a Focus also takes the keyboard
 * from the field that had it before. In OnFrame the holder first applies the frame's input to its
 * label, and the caret is then placed at the end of the new text.
 */
#include "engine/widgets/TextInput.h"

#include "engine/Engine.h"
#include "engine/widgets/Font.h"
#include "engine/widgets/Utf8.h"

namespace stickworks {
namespace {

constexpr float BLINK_PERIOD = 1;

/// Which field of a scene is typed into.
struct Keyboard {
    const TextInput* holder = nullptr;
};

}  // namespace

void TextInput::SetText(std::string value) {
    placeholder.SetEnabled(value.empty());
    label.SetText(std::move(value));
    secondsSinceEdit = 0;
}

bool TextInput::IsKeyboardWanted() {
    return std::ranges::any_of(Engine::Current().Scenes(), [](const std::unique_ptr<Scene>& scene) {
        return !scene->paused && scene->Service<Keyboard>().holder;
    });
}

void TextInput::OnEnable() {
    Script::OnEnable();
    Focus();
}

void TextInput::OnDisable() {
    Script::OnDisable();
    Blur();
}

void TextInput::OnFrame(float deltaTime) {
    const bool focused = GetScene().Service<Keyboard>().holder == this;
    secondsSinceEdit += deltaTime;
    if (focused) Edit();
    // SetText and Focus set the time back to 0, so the caret is lit for the first half second
    // after an edit.
    caret.SetEnabled(focused && std::fmod(secondsSinceEdit, BLINK_PERIOD) < BLINK_PERIOD / 2);
    const Rect& written = label.Layout().bounds;
    caret.GetTransform().SetLocalPosition({written.max.x, written.Center().y, 0});
}

void TextInput::Focus() {
    GetScene().Service<Keyboard>().holder = this;
    secondsSinceEdit = 0;
}

void TextInput::Blur() {
    Keyboard& keyboard = GetScene().Service<Keyboard>();
    // Another field may have taken the keyboard since, and hiding this one must not take it away
    // from there.
    if (keyboard.holder == this) keyboard.holder = nullptr;
}

void TextInput::Edit() {
    const InputFrame& input = Engine::Current().Input();
    if (input.typedText.empty() && input.editKeys.empty()) return;

    std::u32string letters = DecodeUtf8(GetText());
    for (const char32_t letter : DecodeUtf8(input.typedText)) {
        if (letters.size() < maxLength && letter >= U' ' && Font::Main().Has(letter)) letters += letter;
    }
    // Keys come after the typed text, so a Backspace in the same frame deletes the newest letter.
    for (const EditKey key : input.editKeys) {
        if (key == EditKey::Backspace && !letters.empty()) letters.pop_back();
        if (key == EditKey::Enter) Blur();
    }
    SetText(EncodeUtf8(letters));
}

}  // namespace stickworks
