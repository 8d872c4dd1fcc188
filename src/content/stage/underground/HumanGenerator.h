#pragma once

#include "content/stage/Area.h"

namespace stickworks {

/// Builds the station "HumanGenerator_Station" and lists it in its area. The tank stands at the point, given as (x, z),
/// and cables end under its console, 3.5 in front of that.
EntityComponent& BuildHumanGenerator(const Area& area, const Vector2& position);

/// The templates "floatingHuman" and "fluidSplash", and the material "buttonFlush".
void DefineHumanGenerator(Catalog& catalog);

}  // namespace stickworks
