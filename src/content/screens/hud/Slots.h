#pragma once

#include "content/screens/hud/Hud.h"
#include "engine/animation/AnimationClip.h"

namespace stickworks {
class AnimationEventListener;
class Animator;
}  // namespace stickworks

namespace stickworks::screens {

/// From the sides of the screen to everything on the HUD.
inline constexpr float HUD_MARGIN = 24;
/// The buttons of the band under the counters. A caption may hang below one, but no wider than it.
inline constexpr Vector2 SIDE_BUTTON_SIZE{104, 112};

/// Marks out the places of all controllable buttons, with the entrances of those that are earned.
void BuildSlots(const Hud& hud);

/// Gives a group an animator that is off until the game plays its one state. The clip's end is signalled.
void AddEntrance(Node group, const std::string& state, AnimationClip clip, Animator*& animator,
                 AnimationEventListener*& listener);

}  // namespace stickworks::screens
