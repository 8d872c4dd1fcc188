/*
 * Passes a row's button click on as the row's own event, and stacks the visible mission rows
 * downward.
 */
#include "ui/missions/MissionViews.h"

#include "engine/widgets/Text.h"

namespace stickworks {

void MissionContent::Init() {
    getButtonClick = getButton->onClick.Connect(this, &MissionContent::OnClickGetButton);
}

void MissionContent::OnClickGetButton() {
    onClickGetButton(*this);
}

void MissionUI::ArrangeRows() const {
    float top = 0;
    for (const MissionContent* row : missionContents) {
        if (!row->Object().IsActiveSelf()) continue;
        Widget& widget = *row->Object().Get<Widget>();
        // The position is that of the row's middle: two rows of height 100 with a spacing of 10
        // land at -50 and -160.
        widget.SetAnchoredPosition({0, top - widget.Size().y / 2});
        top -= widget.Size().y + rowSpacing;
    }
}

void MissionButton::SetOtherGraphic(bool isActive) {
    SetColor(*text, isActive);
}

}  // namespace stickworks
