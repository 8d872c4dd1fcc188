#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/NameId.h"

namespace stickworks {

/// Named values for a shader. A renderer's own block holds over its material's, so objects that differ only in such
/// values still share the material.
class PropertyBlock {
public:
    struct Property {
        Property(NameId name, float number) : name(name), value(number) {}
        Property(NameId name, const Vector4& value) : name(name), value(value) {}

        NameId name;
        /// A single number fills all four places.
        Vector4 value;
    };

    PropertyBlock() = default;
    PropertyBlock(std::initializer_list<Property> properties) : properties(properties) {}

    void Set(NameId name, float number) { Set(name, Vector4(number)); }
    void Set(NameId name, const Vector4& value);
    /// Null when it is not set.
    const Vector4* Find(NameId name) const;

private:
    std::vector<Property> properties;
};

}  // namespace stickworks
