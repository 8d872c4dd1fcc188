#pragma once

#include "engine/core/Math.h"
#include "engine/core/NameId.h"

// The small motions that the HUD and the windows share.
namespace stickworks {

class Animator;
class Transform;
class Widget;

/// Plays a state from its start on an animator that may have been switched off.
void PlayOnce(Animator& animator, NameId state);

/// Puts a counter in its place, or parks it beyond the right edge of the screen until it has been earned.
void PlaceCounter(Widget& counter, bool unlocked);
inline constexpr Vector2 PARKED_COUNTER_POSITION{300, 0};

/// One frame of an icon's straight flight. Returns the share of the way that is behind it: 1 on arrival.
float FlyIcon(Transform& icon, const Vector3& from, const Vector3& to, float& timeCount, float period, float deltaTime);

}  // namespace stickworks
