#pragma once

#include "engine/core/Catalog.h"

namespace stickworks {

/// Defines every named asset of the game. Nothing is built until it is asked for.
void DefineContent(Catalog& catalog);

}  // namespace stickworks
