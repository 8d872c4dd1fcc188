#pragma once

#include "engine/core/Catalog.h"

namespace stickworks {

/// Names the templates "balloonWorker" and "balloonDiamondWorker".
void DefineBalloons(Catalog& catalog);

}  // namespace stickworks
