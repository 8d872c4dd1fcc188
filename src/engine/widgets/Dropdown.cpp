/*
 * Builds the list as a temporary child at each opening and destroys it at closing, with popup as
 * the record of whether it is open. A click on the button leads to Open, one on a row to Pick,
 * which closes the list, stores the value and raises the event.
 */
#include "engine/widgets/Dropdown.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"

namespace stickworks {
namespace {

/// Covers any screen from wherever the drop-down is.
constexpr Vector2 BACKDROP_SIZE{20000};

/// An unseen button that fills its object's widget.
Button& AddTouchArea(SceneObject& object) {
    Image& area = object.Add<Image>();
    area.color.a = 0;
    area.takesTouches = true;
    return object.Add<Button>();
}

}  // namespace

void Dropdown::SetOptions(std::vector<std::string> labels) {
    // Open rows carry indices into the old options, so they must go first.
    Close();
    options = std::move(labels);
    SetValue(0);
}

void Dropdown::SetValue(int index) {
    // Taking the maximum last gives 0 without options, where the upper limit is -1.
    value = std::max(std::min<int>(index, std::ssize(options) - 1), 0);
    caption.SetText(options.empty() ? "" : options[value]);
}

void Dropdown::OnAttach() {
    Object().GetOrAdd<Button>().onClick.Add(this, &Dropdown::Open);
}

void Dropdown::Open() {
    Close();
    popup = &Object().AddChild("popup");
    Widget& frame = popup->Add<Widget>();
    frame.floats = true;
    frame.SetAnchors({0, -std::ssize(options)}, {1, 0});

    // Added before the list, so the rows are in front of it and get their touches first.
    SceneObject& backdrop = popup->AddChild("backdrop");
    backdrop.Add<Widget>().SetSize(BACKDROP_SIZE);
    AddTouchArea(backdrop).onClick.Add(this, &Dropdown::Close);

    SceneObject& list = popup->AddChild("list");
    list.Add<Widget>().SetAnchors({0, 0}, {1, 1});
    look.dressList(list);
    for (int index = 0; index < std::ssize(options); ++index) AddRow(list, index);
}

void Dropdown::AddRow(SceneObject& list, int index) {
    const float share = 1.f / options.size();
    SceneObject& row = list.AddChild(options[index]);
    // Row 0 is at the top; of four rows, row 1 spans 0.5 to 0.75.
    row.Add<Widget>().SetAnchors({0, 1 - share * (index + 1)}, {1, 1 - share * index});
    AddTouchArea(row).onClick.Add([this, index] { Pick(index); });
    look.dressRow(row, options[index], index == value);
}

void Dropdown::Close() {
    if (!popup) return;
    popup->SetActive(false);
    std::exchange(popup, nullptr)->Destroy();
}

void Dropdown::Pick(int index) {
    // Closing comes first, so picking the present option still closes the list, and listeners find
    // it closed.
    Close();
    if (index == value) return;
    SetValue(index);
    onValueChanged(value);
}

}  // namespace stickworks
