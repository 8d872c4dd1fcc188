#pragma once

#include <vector>

#include "engine/core/Random.h"
#include "engine/render/ParticleSettings.h"
#include "engine/scene/Scene.h"

namespace stickworks {

/// Smoke, sparks, splashes, confetti. Only for show: it never draws from the game's dice. Its particles vanish when
/// it stops being live.
class ParticleSystem : public Listed<ParticleSystem> {
public:
    /// One particle as it is to be drawn, in the world.
    struct Look {
        Vector3 position;
        Vector3 velocity;
        /// What a mesh tumbles about.
        Vector3 axis;
        float angle = 0;
        float size = 0;
        Color color;
    };

    explicit ParticleSystem(ParticleSettings settings = {}) : settings(std::move(settings)) {}

    ParticleSettings settings;

    /// Starts emitting, as do the systems under it.
    void Play();
    /// Stops emitting, as do the systems under it. What is in the air lives out its life.
    void Stop();
    /// True while it emits.
    bool IsPlaying() const { return playing; }

    /// Oldest first.
    std::vector<Look> Looks() const;
    /// One frame of every live system of a scene.
    static void StepAll(Scene& scene, float deltaTime);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// In the world, or in the object's space if the settings say so.
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        Vector3 axis;
        Color color;
        float size = 0;
        float angle = 0;
        float spin = 0;
        float lifetime = 0;
        float age = 0;
    };

    void SetTreePlaying(bool value);
    void SetPlaying(bool value);
    void Move(float deltaTime);
    void Emit(float deltaTime, Random& random);
    Particle NewParticle(Random& random) const;
    float Scale() const;

    std::vector<Particle> particles;
    bool playing = false;
    float playTime = 0;
    /// The part of a particle that the rate has earned and that is not yet born.
    float owed = 0;
};

}  // namespace stickworks
