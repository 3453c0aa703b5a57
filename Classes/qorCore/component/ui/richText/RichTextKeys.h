/*
 * Gives one spelling to the keys and values that pass between a rich text, its callers and the tag
 * handlers in a `ValueMap`. `RichText` inherits the struct, so the names can be used there without
 * a qualifier. The text of each constant is its own name, which keeps the keys distinct within one
 * map.
 */
#pragma once

namespace cc {

/// The names in a rich text's defaults, and in the style changes that a tag hands to the markup reader.
struct RichTextKeys {
    // The defaults. A tag may also set the font's colour, size and face. The "anchor" keys style links.
    static constexpr const char* KEY_VERTICAL_SPACE = "KEY_VERTICAL_SPACE";
    // Holds a `WrapMode` as an integer, so the numbers of that enum are part of what callers may
    // pass in.
    static constexpr const char* KEY_WRAP_MODE = "KEY_WRAP_MODE";
    // A colour is given as a string in a form that `RichText::color3BWithString` reads; anything
    // else turns out white.
    static constexpr const char* KEY_FONT_COLOR_STRING = "KEY_FONT_COLOR_STRING";
    static constexpr const char* KEY_FONT_SIZE = "KEY_FONT_SIZE";
    static constexpr const char* KEY_FONT_FACE = "KEY_FONT_FACE";
    static constexpr const char* KEY_ANCHOR_FONT_COLOR_STRING = "KEY_ANCHOR_FONT_COLOR_STRING";
    static constexpr const char* KEY_ANCHOR_TEXT_BOLD = "KEY_ANCHOR_TEXT_BOLD";
    static constexpr const char* KEY_ANCHOR_TEXT_ITALIC = "KEY_ANCHOR_TEXT_ITALIC";
    // Holds one of the `VALUE_TEXT_LINE` strings, so a link cannot be struck through and
    // underlined at once.
    static constexpr const char* KEY_ANCHOR_TEXT_LINE = "KEY_ANCHOR_TEXT_LINE";
    // Holds one of the `VALUE_TEXT_STYLE` strings, which makes outline, shadow and glow exclude
    // each other.
    static constexpr const char* KEY_ANCHOR_TEXT_STYLE = "KEY_ANCHOR_TEXT_STYLE";
    // From here to the glow colour, the keys are absent from the defaults until set.
    // `RichText::setDefaults` lists them by name, so a new effect key must be added there too, or
    // it is ignored.
    static constexpr const char* KEY_ANCHOR_TEXT_OUTLINE_COLOR = "KEY_ANCHOR_TEXT_OUTLINE_COLOR";
    static constexpr const char* KEY_ANCHOR_TEXT_OUTLINE_SIZE = "KEY_ANCHOR_TEXT_OUTLINE_SIZE";
    static constexpr const char* KEY_ANCHOR_TEXT_SHADOW_COLOR = "KEY_ANCHOR_TEXT_SHADOW_COLOR";
    // The offset is split into two numbers, which may be set separately.
    static constexpr const char* KEY_ANCHOR_TEXT_SHADOW_OFFSET_WIDTH = "KEY_ANCHOR_TEXT_SHADOW_OFFSET_WIDTH";
    static constexpr const char* KEY_ANCHOR_TEXT_SHADOW_OFFSET_HEIGHT = "KEY_ANCHOR_TEXT_SHADOW_OFFSET_HEIGHT";
    static constexpr const char* KEY_ANCHOR_TEXT_SHADOW_BLUR_RADIUS = "KEY_ANCHOR_TEXT_SHADOW_BLUR_RADIUS";
    static constexpr const char* KEY_ANCHOR_TEXT_GLOW_COLOR = "KEY_ANCHOR_TEXT_GLOW_COLOR";

    // Set by tags.
    static constexpr const char* KEY_FONT_SMALL = "KEY_FONT_SMALL";
    static constexpr const char* KEY_FONT_BIG = "KEY_FONT_BIG";
    static constexpr const char* KEY_URL = "KEY_URL";
    // This and the keys after it have the names of the link keys without "ANCHOR".
    // `RichText::setDefaults` does not accept them, as they are not among its defaults.
    static constexpr const char* KEY_TEXT_BOLD = "KEY_TEXT_BOLD";
    static constexpr const char* KEY_TEXT_ITALIC = "KEY_TEXT_ITALIC";
    static constexpr const char* KEY_TEXT_LINE = "KEY_TEXT_LINE";
    static constexpr const char* KEY_TEXT_STYLE = "KEY_TEXT_STYLE";
    static constexpr const char* KEY_TEXT_OUTLINE_COLOR = "KEY_TEXT_OUTLINE_COLOR";
    static constexpr const char* KEY_TEXT_OUTLINE_SIZE = "KEY_TEXT_OUTLINE_SIZE";
    static constexpr const char* KEY_TEXT_SHADOW_COLOR = "KEY_TEXT_SHADOW_COLOR";
    static constexpr const char* KEY_TEXT_SHADOW_OFFSET_WIDTH = "KEY_TEXT_SHADOW_OFFSET_WIDTH";
    static constexpr const char* KEY_TEXT_SHADOW_OFFSET_HEIGHT = "KEY_TEXT_SHADOW_OFFSET_HEIGHT";
    static constexpr const char* KEY_TEXT_SHADOW_BLUR_RADIUS = "KEY_TEXT_SHADOW_BLUR_RADIUS";
    static constexpr const char* KEY_TEXT_GLOW_COLOR = "KEY_TEXT_GLOW_COLOR";

    // The values of the line and style keys.
    static constexpr const char* VALUE_TEXT_LINE_NONE = "VALUE_TEXT_LINE_NONE";
    static constexpr const char* VALUE_TEXT_LINE_DEL = "VALUE_TEXT_LINE_DEL";
    static constexpr const char* VALUE_TEXT_LINE_UNDER = "VALUE_TEXT_LINE_UNDER";
    static constexpr const char* VALUE_TEXT_STYLE_NONE = "VALUE_TEXT_STYLE_NONE";
    // `RichText::isChosen` compares these by their characters, so a value that comes from a
    // caller's map matches as well as the constant itself.
    static constexpr const char* VALUE_TEXT_STYLE_OUTLINE = "VALUE_TEXT_STYLE_OUTLINE";
    static constexpr const char* VALUE_TEXT_STYLE_SHADOW = "VALUE_TEXT_STYLE_SHADOW";
    static constexpr const char* VALUE_TEXT_STYLE_GLOW = "VALUE_TEXT_STYLE_GLOW";
};

} // namespace cc
