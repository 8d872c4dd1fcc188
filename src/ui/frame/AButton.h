#pragma once

#include "engine/widgets/Button.h"
#include "ui/frame/ForcedInteractive.h"

namespace stickworks {

class Image;

/// Base of a button view. Its manager says whether the button can be used; the view weighs that against what is forced
/// on it, and looks the part.
class AButton : public Attachment {
public:
    /// The one on its own object, unless the layout names another.
    Button* button = nullptr;
    /// May be null.
    Image* buttonIcon = nullptr;
    ForcedInteractive* forcedInteractive = nullptr;

    void RenewButtonInteractable(bool isActive);
    bool IsForced() const { return forcedInteractive->forceMode != ForceMode::nonFored; }
    bool IsForcedHidden() const { return forcedInteractive->forceMode == ForceMode::unActive; }

    /// Gives an image or a text the usable or the unusable colour in place of its own.
    static void SetColor(Graphic& graphic, bool isActive);

protected:
    void OnAttach() override;

    virtual void SetGraphic(bool isActive);
    /// For what a kind of button has besides its icon.
    virtual void SetOtherGraphic(bool /*isActive*/) {}
    void MainElementsSetInteractive(bool isActive);
};

}  // namespace stickworks
