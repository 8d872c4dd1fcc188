#pragma once

#include "engine/scene/Scene.h"

namespace stickworks {

/// Smoke, sparks, splashes, confetti. Only for show: it never draws from the game's dice.
class ParticleSystem : public Listed<ParticleSystem> {
public:
    /// Starts emitting, as do the systems under it.
    void Play();
    /// Stops emitting, as do the systems under it. What is in the air lives out its life.
    void Stop();
    bool IsPlaying() const;
};

}  // namespace stickworks
