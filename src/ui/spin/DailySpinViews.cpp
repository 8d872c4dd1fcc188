/*
 * Colours the daily spin button's caption to match its active state.
 */
#include "ui/spin/DailySpinViews.h"

#include "engine/widgets/Text.h"

namespace stickworks {

void DailySpinButton::SetOtherGraphic(bool isActive) {
    SetColor(*text, isActive);
}

}  // namespace stickworks
