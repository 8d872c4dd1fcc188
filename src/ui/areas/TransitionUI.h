#pragma once

#include "engine/core/Routine.h"
#include "engine/scene/Attachment.h"

namespace stickworks {

class Image;

/// The round wipe that hides a jump of the camera. Whoever plays it shows its object first and hides it afterwards.
class TransitionUI : public Attachment {
public:
    /// Its material has the property "_CutOff".
    Image* panel = nullptr;

    /// Closes over the screen.
    Routine FadeOut(float fadePeriod);
    Routine FadeIn(float fadePeriod);
};

}  // namespace stickworks
