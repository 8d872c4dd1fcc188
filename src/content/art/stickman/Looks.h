#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "content/art/Shape.h"

namespace stickworks {

/// How finely a trait is made, to match the copy of him that has it.
struct TraitDetail {
    /// The faces round its curves, as a share of those on his finest copy.
    float sides = 1;
    /// The shadow map shows only his outline, so what lies on the rest of him is left out.
    bool outlineOnly = false;
};

/// Something that a stick-man of a high level has and the others do not. A hat fits between them, or over a crown.
struct Trait {
    /// On the bones of Skeleton.h. What is left tinted takes his colour.
    Shape (*model)(const TraitDetail& detail);
    /// SVG elements in the 128 by 128 square of his icon, outlined for them and filled with his colour unless they say
    /// otherwise.
    std::string_view drawing;
    bool drawnInFront = false;
};

/// What his skin is made of, each from 0 to 1.
struct Finish {
    float metal = 0;
    float glow = 0;
    float rainbow = 0;
};

/// How the stick-men of one level look.
struct Look {
    Color color;
    std::vector<Trait> traits;
    Finish finish;
};

/// By level.
std::span<const Look> StickManLooks();

}  // namespace stickworks
