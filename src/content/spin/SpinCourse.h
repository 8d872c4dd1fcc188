#pragma once

#include "engine/core/Catalog.h"

namespace stickworks {

/// Names the spin scene "DailySpin" and the templates of its figure and gates, "spinRagdoll", "normalGate" and
/// "movementGate".
void DefineSpin(Catalog& catalog);

}  // namespace stickworks
