#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/widgets/Text.h"

namespace stickworks {

/// A button that shows one of several options and, when clicked, lists all of them below itself. Each row is as large
/// as the button and named after its option. A touch anywhere else closes the list.
class Dropdown : public Attachment {
public:
    /// Gives the list and its rows their graphics, anew at every opening.
    struct Look {
        std::function<void(SceneObject& list)> dressList;
        std::function<void(SceneObject& row, const std::string& option, bool chosen)> dressRow;
    };

    Dropdown(Text& caption, Look look) : caption(caption), look(std::move(look)) {}

    /// Raised when the player picks another option, not by the setters.
    Event<int> onValueChanged;

    /// The first becomes the chosen one.
    void SetOptions(std::vector<std::string> labels);
    int Value() const { return value; }
    /// Clamped to the options.
    void SetValue(int index);

    bool IsOpen() const { return popup != nullptr; }

protected:
    void OnAttach() override;
    void OnDisable() override { Close(); }

private:
    void Open();
    void AddRow(SceneObject& list, int index);
    void Close();
    void Pick(int index);

    Text& caption;
    Look look;
    std::vector<std::string> options;
    int value = 0;
    SceneObject* popup = nullptr;
};

}  // namespace stickworks
