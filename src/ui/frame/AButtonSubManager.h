#pragma once

#include "engine/widgets/Button.h"
#include "ui/frame/AUISystemSubManager.h"
#include "ui/frame/ISubManagerUseButton.h"

namespace stickworks {

class HoldRepeater;
class HoldableButton;

/// Base of a manager with buttons. It names each of them once, in SetupButtonListeners; finding them, their click and
/// vibration, and letting go of them at the end of the run follow from that.
class AButtonSubManager : public AUISystemSubManager, public ISubManagerUseButton {
public:
    SceneObject* GetButtonObject(const std::string& buttonName) const override;
    const std::vector<Button*>& GetUsedAllButtons() const override { return usedButtons; }

protected:
    /// For a button that needs only the click and the vibration, such as one that is bound to its window.
    void UseButton(Button& button) { usedButtons.push_back(&button); }

    template <class... Handler>
    void BindClick(Button& button, Handler&&... handler) {
        UseButton(button);
        Listen(button.onClick, std::forward<Handler>(handler)...);
    }

    /// A held button gets no feedback from the hub: the manager raises that with each repeat.
    void BindHold(HoldableButton& button, HoldRepeater& repeater);

private:
    std::vector<Button*> usedButtons;
};

}  // namespace stickworks
