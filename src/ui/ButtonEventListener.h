#pragma once

#include "engine/scene/Attachment.h"

namespace stickworks {

struct GameEvent;

/// Gives a button its click and vibration, whichever run is playing. A button that no manager knows is bound to it
/// where its screen is laid out.
class ButtonEventListener : public Attachment {
public:
    /// Null between runs.
    GameEvent* gameEvent = nullptr;

    void Push_Button() const;
};

}  // namespace stickworks
