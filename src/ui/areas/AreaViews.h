#pragma once

#include <vector>

#include "ui/frame/AButton.h"

namespace stickworks {

class Animator;
class CanvasGroup;
class Text;

/// An arrow to the neighbouring area.
class AreaMoveButton : public AButton {
public:
    /// Hidden when there is no area on its side.
    SceneObject* parent = nullptr;
    SceneObject* exclamationIcon = nullptr;
};

/// The panel over a closed area.
struct AreaLockCanvasInfo : Attachment {
    CanvasGroup* canvasGroup = nullptr;
    Button* lockButton = nullptr;
    Text* lockButtonText = nullptr;
    /// With the states "Idle", "Unlockable" and "Unlock".
    Animator* animator = nullptr;
    /// They cover the action buttons while the panel is shown.
    std::vector<Image*> upgradeButtonsLockedImages;

    /// One of these says what the lock asks for.
    SceneObject* machinesFirstDemand = nullptr;
    SceneObject* moneyDemand = nullptr;
    SceneObject* adDemand = nullptr;
    SceneObject* launchDemand = nullptr;
    Text* moneyText = nullptr;
    Text* launchCountText = nullptr;
    /// How many of the machines to open first are open, of how many.
    Text* machinesFirstCountText = nullptr;
    /// The sentence of the launch demand, and the one that takes its place once the launches are made.
    SceneObject* launchWantedText = nullptr;
    SceneObject* launchDoneText = nullptr;
};

}  // namespace stickworks
