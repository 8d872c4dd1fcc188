#pragma once

#include <memory>
#include <string>

#include "engine/render/PropertyBlock.h"

namespace stickworks {

/// The property that tints whatever is drawn. White unless it is set.
inline constexpr NameId COLOR_PROPERTY = "_Color";

enum class Blend { Opaque, Alpha, Additive };

/// How a surface is drawn.
struct Material {
    /// A file of assets/shaders/surface, without its ending. assets/shaders/World.glsl says how to write one.
    std::string shader = "Lit";
    PropertyBlock properties;
    Blend blend = Blend::Opaque;
    /// Which faces are drawn. An outline draws only the back of a swollen shape.
    enum class Faces { Front, Back, Both } faces = Faces::Front;

    /// The value of a property for a renderer with that block; null when neither sets it.
    const Vector4* Find(NameId name, const PropertyBlock& own) const {
        const Vector4* value = own.Find(name);
        return value ? value : properties.Find(name);
    }
};

using MaterialRef = std::shared_ptr<const Material>;

}  // namespace stickworks
