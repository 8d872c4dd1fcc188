#include "ui/upgrades/HumanInfoUIManager.h"

#include <algorithm>

#include "engine/widgets/Image.h"
#include "engine/widgets/Widget.h"
#include "framework/util/Lists.h"
#include "game/state/GameStat.h"
#include "game/state/Singleton.h"
#include "ui/MainGameCanvasItems.h"
#include "ui/upgrades/UpgradeViews.h"

namespace stickworks {
namespace {

/// The line of the last row that is shown runs on out of sight.
constexpr Vector2 HYPER_LONG_LINE_SIZE{30, 800};

}  // namespace

void HumanInfoUIManager::SetupButtonListeners() {
    UseButton(*mainGameCanvasItems->humanInfoPopUpUI->closeButton->button);
    BindClick(*mainGameCanvasItems->humanInfoPopUpActivateButton->button, [this] { WindowForceActivate(true); });
}

void HumanInfoUIManager::RenewAllButtonsInteractive() {
    AButton& opener = *mainGameCanvasItems->humanInfoPopUpActivateButton;
    opener.RenewButtonInteractable(!opener.IsForced());
}

void HumanInfoUIManager::WindowForceActivate(bool isActive) {
    mainGameCanvasItems->humanInfoPopUpUI->Object().SetActive(isActive);
    if (isActive) RenewCells();
}

void HumanInfoUIManager::RenewCells() {
    const HumanInfoPopUpUI& chart = *mainGameCanvasItems->humanInfoPopUpUI;
    // Row i merges two humans of level i, which only those below the limit do: the row of the limit itself is the
    // secret.
    const int secretRow = gameStat->currentMaxHumanLevelMergeable;
    for (int row = 1; row < CountOf(chart.cells); ++row) {
        const HumanInfoPopUpCell& cell = chart.cells[row];
        const bool known = row < secretRow;
        cell.cellContent->Object().SetActive(row <= secretRow);
        cell.nextHuman->sprite =
            known ? Resources().stickManMergeAbleTypes[row + 1]->iconTexture : Resources().nonStickManTypesSprite;
        cell.line->SetSize(known ? chart.cells.front().line->Size() : HYPER_LONG_LINE_SIZE);
    }
    const int shownRows = std::clamp(secretRow + 1, 1, CountOf(chart.cells));
    chart.content->SetSize({0, shownRows * chart.cells.front().cellContent->Size().y});
}

}  // namespace stickworks
