#pragma once

#include "content/art/stickman/Pose.h"

/// All that the stick-man does, each as his pose at a phase from 0 to 1.
namespace stickworks::Motions {

Pose Idle(float phase);
Pose Fall(float phase);
Pose Land(float phase);
Pose Dangle(float phase);
Pose JumpForJoy(float phase);
Pose Dance(float phase);
Pose Fly(float phase);
Pose Somersault(float phase);
Pose Sprint(float phase);
Pose Sit(float phase);
Pose Row(float phase);
Pose Hang(float phase);
Pose Float(float phase);

inline constexpr float HAMMER_BLOW_PHASE = 0.7f;
Pose Hammer(float phase);

// At work. However tired he is, from 0 to 1, his hands and feet are where WorkPoses.h says.
Pose Pedal(float phase, float tired);
Pose Run(float phase, float tired);
Pose Pump(float phase, float tired);
Pose Seesaw(float phase, float tired);
Pose Push(float phase, float tired);
/// From legs tucked under the seat to legs stretched out.
Pose Swing(float phase, float tired);
Pose TurnCrank(float phase, float tired);
Pose TurnConveyor(float phase, float tired);
Pose Fan(float phase, float tired);

// A runner does not stop in the middle of a stride: he stands.
Pose RestFromRun(float phase);
Pose RestFromPush(float phase);
/// For the head and the face alone.
Pose Pant(float phase);

}  // namespace stickworks::Motions
