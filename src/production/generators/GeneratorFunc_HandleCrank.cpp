/*
 * PlayWorkAnimation follows the hands and switches a seat's lamp and particles when its human
 * starts or stops working. The flag's rotation is the record of whether they are on. Empty seats
 * are left to OnWorkerHoldUp, and OnWorkerPutGenerator lights occupied ones after a delay.
 */
#include "production/generators/GeneratorFunc_HandleCrank.h"

#include "engine/render/Lighting.h"
#include "game/state/GameEvent.h"
#include "game/systems/TweenSystem.h"
#include "production/generators/Driving.h"

namespace stickworks {

void GeneratorFunc_HandleCrank::SetupGenerator(PowerGeneratorComponent& generator) const {
    for (int seat = 0; seat < CountOf(generator.workers); ++seat) ChangeCrankGeneratingEffect(generator, seat, false);
}

void GeneratorFunc_HandleCrank::PlayWorkAnimation(PowerGeneratorComponent& generator, float, GameEvent&) const {
    for (int seat = 0; seat < CountOf(generator.workers); ++seat) {
        if (!generator.workers[seat]) continue;
        const auto part = [&](SeatPart which) -> Transform& { return PartOf(generator, seat, which); };
        const WorkerComponent* human = WorkingHuman(generator, seat);
        if (human) {
            const float angle = FollowHand(part(GRIP), *human->rigPoints.handRight, part(PIVOT), UP);
            // With the grip straight above the pivot the angle is 0 and the crank stands at 150
            // degrees; 20 degrees forward makes it 170.
            part(CRANK).SetLocalRotation(Euler(angle + UPRIGHT_ANGLE, 0, 0));
        }
        // Off is the exact identity rotation, so y can be compared with 0. Switching only on a
        // difference avoids calling Play or Stop in each frame.
        const bool isOn = EulerAngles(part(FLAG).LocalRotation()).y != 0;
        if (isOn != (human != nullptr)) ChangeCrankGeneratingEffect(generator, seat, !isOn);
    }
}

void GeneratorFunc_HandleCrank::OnWorkerHoldUp(GameEvent&, PowerGeneratorComponent& generator, WorkerComponent&) const {
    for (int seat = 0; seat < CountOf(generator.workers); ++seat) {
        // The seat must already be cleared when this is called. Switching off seats that were
        // empty before changes nothing about their lamps.
        if (!generator.workers[seat]) ChangeCrankGeneratingEffect(generator, seat, false);
    }
}

void GeneratorFunc_HandleCrank::OnWorkerPutGenerator(GameEvent& gameEvent, PowerGeneratorComponent& generator,
                                                     WorkerComponent&) const {
    // The seats are looked at when the delay ends, so one vacated in the meantime stays dark. The
    // generator is held by reference and has to outlive the delay.
    const auto lightUp = [&generator] {
        for (int seat = 0; seat < CountOf(generator.workers); ++seat) {
            if (generator.workers[seat]) ChangeCrankGeneratingEffect(generator, seat, true);
        }
    };
    gameEvent.onTweenActivate(nullptr, TweenSystem::Delay(1, lightUp));
}

Transform& GeneratorFunc_HandleCrank::PartOf(const PowerGeneratorComponent& generator, int seat, SeatPart part) {
    // The parts lie seat after seat in the order of SeatPart, seven to a seat, so the grip of seat
    // 1 is at 1 * 7 + 3 = 10.
    return *generator.animationObjects[seat * ANIMATIONOBJECT_GROUPLENGTH + part];
}

void GeneratorFunc_HandleCrank::ChangeCrankGeneratingEffect(const PowerGeneratorComponent& generator, int seat,
                                                            bool isActive) {
    static const Quaternion ISGENERATING_FLAG = Euler(0, 180, 0);
    // An inactive generator is left wholly unchanged, so that its flag still agrees with its light
    // and particles.
    if (!generator.owner->transform.Object().IsActive()) return;
    Transform& flag = PartOf(generator, seat, FLAG);
    flag.SetLocalRotation(isActive ? ISGENERATING_FLAG : Quaternion{});
    flag.Object().Get<Light>()->range = isActive ? LIGHTRANGE : 0;
    for (const SeatPart effect : {GLOW, SPARKS}) SwitchParticles(PartOf(generator, seat, effect).Object(), isActive);
}

}  // namespace stickworks
