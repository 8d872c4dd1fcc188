#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace stickworks {

/// A picture of four half-precision floats to a texel. It starts as transparent black.
class HalfTexture {
public:
    HalfTexture(int width, int height)
        : width(width), height(height), texels(static_cast<std::size_t>(width) * height) {}

    const int width;
    const int height;

    void Set(int x, int y, const Vector4& value);
    /// The bytes of a KTX 1.1 file, with row 0 first.
    std::string ToKtx() const;

private:
    std::vector<std::uint64_t> texels;
};

}  // namespace stickworks
