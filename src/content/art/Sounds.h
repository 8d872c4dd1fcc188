#pragma once

#include "engine/core/Catalog.h"

namespace stickworks {

/// Defines the sound "click".
void DefineSounds(Catalog& catalog);

}  // namespace stickworks
