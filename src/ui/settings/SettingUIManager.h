#pragma once

#include "ui/frame/AButtonSubManager.h"
#include "ui/frame/IUseWindow.h"

namespace stickworks {

struct SettingUI;

/// Runs the settings window: the switches of sound and vibration, which are saved at once, and the list of languages.
class SettingUIManager : public AButtonSubManager, public IUseWindow {
public:
    void OtherSetup() override;
    void SetupButtonListeners() override;
    void RenewAllButtonsInteractive() override;
    void WindowForceActivate(bool isActive) override;

private:
    SettingUI& View() const;
    void Switch(bool& setting);
    void SetCheckMarks();
    void SetLanguage();
    void OnLanguageChanged(int index);
};

}  // namespace stickworks
