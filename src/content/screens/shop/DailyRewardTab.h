#pragma once

#include "content/screens/hud/Hud.h"

namespace stickworks {
struct ShopUI;
}

namespace stickworks::screens {

/// The shop's page of the seven log-in rewards. Points shopUI.dailyRewardUI at its view.
void BuildDailyRewardTab(const Hud& hud, Node page, ShopUI& shopUI);

}  // namespace stickworks::screens
