#pragma once

#include "engine/core/Math.h"
#include "engine/render/gl/Handle.h"

namespace stickworks::gl {

/// A flat texture of a fixed size, clamped at its edges.
class Texture {
public:
    /// Depth is for shadow samplers. Floats are four to a texel and read with texelFetch. The others are filtered.
    enum class Format { Rgba, Red, Floats, Depth };

    /// What it holds is undefined until it is written.
    Texture(glm::ivec2 size, Format format);

    glm::ivec2 Size() const { return size; }
    Format GetFormat() const { return format; }
    GLuint Name() const { return handle.Name(); }
    void Bind(int unit = 0) const;
    /// Fills a rectangle from tightly packed rows, the one at `corner.y` first. Leaves the texture bound to unit 0.
    void Write(glm::ivec2 corner, glm::ivec2 extent, const void* texels);

private:
    glm::ivec2 size;
    Format format;
    Handle<glGenTextures, glDeleteTextures> handle;
};

}  // namespace stickworks::gl
