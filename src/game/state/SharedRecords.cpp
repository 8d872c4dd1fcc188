/*
 * Draws a random point in a box centred on the origin.
 */
#include "game/state/SharedRecords.h"

#include "engine/Engine.h"

namespace stickworks {

Vector3 CalculateSupportDatas::GetRandomizeVector() {
    return Dice().InBox(-ONE, ONE);
}

}  // namespace stickworks
