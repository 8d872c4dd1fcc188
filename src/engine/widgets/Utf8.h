#pragma once

#include <string>
#include <string_view>

namespace stickworks {

/// A malformed sequence becomes a question mark.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view letters);

}  // namespace stickworks
