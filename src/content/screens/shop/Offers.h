#pragma once

#include "content/screens/hud/Hud.h"
#include "engine/core/Catalog.h"

namespace stickworks::screens {

/// The window that shows what a purchase has brought.
void BuildPurchaseSuccessWindow(const Hud& hud);
/// The pop-ups of the time-limited offers, and the HUD buttons that bring them back.
void BuildOfferPopUps(const Hud& hud);

/// Names the template of the little stage on which the offered human runs: "getHumanPopUpPreview".
void DefineOfferPreview(Catalog& catalog);

}  // namespace stickworks::screens
