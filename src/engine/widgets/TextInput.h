#pragma once

#include <string>

#include "engine/scene/Script.h"
#include "engine/widgets/PointerListener.h"
#include "engine/widgets/Text.h"

namespace stickworks {

/// One line that the player types. It takes the keyboard when it is shown or clicked, and gives it up at Enter or when
/// it is hidden. It accepts only letters that the font can show.
class TextInput : public Script, public IPointerListener {
public:
    /// The caret is a child of the label. The placeholder shows while nothing is typed.
    TextInput(Text& label, Graphic& caret, Graphic& placeholder)
        : label(label), caret(caret), placeholder(placeholder) {}

    /// In letters, not bytes.
    std::size_t maxLength = 12;

    const std::string& GetText() const { return label.GetText(); }
    void SetText(std::string value);

    /// True while some field has the keyboard: the platform then turns its text input on.
    static bool IsKeyboardWanted();

    void OnPointerClick() override { Focus(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame(float deltaTime) override;

private:
    void Focus();
    void Blur();
    void Edit();

    Text& label;
    Graphic& caret;
    Graphic& placeholder;
    float secondsSinceEdit = 0;
};

}  // namespace stickworks
