/*
 * Creates textures of a fixed size and fills rectangles of them. One table row for each format
 * holds what the constructor and Write need, so that storage and uploads agree.
 */
#include "engine/render/gl/Texture.h"

#include <array>

namespace stickworks::gl {
namespace {

struct Layout {
    GLenum storage;
    GLenum channels;
    GLenum type;
    // Floats are not filtered: plain ES 3 cannot filter 32-bit float textures, and a linear filter
    // would make them incomplete.
    GLint filter;
};

const Layout& LayoutOf(Texture::Format format) {
    // The rows stand in the order of Texture::Format, whose value is the index: Red is 1 and finds
    // GL_R8. A new format needs its row at the same place.
    static constexpr std::array<Layout, 4> LAYOUTS{{
        {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, GL_LINEAR},
        {GL_R8, GL_RED, GL_UNSIGNED_BYTE, GL_LINEAR},
        {GL_RGBA32F, GL_RGBA, GL_FLOAT, GL_NEAREST},
        {GL_DEPTH_COMPONENT16, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, GL_LINEAR},
    }};
    return LAYOUTS[static_cast<int>(format)];
}

}  // namespace

Texture::Texture(glm::ivec2 size, Format format) : size(size), format(format) {
    const Layout& layout = LayoutOf(format);
    Bind();
    glTexStorage2D(GL_TEXTURE_2D, 1, layout.storage, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, layout.filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, layout.filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Shadow samplers need the comparison switched on; their results are undefined without it.
    if (format == Format::Depth) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, Name());
}

void Texture::Write(glm::ivec2 corner, glm::ivec2 extent, const void* texels) {
    const Layout& layout = LayoutOf(format);
    Bind();
    // GL expects rows to start at multiples of 4 bytes by default. A Red rectangle 3 texels wide
    // has rows of 3 bytes, and would be read askew.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, extent.x, extent.y, layout.channels, layout.type, texels);
}

}  // namespace stickworks::gl
