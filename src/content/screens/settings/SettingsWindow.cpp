/*
 * Builds the settings window with a row each for sound, vibration and language, and the gear on
 * the HUD. SettingRow makes the left part of a row, and the caller adds a control at the right end
 * and binds it to the view. The gear and the close button carry the same kind of component, bound
 * to one window root with opposite flags, so the window has to be built before the gear.
 */
#include "content/screens/settings/SettingsWindow.h"

#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Image.h"
#include "ui/frame/OpenCloseButton.h"
#include "ui/settings/SettingUI.h"

namespace stickworks::screens {
namespace {

/// Its right end is left free for the control.
Node SettingRow(Node body, const std::string& sprite, const std::string& key) {
    // Sized but not placed: the Column call in BuildSettingsWindow stacks the rows.
    const Node row = Panel(body, sprite + "Row", WELL_COLOR).Sized({784, 156});
    Icon(row, "icon", sprite).At(Align::LEFT, {26, 0}, {100, 100});
    // The text ends at 406, and the dropdown, the widest control, starts at 784 - 22 - 340 = 422.
    Label(row, "text", Phrase{key}, 52).At(Align::LEFT, {146, 0}, {260, 80}).Aligned(Align::LEFT);
    return row;
}

Node RowSwitch(Node row, std::string name) {
    return Toggle(row, std::move(name)).At(Align::RIGHT, {-30, 0}, {170, 90});
}

}  // namespace

void BuildSettingsWindow(const Hud& hud) {
    const Window window = ModalWindow(hud.windows, "settingUI", Phrase{"Setting_Title"}, Palette::BLUE, {880, 690});
    auto& view = window.root.Add<SettingUI>();
    hud.items.settingUI = &view;

    const Node sound = SettingRow(window.body, "sound", "Setting_Sound");
    // The first Bind answers the switch's node again, from which "on" picks the child to bind as
    // the check mark.
    RowSwitch(sound, "audioButton").Bind(view.audioButton)["on"].Bind(view.audioCheckMark);
    const Node vibration = SettingRow(window.body, "vibration", "Setting_Vibration");
    RowSwitch(vibration, "vibrationButton").Bind(view.vibrationButton)["on"].Bind(view.vibrationCheckMark);
    const Node language = SettingRow(window.body, "language", "Setting_Language");
    DropdownBox(language, "languageDropdown").At(Align::RIGHT, {-22, 0}, {340, 116}).Bind(view.languageDropdown);
    window.body.Column(24);

    view.settingCloseButton = &window.CloseButton("settingCloseButton").Add<OpenCloseButton>();
    view.settingCloseButton->BindWindow(window.root.Get<Transform>(), /*opens=*/false);

    const Node gear = IconButton(hud.Slot("settingOpenButton"), "settingOpenButton", Palette::WHITE, "gear").Fill();
    OpenCloseButton& opener = hud.Control(gear, hud.items.settingOpenButton);
    gear["icon"].Bind(opener.buttonIcon);
    opener.BindWindow(window.root.Get<Transform>(), /*opens=*/true);
}

}  // namespace stickworks::screens
