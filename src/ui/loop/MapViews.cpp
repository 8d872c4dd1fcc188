/*
 * Passes the button's active or inactive look on to its label.
 */
#include "ui/loop/MapViews.h"

#include "engine/widgets/Text.h"

namespace stickworks {

void MapButton::SetOtherGraphic(bool isActive) {
    SetColor(*text, isActive);
}

}  // namespace stickworks
