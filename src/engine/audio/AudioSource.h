#pragma once

#include "engine/audio/Sound.h"
#include "engine/scene/Attachment.h"

namespace stickworks {

/// Plays sounds into the engine's audio output, while it is live.
class AudioSource : public Attachment {
public:
    /// Plays it once, without cutting short those that were started before.
    void PlayOneShot(SoundRef sound) const;
};

}  // namespace stickworks
