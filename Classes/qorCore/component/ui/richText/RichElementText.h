/*
 * Pairs a string with the one `Style` that holds for all of it, so text whose look changes midway
 * needs several elements. Both are set at creation and can only be read afterwards; the colour
 * lies in the base class and can still be changed.
 */
#pragma once

#include "qorCore/component/ui/richText/RichElement.h"
#include "tessel/base/Geometry.h"

#include <string>
#include <utility>

namespace cc {

/// A run of text in one style.
class RichElementText : public RichElement {
public:
    // One bit each, so that they combine in `Style::flags`: bold with underline is 2 | 4 = 6.
    enum Flag : std::uint32_t {
        ITALICS_FLAG = 1 << 0,
        BOLD_FLAG = 1 << 1,
        UNDERLINE_FLAG = 1 << 2,
        STRIKETHROUGH_FLAG = 1 << 3,
        URL_FLAG = 1 << 4,
        OUTLINE_FLAG = 1 << 5,
        SHADOW_FLAG = 1 << 6,
        GLOW_FLAG = 1 << 7,
    };

    /// The parameters of an effect count only with its flag.
    struct Style {
        std::string fontName = "fonts/Marker Felt.ttf";
        float fontSize = 12;
        std::uint32_t flags = 0;
        std::string url{};
        tessel::Color3B outlineColor{255, 255, 255};
        // Negative until a size is given; `RichText::getAnchorTextOutlineSize` falls back to this
        // same value.
        int outlineSize = -1;
        tessel::Color3B shadowColor{0, 0, 0};
        tessel::Size shadowOffset{2, -2};
        int shadowBlurRadius = 0;
        tessel::Color3B glowColor{255, 255, 255};
    };

    static RichElementText* create(int tag, const tessel::Color3B& color, std::uint8_t opacity, std::string text,
                                   Style style) {
        return tessel::autoreleased(new RichElementText(tag, color, opacity, std::move(text), std::move(style)));
    }

    /// The remaining arguments are the members of `Style` after the font size, in order.
    template <class... Effects>
    static RichElementText* create(int tag, const tessel::Color3B& color, std::uint8_t opacity, std::string text,
                                   std::string fontName, float fontSize, Effects... effects) {
        // Fills `Style` by position, so reordering its members changes what callers' arguments
        // mean. Members left out keep their defaults: a call that ends with `20, BOLD_FLAG` sets
        // the size and flags, and the url stays empty.
        return create(tag, color, opacity, std::move(text), Style{std::move(fontName), fontSize, effects...});
    }

    const std::string& getText() const { return text; }
    const Style& getStyle() const { return style; }

private:
    RichElementText(int tag, const tessel::Color3B& color, std::uint8_t opacity, std::string text, Style style)
        : RichElement(Type::TEXT, tag, color, opacity), text(std::move(text)), style(std::move(style)) {}

    std::string text;
    Style style;
};

} // namespace cc
