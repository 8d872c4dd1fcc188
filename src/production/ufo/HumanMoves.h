#pragma once

#include "engine/core/Routine.h"
#include "game/components/HumanComponents.h"

// What a single human does on his way to the next planet.
namespace stickworks {

/// Where the feet of a human on the ground are.
inline constexpr float HUMANGROUNDINGPOS = -0.76f;

/// Has him, and whatever he wears, drawn with the world instead of over it.
void DrawWithWorld(const WorkerComponent& worker);
/// Turns him about the upright axis alone.
void FaceHorizontally(const WorkerComponent& worker, const Vector3& point);

/// One who leaves a seat farther away than a screen shows, as in another area, starts on the ground at its edge
/// instead, a little farther or nearer than the next one, so that they stream in and none is waited for long. The tray
/// hangs under the camera, so those on it are in sight already.
void BringIntoSight(const WorkerComponent& worker, const Vector3& goal);
/// A point on the ground about the given one, so that a crowd does not stand in a single spot.
Vector3 AroundOnGround(const Vector3& point);

/// Leaps from the tray to the ground behind it.
Routine HumanJumpToGroundIE(WorkerComponent* worker);
Routine HumanRunIE(WorkerComponent* worker, Vector3 target);
Routine HumanLookAtPointIE(WorkerComponent* worker, Vector3 rotateTowardsPoint, float time);
/// Brings a hammer from where it lies into his right hand.
Routine HammerHandleIE(WorkerComponent* worker, HammerComponent* hammer, float time);

}  // namespace stickworks
