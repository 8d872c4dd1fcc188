#pragma once

#include "content/art/Solids.h"

// The things that lie about in a landscape. Each stands on y = 0, shows its best side to +z, and is cheap enough to be
// used by the dozen.
namespace stickworks::Props {

// Leaves are pale, and take their colour from the tint; the rest of a plant keeps its own.

/// About 2.6 high and 1.9 wide.
Shape Tree();
Shape FruitTree();
Shape Pine();
/// About 0.7 high and 1.2 wide.
Shape Bush();

Shape Tuft();
Shape Flower(const Color& petals);
Shape Mushroom();
Shape Rock(float size);
Shape Stump();
Shape LogPile();
Shape HayBale();
Shape Crate();
Shape Barrel(const Color& color);
/// Pickets from one point of the ground, as (x, z), to another.
Shape Fence(const Vector2& from, const Vector2& to);
/// A string of pennants that sags between two points.
Shape Bunting(const Vector3& from, const Vector3& to);

}  // namespace stickworks::Props
