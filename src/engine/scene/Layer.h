/*
 * Gives objects a layer and packs sets of layers into the bits of one number, so that set
 * operations are plain bit operations.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace stickworks {

/// Sorts objects for cameras, ray casts and collisions. The game names its layers, 1 to 31.
enum class Layer : std::uint8_t { Default };

constexpr std::size_t LayerIndex(Layer layer) {
    return static_cast<std::size_t>(layer);
}

// Bit n stands for layer n. Layers 0 and 3 make 1 + 8 = 9; Has(3) takes 9 >> 3 & 1 = 1, and Has(1)
// takes 4 & 1 = 0.
class LayerMask {
public:
    constexpr LayerMask() = default;
    constexpr LayerMask(std::initializer_list<Layer> layers) {
        // A layer must stay below 32, the width of the bits. Naming one twice changes nothing.
        for (const Layer layer : layers) bits |= 1u << static_cast<int>(layer);
    }

    // Sets all 32 bits, also those of layers that the game has not named.
    static constexpr LayerMask All() { return ~LayerMask(); }

    constexpr bool Has(Layer layer) const { return bits >> static_cast<int>(layer) & 1; }
    constexpr bool IsEmpty() const { return bits == 0; }
    constexpr LayerMask operator~() const { return FromBits(~bits); }
    constexpr LayerMask operator|(LayerMask other) const { return FromBits(bits | other.bits); }
    constexpr LayerMask operator&(LayerMask other) const { return FromBits(bits & other.bits); }
    constexpr bool operator==(const LayerMask&) const = default;

private:
    static constexpr LayerMask FromBits(std::uint32_t bits) {
        LayerMask mask;
        mask.bits = bits;
        return mask;
    }

    std::uint32_t bits = 0;
};

}  // namespace stickworks
