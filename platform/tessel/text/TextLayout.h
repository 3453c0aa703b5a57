#pragma once

#include "tessel/base/Geometry.h"

#include <string_view>
#include <vector>

namespace tessel {

class Font;

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

/// How much of the spare room goes before the text: 0, 0.5 or 1.
template <class Alignment>
constexpr float fractionOf(Alignment alignment) {
    return static_cast<float>(alignment) / 2;
}

/// Where the characters of a text go: broken into lines and aligned, with the origin at the top left and y down.
/// It only measures, so it draws no glyph and needs no graphics.
class TextLayout {
public:
    struct Options {
        float fontSize = 12;
        /// Lines wrap at this width; 0 for never.
        float wrapWidth = 0;
        float kerning = 0;
        float lineSpacing = 0;
        TextHAlignment alignment = TextHAlignment::Left;
    };

    /// A character with ink, and the pen's place on the baseline.
    struct Glyph {
        char32_t code;
        Vec2 pen;
        std::size_t line;
    };

    struct Line {
        float left;
        float width;
        float baseline;
    };

    /// Lines break at spaces, after hyphens and around Chinese and Japanese characters, though never before closing
    /// punctuation; a word wider than a line breaks anywhere.
    void arrange(std::u32string_view text, Font& font, const Options& options);

    const std::vector<Glyph>& getGlyphs() const { return glyphs; }
    const std::vector<Line>& getLines() const { return lines; }
    /// The widest line by the height of all lines; zero for an empty text.
    Size getSize() const { return size; }

private:
    void addLine(std::u32string_view text, Font& font, const Options& options);
    void align(TextHAlignment alignment);

    std::vector<Glyph> glyphs;
    std::vector<Line> lines;
    Size size;
};

} // namespace tessel
