/*
 * Keeps each texel as four half floats packed into 64 bits, and writes the whole picture out as a
 * header followed by the raw texels.
 */
#include "authoring/HalfTexture.h"

#include <span>

#include <glm/gtc/packing.hpp>

namespace stickworks {

void HalfTexture::Set(int x, int y, const Vector4& value) {
    // Rows lie one after another; x and y must be inside the picture, as nothing checks them here.
    texels[y * width + x] = glm::packHalf4x16(value);
}

std::string HalfTexture::ToKtx() const {
    // In this machine's byte order, which the first number shows.
    struct Header {
        // Every field takes four bytes, so the struct has no gaps and can be copied out whole.
        // Their order is the file's order.
        std::uint32_t endianness = 0x04030201;
        std::uint32_t typeHalfFloat = 0x140B;
        std::uint32_t typeSize = 2;
        std::uint32_t formatRgba = 0x1908;
        std::uint32_t internalFormatRgba16f = 0x881A;
        std::uint32_t baseFormatRgba = 0x1908;
        std::int32_t width = 0;
        std::int32_t height = 0;
        std::uint32_t depth = 0;
        std::uint32_t arrayElements = 0;
        std::uint32_t faces = 1;
        std::uint32_t mipmapLevels = 1;
        std::uint32_t keyValueBytes = 0;
        std::uint32_t imageBytes = 0;
    };
    const std::size_t imageBytes = std::span(texels).size_bytes();
    const Header header{.width = width, .height = height, .imageBytes = static_cast<std::uint32_t>(imageBytes)};
    return std::string("\xABKTX 11\xBB\r\n\x1A\n")
        .append(reinterpret_cast<const char*>(&header), sizeof header)
        .append(reinterpret_cast<const char*>(texels.data()), imageBytes);
}

}  // namespace stickworks
