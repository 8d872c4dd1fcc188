#pragma once

#include "game/systems/AGameSystem.h"

namespace stickworks {

class AudioSource;

/// Plays the click of every button, unless the player has switched the sound off.
class GameSoundSystem : public AGameSystem {
public:
    explicit GameSoundSystem(AudioSource& audioSource) : audioSource(audioSource) {}

    void SetupEvents() override;

private:
    void PlayButtonClickSound();

    AudioSource& audioSource;
};

}  // namespace stickworks
