#pragma once

#include "content/art/Parts.h"
#include "content/stage/Props.h"

namespace stickworks {

/// Dresses a part of an area in a few draws: props, flat things and low growth are merged into a mesh each, while trees
/// are instances, which are left out when they are off the screen. Points are (x, z) on the ground. What it leaves
/// to chance comes out the same in every run.
class Landscape {
public:
    enum class Plant { Tree, FruitTree, Pine, Bush };

    explicit Landscape(Part root) : root(root) {}

    void Put(const Shape& prop, const Vector2& at = {}, float yaw = 0);
    /// For what is too flat to cast a shadow.
    void Lay(const Shape& prop, const Vector2& at);
    /// It sways in the wind. Without a colour its leaves are one of a few greens.
    void Grow(Plant plant, const Vector2& at, float size = 1);
    void Grow(Plant plant, const Vector2& at, float size, const Color& leaves);
    /// Strews so many clumps of grass and flowers over a rectangle.
    void Meadow(const Rect& patch, int clumps);
    /// It flutters about within a unit of the point.
    void Butterfly(const Vector2& at, const Color& color);

    /// Shows the merged meshes. Call it last.
    void Finish() const;

private:
    Part root;
    Shape props;
    Shape flats;
    Shape growth;
    Random chance{1};
};

/// Makes one landscape of several scenes.
void Dress(Part root, std::initializer_list<void (*)(Landscape&)> scenes);

/// Puffs rise from the part, and drift with the wind.
void AddChimneySmoke(Part part);

}  // namespace stickworks
