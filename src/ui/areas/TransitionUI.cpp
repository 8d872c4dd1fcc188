/*
 * Wipes the screen by tweening the panel's "_CutOff": FadeOut sets 1 - share, so a share of 0.25
 * gives 0.75, and FadeIn sets the share itself.
 */
#include "ui/areas/TransitionUI.h"

#include "engine/widgets/Image.h"
#include "game/systems/TweenSystem.h"

namespace stickworks {
namespace {

constexpr NameId CUT_OFF_PARAM = "_CutOff";

}  // namespace

Routine TransitionUI::FadeOut(float fadePeriod) {
    return TweenSystem::Tween(fadePeriod, [this](float share) { panel->properties.Set(CUT_OFF_PARAM, 1 - share); });
}

Routine TransitionUI::FadeIn(float fadePeriod) {
    return TweenSystem::Tween(fadePeriod, [this](float share) { panel->properties.Set(CUT_OFF_PARAM, share); });
}

}  // namespace stickworks
