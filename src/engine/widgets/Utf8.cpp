/*
 * Turns UTF-8 into code points and back, one letter at a time.
 */
#include "engine/widgets/Utf8.h"

#include <bit>

namespace stickworks {

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string letters;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        // The leading ones give the length of the sequence: none for ASCII, 2 to 4 for a longer
        // one. A single one marks a stray continuation byte, which becomes a question mark.
        const int length = std::countl_one(lead);
        char32_t letter = lead & (0x7F >> length);
        int read = 1;
        // Stops before a byte that does not continue the sequence, so that byte is read as a
        // letter of its own.
        for (; read < length && i < text.size() && (text[i] & 0xC0) == 0x80; ++read) {
            letter = letter << 6 | (text[i++] & 0x3F);
        }
        const bool whole = length == 0 || (length >= 2 && length <= 4 && read == length);
        letters += whole ? letter : U'?';
    }
    return letters;
}

std::string EncodeUtf8(std::u32string_view letters) {
    constexpr unsigned LEADS[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t letter : letters) {
        // For 0xE9 one byte follows: the lead is 0xC0 | 3 = 0xC3, and then comes 0xA9.
        int following = (letter >= 0x80) + (letter >= 0x800) + (letter >= 0x10000);
        text += static_cast<char>(LEADS[following] | letter >> 6 * following);
        while (following-- > 0) text += static_cast<char>(0x80 | (letter >> 6 * following & 0x3F));
    }
    return text;
}

}  // namespace stickworks
