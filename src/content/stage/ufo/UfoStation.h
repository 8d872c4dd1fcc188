#pragma once

#include "content/art/Parts.h"

namespace stickworks {

class EntityComponent;

/// Names the UFO's glass and the templates "metalSpark" and "ufoStar".
void DefineUfo(Catalog& catalog);

/// Builds the wreck on a part, with its hammers round it and its button and board in front.
EntityComponent& BuildUfoStation(Part root);

}  // namespace stickworks
