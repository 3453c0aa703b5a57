#pragma once

#include "tessel/base/Geometry.h"
#include "tessel/base/Ref.h"
#include "tessel/render/Texture.h"

namespace tessel {

/// How a glyph is to be rendered. Lengths are design units.
struct GlyphLook {
    float fontSize = 12;
    float pixelsPerUnit = 1;
    bool bold = false;
    /// How far the shape is grown on every side, and then how far it is blurred.
    float growth = 0;
    float blur = 0;
};

/// A glyph ready to draw; it has no texture when it has no ink.
struct GlyphPicture {
    Ref<Texture> texture;
    /// In the texture, from its top left.
    Rect pixels;
    /// In the label, y up.
    Rect area;
};

/// The measures and pictures of a typeface at any size. Measures grow in step with the size, so they are given for
/// size 1, and a text takes the same room at every resolution.
class Font {
public:
    /// What bold adds to the width of a stroke, at size 1.
    static constexpr float BOLD_WEIGHT = 1.0f / 26;

    virtual ~Font() = default;

    /// From the top of a line to its baseline.
    virtual float getAscent() const = 0;
    virtual float getLineHeight() const = 0;
    virtual float getAdvance(char32_t code) = 0;
    virtual float getKerning(char32_t left, char32_t right) = 0;

    /// Whether it heeds a look's growth and blur.
    virtual bool hasOutlines() const = 0;
    /// The glyph with the pen at a point of the baseline.
    virtual GlyphPicture render(char32_t code, Vec2 pen, const GlyphLook& look) = 0;
};

} // namespace tessel
