#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace stickworks {

/// A name hashed once, for animator states, their parameters and shader properties.
class NameId {
public:
    constexpr NameId() = default;
    // FNV-1a.
    constexpr NameId(std::string_view name) : hash(0xCBF29CE484222325) {
        for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 0x100000001B3;
    }
    constexpr NameId(const char* name) : NameId(std::string_view(name)) {}
    NameId(const std::string& name) : NameId(std::string_view(name)) {}

    constexpr explicit operator bool() const { return hash != 0; }
    constexpr auto operator<=>(const NameId&) const = default;

private:
    std::uint64_t hash = 0;
};

}  // namespace stickworks
