/*
 * Breaks a text into lines and gives its visible characters their places on the baselines. For
 * each paragraph between newlines, arrange asks countFitting how much goes on the next line, trims
 * it and hands it to addLine, until nothing is left. Measuring and placing both move a Pen under
 * the same options, so they agree on widths. Alignment comes last, because it needs the width of
 * the widest line.
 */
#include "tessel/text/TextLayout.h"

#include "tessel/text/Font.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tessel {
namespace {

constexpr std::u32string_view NEVER_FIRST =
    U",.!?:;)]}%…’”、。，．！？：；）】》〉」』・ー～ぁぃぅぇぉっゃゅょァィゥェォッャュョ々";
constexpr std::u32string_view NEVER_LAST = U"([{‘“（【《〈「『";
/// Lets a text fit a width that was measured from it.
constexpr float ROUNDING = 0.01f;

// The no-break space U+00A0 is not among these, so it is not trimmed from the end of a line and
// gives no break of its own.
bool isSpace(char32_t code) {
    return code == ' ' || code == '\t' || code == U'\u3000';
}

/// Control characters and zero-width marks take no room.
bool isUnseen(char32_t code) {
    return (code < ' ' && code != '\t') || (code >= 0x200B && code <= 0x200F) || code == 0xFEFF;
}

/// Chinese and Japanese, which have no spaces between words. Korean has.
bool isIdeographic(char32_t code) {
    struct Block {
        char32_t first, last;
    };
    // The gap from U+3130 to U+318F holds Korean letters, and the Korean syllables from U+AC00 lie
    // outside the blocks too.
    constexpr std::array BLOCKS{Block{0x2E80, 0x312F}, Block{0x3190, 0x9FFF}, Block{0xF900, 0xFAFF},
                                Block{0xFF00, 0xFFEF}, Block{0x20000, 0x3FFFF}};
    return std::ranges::any_of(BLOCKS, [code](Block block) { return code >= block.first && code <= block.last; });
}

// The bans come first and win over every reason to break. A space on the right is refused so that
// the break falls after a whole run of spaces. A hyphen before a digit gives no break, so "-5"
// stays in one piece.
bool mayBreakBetween(char32_t left, char32_t right) {
    if (isSpace(right) || NEVER_FIRST.find(right) != NEVER_FIRST.npos || NEVER_LAST.find(left) != NEVER_LAST.npos)
        return false;
    const bool afterHyphen = left == '-' && (right < '0' || right > '9');
    return isSpace(left) || afterHyphen || isIdeographic(left) || isIdeographic(right);
}

/// The pen moving along a line.
class Pen {
public:
    Pen(Font& font, const TextLayout::Options& options) : font(font), options(options) {}

    /// Moves past a character, and gives where that starts.
    float write(char32_t given) {
        if (isUnseen(given))
            return x;
        const char32_t code = given == '\t' ? ' ' : given;
        // Kerning needs a pair, so the first character of a line gets none. Unseen characters have
        // returned above without becoming the previous one, so those around them are kerned as
        // neighbours. The font's kerning scales with the font size; the option's is added as it
        // is.
        if (previous)
            x += font.getKerning(previous, code) * options.fontSize + options.kerning;
        previous = code;
        const float start = x;
        x += font.getAdvance(code) * options.fontSize;
        return start;
    }

    float x = 0;

private:
    Font& font;
    const TextLayout::Options& options;
    char32_t previous = 0;
};

/// How many characters of a paragraph go on its first line: at least one, and all spaces that follow them.
std::size_t countFitting(std::u32string_view paragraph, Font& font, const TextLayout::Options& options) {
    if (!(options.wrapWidth > 0))
        return paragraph.size();
    Pen pen(font, options);
    std::size_t lastBreak = 0;
    for (std::size_t i = 0; i < paragraph.size(); ++i) {
        if (i > 0 && mayBreakBetween(paragraph[i - 1], paragraph[i]))
            lastBreak = i;
        pen.write(paragraph[i]);
        // Spaces may run past the width, since arrange trims them. With characters 10 wide and a
        // width of 35, "ab cd" runs over at "c", where x is 40, and is cut at 3, after the space.
        // Without a break the cut falls before the character that ran over. Were the result ever
        // 0, arrange would never finish.
        if (i > 0 && pen.x > options.wrapWidth + ROUNDING && !isSpace(paragraph[i]))
            return lastBreak > 0 ? lastBreak : i;
    }
    return paragraph.size();
}

} // namespace

void TextLayout::arrange(std::u32string_view text, Font& font, const Options& options) {
    glyphs.clear();
    lines.clear();
    size = {};
    if (text.empty())
        return;
    // A text that ends in a newline gets an empty last line: for "a\n", start is 2 after the first
    // paragraph, which still equals the size. The inner loop runs at least once, so blank
    // paragraphs get their line.
    for (std::size_t start = 0; start <= text.size();) {
        std::u32string_view paragraph = text.substr(start, text.find(U'\n', start) - start);
        start += paragraph.size() + 1;
        do {
            std::u32string_view line = paragraph.substr(0, countFitting(paragraph, font, options));
            paragraph.remove_prefix(line.size());
            while (options.wrapWidth > 0 && !line.empty() && isSpace(line.back()))
                line.remove_suffix(1);
            addLine(line, font, options);
        } while (!paragraph.empty());
    }
    align(options.alignment);
}

void TextLayout::addLine(std::u32string_view text, Font& font, const Options& options) {
    // Spacing goes between lines, so the first has none above it.
    const float top = lines.empty() ? 0 : size.height + options.lineSpacing;
    const float baseline = top + font.getAscent() * options.fontSize;
    Pen pen(font, options);
    for (const char32_t code : text) {
        const float x = pen.write(code);
        if (!isSpace(code) && !isUnseen(code))
            glyphs.push_back({code, {x, baseline}, lines.size()});
    }
    lines.push_back({0, pen.x, baseline});
    size = {std::max(size.width, pen.x), top + std::round(font.getLineHeight() * options.fontSize)};
}

// With a widest line of 100, a centred line of 60 moves right by 40 * 0.5 = 20, and its glyphs
// with it.
void TextLayout::align(TextHAlignment alignment) {
    for (Line& line : lines)
        line.left = (size.width - line.width) * fractionOf(alignment);
    for (Glyph& glyph : glyphs)
        glyph.pen.x += lines[glyph.line].left;
}

} // namespace tessel
