#pragma once

#include <string>
#include <vector>

namespace stickworks {

class Button;
class SceneObject;

/// A manager with buttons, as the hub sees it. There is no call to unbind them: that happens when the manager ends.
class ISubManagerUseButton {
public:
    virtual ~ISubManagerUseButton() = default;

    /// Once a run, when the save has been loaded.
    virtual void SetupButtonListeners() = 0;
    /// Brings the look of its buttons up to date, with what is forced on them.
    virtual void RenewAllButtonsInteractive() {}
    /// Null unless one of its buttons has exactly this name.
    virtual SceneObject* GetButtonObject(const std::string& buttonName) const = 0;
    /// Those to which the hub adds the click and the vibration.
    virtual const std::vector<Button*>& GetUsedAllButtons() const = 0;
};

}  // namespace stickworks
