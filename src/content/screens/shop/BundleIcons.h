#pragma once

#include "engine/core/Catalog.h"

namespace stickworks::screens {

/// Names the pictures of the bundles of humans: "humans.C.N" shows C stick-men of level N in a huddle, for C from 2
/// to 4.
void DefineBundleIcons(Catalog& catalog);

}  // namespace stickworks::screens
