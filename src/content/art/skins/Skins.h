#pragma once

#include "engine/core/Catalog.h"

namespace stickworks {

/// Names, for each skin of assets/config/skins.json, the mesh and the sprite "skin.NAME"; the material "skin" that
/// they are all drawn with; and the sprites "skin.none" of the button that takes a skin off and "skin.outline" round
/// the skin that is worn.
///
/// A head skin is modelled on the top of the head, with the face toward +z; a back skin on the middle of the back, with
/// the back toward -z. See StickMan::headTop and StickMan::back.
void DefineSkins(Catalog& catalog);

}  // namespace stickworks
