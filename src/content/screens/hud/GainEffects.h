#pragma once

#include "engine/core/Catalog.h"

namespace stickworks::screens {

/// The templates of what floats and flies over the HUD: money, a rocket's bonus, screws and diamonds.
void DefineGainEffects(Catalog& catalog);

}  // namespace stickworks::screens
