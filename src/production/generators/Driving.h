#pragma once

#include "engine/render/ParticleSystem.h"
#include "framework/util/Lists.h"
#include "game/components/HumanComponents.h"
#include "game/components/MachineComponents.h"

// What several of the generators' behaviours do alike.
namespace stickworks {

/// Null when the seat is free, or its human is not at work.
inline WorkerComponent* WorkingHuman(const PowerGeneratorComponent& generator, int seat) {
    WorkerComponent* human = generator.workers[seat];
    return human && human->state == WorkerComponent::State::Run ? human : nullptr;
}

/// Puts a crank's grip in the hand, and gives the degrees that it then stands forward of `restDirection`, about the
/// pivot's x axis. The grip and the pivot have the same parent.
inline float FollowHand(Transform& grip, const Transform& hand, const Transform& pivot, const Vector3& restDirection) {
    grip.SetPosition(hand.Position());
    const Vector3 arm = grip.LocalPosition() - pivot.LocalPosition();
    const float angle = Angle(restDirection, {0, arm.y, arm.z});
    return arm.z < 0 ? -angle : angle;
}

/// The object stays active when they stop, so that what is in the air lives out its life.
inline void SwitchParticles(SceneObject& effect, bool on) {
    effect.SetActive(true);
    ParticleSystem& particles = *effect.Get<ParticleSystem>();
    on ? particles.Play() : particles.Stop();
}

}  // namespace stickworks
