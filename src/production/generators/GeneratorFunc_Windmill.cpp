/*
 * PlayWorkAnimation adds up the fanning of the working humans, spins the rotor by it and switches
 * each occupied seat's wind. The two worker events move the fans through MoveFan. The scene itself
 * holds the state: a fan's parent tells whose it is, and the holder's height tells whether the
 * wind is on. SetupGenerator puts the seats in the off state from which those tests start.
 */
#include "production/generators/GeneratorFunc_Windmill.h"

#include "game/state/GameEvent.h"
#include "game/state/Singleton.h"
#include "game/systems/TweenSystem.h"
#include "production/generators/Driving.h"

namespace stickworks {
namespace {

// The minus sign makes the rotor turn the negative way about its FORWARD axis.
constexpr float SPEED_FIX = -2;
constexpr float ROTATEPOWER_FIX = 5;
// Its y has to differ from 0, since PlayWorkAnimation recognises a blowing seat by that alone.
constexpr Vector3 ISGENERATING_FLAG{0, 0.1f, 0};
constexpr float FAN_MOVE_TIME = 0.5f;

struct FanSeat {
    static constexpr int ANIMATIONOBJECT_GROUPLENGTH = 3;

    // The 1 skips the rotor: the fan, holder and wind of seat 1 are parts 4, 5 and 6.
    FanSeat(const PowerGeneratorComponent& generator, int seat)
        : parts(&generator.animationObjects[1 + ANIMATIONOBJECT_GROUPLENGTH * seat]) {}

    Transform& Fan() const { return *parts[0]; }
    Transform& Holder() const { return *parts[1]; }
    Transform& Wind() const { return *parts[2]; }

    Transform* const* parts;
};

void ChangeGeneratingEffect(const PowerGeneratorComponent& generator, int seat, bool isActive) {
    // Returning before either change keeps the holder's height in step with the particles.
    if (!generator.owner->transform.Object().IsActive()) return;
    const FanSeat parts(generator, seat);
    SwitchParticles(parts.Wind().Object(), isActive);
    parts.Holder().SetLocalPosition(isActive ? ISGENERATING_FLAG : Vector3{});
}

// The generator is used through a pointer and must live until the tween is over. The locals belong
// to the coroutine, so the tween's lambda can refer to them while it is awaited.
Routine MoveFan(const PowerGeneratorComponent* generator, int workingIndex, bool isCatch, float time) {
    using Windmill = GeneratorFunc_Windmill;
    const FanSeat parts(*generator, workingIndex);
    // If the seat is already empty when this is read, the catcher is null and the fan goes to its
    // holder after all.
    const WorkerComponent* catcher = isCatch ? generator->workers[workingIndex] : nullptr;
    Transform* keeper = catcher ? catcher->rigPoints.handLeft : &parts.Holder();
    const Vector3 position = catcher ? Windmill::HANDLELOCALPOS : Windmill::FANINITPUTLOCALPOS;
    const Quaternion rotation = catcher ? Windmill::HANDLELOCALROTATION : Windmill::FANINITPUTLOCALROT;

    Transform& fan = parts.Fan();
    fan.SetParent(keeper);
    // A body that squashes and stretches would hand it back a little off its size each time.
    if (!catcher) fan.SetLocalScale(ONE);
    // Read after SetParent, because the start must be in the same parent's space as the pose it is
    // blended towards.
    const Vector3 startPosition = fan.LocalPosition();
    const Quaternion startRotation = fan.LocalRotation();
    co_await TweenSystem::Tween(time, [&](float fraction) {
        // A later move has taken it elsewhere.
        if (fan.Parent() != keeper) return;
        const float eased = Resources().easeOut.Evaluate(fraction);
        fan.SetLocalPosition(Lerp(startPosition, position, eased));
        fan.SetLocalRotation(Lerp(startRotation, rotation, eased));
    });
}

}  // namespace

void GeneratorFunc_Windmill::SetupGenerator(PowerGeneratorComponent& generator) const {
    for (int seat = 0; seat < CountOf(generator.workers); ++seat) ChangeGeneratingEffect(generator, seat, false);
}

void GeneratorFunc_Windmill::PlayWorkAnimation(PowerGeneratorComponent& generator, float deltaTime, GameEvent&) const {
    float wind = 0;
    for (int seat = 0; seat < CountOf(generator.workers); ++seat) {
        // The wind of an empty seat is switched off by OnWorkerHoldUp, not here.
        if (!generator.workers[seat]) continue;
        const WorkerComponent* human = WorkingHuman(generator, seat);
        if (human) wind += human->speed * SPEED_FIX * human->baseAnimationSpeed;
        const bool isOn = FanSeat(generator, seat).Holder().LocalPosition().y != 0;
        if (isOn != (human != nullptr)) ChangeGeneratingEffect(generator, seat, !isOn);
    }
    // One working human with both speeds at 1, on a generator with an animationSpeed of 1, turns
    // the rotor by -10 degrees a second.
    generator.animationObjects[0]->RotateLocal(FORWARD, wind * ROTATEPOWER_FIX * generator.animationSpeed * deltaTime);
}

void GeneratorFunc_Windmill::OnWorkerHoldUp(GameEvent& gameEvent, PowerGeneratorComponent& generator,
                                            WorkerComponent&) const {
    for (int seat = 0; seat < CountOf(generator.workers); ++seat) {
        const FanSeat parts(generator, seat);
        // Passes over occupied seats and those whose fan is already back in its holder, so a seat
        // empty for long starts no second move.
        if (generator.workers[seat] || parts.Fan().Parent() == &parts.Holder()) continue;
        ChangeGeneratingEffect(generator, seat, false);
        gameEvent.onTweenActivate(nullptr, MoveFan(&generator, seat, false, FAN_MOVE_TIME));
    }
}

void GeneratorFunc_Windmill::OnWorkerPutGenerator(GameEvent& gameEvent, PowerGeneratorComponent& generator,
                                                  WorkerComponent&) const {
    for (int seat = 0; seat < CountOf(generator.workers); ++seat) {
        const WorkerComponent* human = generator.workers[seat];
        // The hand is that of the present human, so if another has taken the seat directly, the
        // fan moves on from the former one's hand.
        if (!human || FanSeat(generator, seat).Fan().Parent() == human->rigPoints.handLeft) continue;
        // Switched on at once, while the fan is still on its way; PlayWorkAnimation switches it
        // off again if the human is not yet at work.
        ChangeGeneratingEffect(generator, seat, true);
        gameEvent.onTweenActivate(nullptr, MoveFan(&generator, seat, true, FAN_MOVE_TIME));
    }
}

}  // namespace stickworks
