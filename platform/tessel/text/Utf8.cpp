/*
 * Converts between UTF-8 bytes and code points, putting U+FFFD in place of what is not valid.
 * Decoding takes code points off the front of a view until it is empty; encoding writes a lead
 * byte and then its tail bytes. Both use the same table of lengths.
 */
#include "tessel/text/Utf8.h"

#include <algorithm>
#include <array>
#include <bit>

namespace tessel {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr int TAIL_BITS = 6;
constexpr unsigned TAIL_MARK = 0x80;
constexpr unsigned TAIL_MASK = 0x3F;
/// The first code point that needs 2, 3 and 4 bytes.
constexpr std::array<char32_t, 3> LONGER_FROM{0x80, 0x800, 0x10000};

bool isCharacter(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

// Bytes after the lead: 0 for U+007F, 1 for U+0080.
int tailLength(char32_t code) {
    return static_cast<int>(std::ranges::upper_bound(LONGER_FROM, code) - LONGER_FROM.begin());
}

/// Takes one code point, or one bad byte, off the front.
char32_t takeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int tail = std::countl_one(lead) - 1;
    if (tail < 0)
        return lead;
    // A lone tail byte has one leading 1 bit, so its tail is 0.
    if (tail == 0 || tail > 3 || static_cast<int>(text.size()) < tail)
        return REPLACEMENT;
    char32_t code = lead & (TAIL_MASK >> tail);
    for (const unsigned char byte : text.substr(0, tail)) {
        // Only the lead byte has been taken so far, so decoding resumes right after it: C3 41
        // gives U+FFFD and then "A".
        if ((byte & ~TAIL_MASK) != TAIL_MARK)
            return REPLACEMENT;
        code = code << TAIL_BITS | (byte & TAIL_MASK);
    }
    // The length check refuses overlong forms, such as C0 80 for zero.
    if (!isCharacter(code) || tailLength(code) != tail)
        return REPLACEMENT;
    text.remove_prefix(tail);
    return code;
}

} // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string codePoints;
    codePoints.reserve(text.size());
    while (!text.empty())
        codePoints += takeCodePoint(text);
    return codePoints;
}

std::string encodeUtf8(std::u32string_view codePoints) {
    constexpr std::array<unsigned, 4> LEAD_MARKS{0, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t given : codePoints) {
        const char32_t code = isCharacter(given) ? given : REPLACEMENT;
        int tail = tailLength(code);
        // U+20AC has a tail of 2: E0 | 2 gives E2, then 82 and AC follow.
        text += static_cast<char>(LEAD_MARKS[tail] | code >> (tail * TAIL_BITS));
        while (tail-- > 0)
            text += static_cast<char>(TAIL_MARK | (code >> (tail * TAIL_BITS) & TAIL_MASK));
    }
    return text;
}

} // namespace tessel
