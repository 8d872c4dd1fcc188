#pragma once

#include "engine/core/Catalog.h"

namespace stickworks {

/// The template "stage": every area, with the GameEnvironment on its root.
void DefineStage(Catalog& catalog);

}  // namespace stickworks
