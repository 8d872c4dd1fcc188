/*
 * Moves each occupied swing along a sine wave, feeds a shifted wave to its human's animator, and
 * eases the swing back upright when he stops or leaves. The phase is kept in the scene, in each
 * seat's holder, so Sway and Settle share it from frame to frame and the function object itself
 * stores nothing.
 */
#include "production/generators/GeneratorFunc_Blanco.h"

#include "engine/animation/Animator.h"
#include "game/state/Singleton.h"
#include "production/generators/Driving.h"

namespace stickworks {
namespace {

constexpr float MINROTATEAMOUNT = 45;
constexpr float MAXROTATEAMOUNT = 160;
constexpr float BLANCO_FREQUENCY = 1.5f;
constexpr float LOOPFROMSIN = 2 * PI;
/// The legs are a quarter of a period ahead of the swing.
constexpr float LEGANIMGAP = PI / 2;
constexpr NameId WORKANIMCONTROLLER_HASH = "WorkAnimController";
/// Degrees within which a swing hangs still. Easing alone would never quite get it there.
constexpr float STILL_ANGLE = 2;

// The level's share of the mergeable types picks the angle between the two limits: level 5 of 10
// types gives 102.5 degrees to each side.
float AmplitudeOf(const WorkerComponent& human) {
    const ResourcesData& resources = Resources();
    const auto level = static_cast<float>(resources.GetIndexOfStickManLevel(human.Type()));
    return Lerp(MINROTATEAMOUNT, MAXROTATEAMOUNT, level / CountOf(resources.stickManMergeAbleTypes));
}

void Sway(Transform& swing, Transform& phaseHolder, const WorkerComponent& human, float deltaTime) {
    const float phase = phaseHolder.LocalPosition().x;
    // The added 1 keeps the swing moving at a speed of 0. A base speed of 1 and a speed of 2 give
    // 1.75 radians a second.
    const float rate = (human.baseSpeed * 0.3f + human.speed * 0.1f) * BLANCO_FREQUENCY + 1;
    // Taking off a whole turn leaves the sine as it was and keeps the stored number small.
    phaseHolder.SetLocalPosition(RIGHT * ((phase >= LOOPFROMSIN ? phase - LOOPFROMSIN : phase) + rate * deltaTime));
    swing.SetLocalRotation(Euler(std::sin(phase) * AmplitudeOf(human), 0, 0));
    human.animator->SetFloat(WORKANIMCONTROLLER_HASH, std::sin(phase - LEGANIMGAP));
}

void Settle(Transform& swing, Transform& phaseHolder, float deltaTime) {
    swing.SetLocalRotation(Lerp(swing.LocalRotation(), Quaternion{}, deltaTime));
    // Once the phase is back at 0, the next human starts from the middle. If he comes earlier, the
    // swing goes on from the old phase.
    if (Angle(swing.LocalRotation() * UP, UP) < STILL_ANGLE) phaseHolder.SetLocalPosition({});
}

}  // namespace

void GeneratorFunc_Blanco::PlayWorkAnimation(PowerGeneratorComponent& generator, float deltaTime, GameEvent&) const {
    for (int seat = 0; seat < CountOf(generator.workers); ++seat) {
        Transform& swing = *generator.animationObjects[2 * seat];
        Transform& phaseHolder = *generator.animationObjects[2 * seat + 1];
        const WorkerComponent* human = generator.workers[seat];
        // Unlike WorkingHuman, this accepts any state but Stop.
        if (human && human->state != WorkerComponent::State::Stop) {
            Sway(swing, phaseHolder, *human, deltaTime);
        } else {
            Settle(swing, phaseHolder, deltaTime);
        }
    }
}

}  // namespace stickworks
