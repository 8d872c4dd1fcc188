#pragma once

#include "engine/core/Catalog.h"

namespace stickworks {

/// Defines the configuration record, which is read from assets/config when it is first asked for. Whatever is
/// missing, out of range or names no asset then throws a FatalError with the file and the key.
void DefineResourcesData(Catalog& catalog);

}  // namespace stickworks
