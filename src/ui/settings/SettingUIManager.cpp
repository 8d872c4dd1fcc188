/*
 * Ties the controls of the settings window to the stored settings and the localization. The check
 * marks are always drawn from the stored values, at setup and after each switch, so they hold no
 * state of their own. The language list is filled once from the localization, and a choice in it
 * goes back there as an index.
 */
#include "ui/settings/SettingUIManager.h"

#include "engine/Engine.h"
#include "engine/widgets/Dropdown.h"
#include "game/state/GameEvent.h"
#include "game/state/GameStat.h"
#include "game/state/Singleton.h"
#include "ui/MainGameCanvasItems.h"
#include "ui/frame/OpenCloseButton.h"
#include "ui/settings/SettingUI.h"

namespace stickworks {

void SettingUIManager::OtherSetup() {
    SetCheckMarks();
    SetLanguage();
}

void SettingUIManager::SetupButtonListeners() {
    UseButton(*View().settingCloseButton->button);
    UseButton(*mainGameCanvasItems->settingOpenButton->button);
    BindClick(*View().audioButton, [this] { Switch(gameStat->settingInfo->isActiveAudio); });
    BindClick(*View().vibrationButton, [this] { Switch(gameStat->settingInfo->isActiveVibration); });
    Listen(View().languageDropdown->onValueChanged, this, &SettingUIManager::OnLanguageChanged);
}

void SettingUIManager::RenewAllButtonsInteractive() {
    mainGameCanvasItems->settingOpenButton->RenewButtonInteractable(true);
}

void SettingUIManager::WindowForceActivate(bool isActive) {
    if (!isActive) View().settingCloseButton->WindowActivate(false);
}

SettingUI& SettingUIManager::View() const {
    return *mainGameCanvasItems->settingUI;
}

// Works on the stored setting itself through the reference, so one method serves both switches.
// The flip comes first, because both the marks and the save read the new value.
void SettingUIManager::Switch(bool& setting) {
    setting = !setting;
    SetCheckMarks();
    Singleton::Instance().Save();
}

void SettingUIManager::SetCheckMarks() {
    View().audioCheckMark->SetActive(gameStat->settingInfo->isActiveAudio);
    View().vibrationCheckMark->SetActive(gameStat->settingInfo->isActiveVibration);
}

void SettingUIManager::SetLanguage() {
    const Localization& localization = Engine::Current().localization;
    std::vector<std::string> names;
    for (const Language& language : localization.Languages()) names.push_back(language.name);
    // The options go in before the value, which is an index into them. They keep the order of
    // Languages(), so the index that OnLanguageChanged receives can go straight to Select.
    View().languageDropdown->SetOptions(std::move(names));
    View().languageDropdown->SetValue(localization.SelectedIndex());
}

void SettingUIManager::OnLanguageChanged(int index) {
    Engine::Current().localization.Select(index);
    gameEvent->onUIButtonPushed();
}

}  // namespace stickworks
