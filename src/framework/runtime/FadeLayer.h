#pragma once

#include "engine/core/Routine.h"
#include "engine/widgets/CanvasGroup.h"

namespace stickworks {

/// The full-screen overlay behind which a run is set up.
class FadeLayer : public Attachment {
public:
    CanvasGroup* canvasGroup = nullptr;

    /// Covers the screen at once.
    void ForceOverlay();
    /// Covers the screen.
    Routine FadeOut(float period);
    /// Uncovers the screen, then hides the overlay.
    Routine FadeIn(float period);

private:
    Routine FadeTo(float alpha, float period);
};

}  // namespace stickworks
