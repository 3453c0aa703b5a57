/*
 * Turns a laid-out text into coloured quads and draws them, with shadow, glow, outline and rules.
 * On each draw, chooseZoom picks the scale to render glyphs for, build remakes the quads if that
 * or the text has changed, and paint colours them again if the tint has. Quads are kept in
 * painting order, and runs mark the stretches that share a texture and a colour. A rebuild clears
 * the painted tint, so new quads are painted before they are drawn.
 */
#include "tessel/text/TextMesh.h"

#include "tessel/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tessel {
namespace {

constexpr float ITALIC_SLANT = 0.2f;
// Fractions of the font size; heights are above the baseline.
constexpr float UNDERLINE_HEIGHT = -0.16f;
constexpr float STRIKETHROUGH_HEIGHT = 0.28f;
constexpr float RULE_THICKNESS = 1.0f / 14;

constexpr float SMALLEST_ZOOM = 0.5f;
constexpr float LARGEST_ZOOM = 4;
/// How far a growing label stretches its glyphs before it has larger ones rendered.
constexpr float MOST_STRETCH = 1.3f;
constexpr float EPSILON = 1e-3f;

// True when the label is neither turned, mirrored nor skewed, and its scale is the one its glyphs
// were rendered for. A label that is stretched or outside the zoom limits fails this and is not
// snapped to pixels.
bool isUprightAt(const Mat4& transform, float zoom) {
    return glm::length(Vec2(transform[0]) - Vec2(zoom, 0)) < EPSILON &&
           glm::length(Vec2(transform[1]) - Vec2(0, zoom)) < EPSILON;
}

} // namespace

void TextMesh::draw(Renderer& renderer, const Source& source, Mat4 transform, Color4B tint, ProgramState* program) {
    const float screenScale = std::max(EPSILON, std::abs(renderer.getPixelsPerUnit()));
    zoom = chooseZoom(std::max(glm::length(Vec2(transform[0])), glm::length(Vec2(transform[1]))));
    if (stale || std::abs(zoom * screenScale - pixelsPerUnit) > EPSILON) {
        pixelsPerUnit = zoom * screenScale;
        build(source);
    }
    if (paintedTint != tint)
        paint(tint);
    // Glyphs that fall on whole pixels are not softened by filtering.
    if (isUprightAt(transform, zoom))
        for (const int axis : {0, 1})
            transform[3][axis] = std::round(transform[3][axis] * screenScale) / screenScale;
    for (const Run& run : runs)
        renderer.drawQuads({run.texture, BlendFunc::ALPHA_PREMULTIPLIED, program},
                           std::span(quads).subspan(run.first, run.count), transform);
}

/// The exact zoom for a label at rest, and a few coarse steps for one that is being scaled.
float TextMesh::chooseZoom(float present) {
    // At rest means that the scale is exactly that of the last draw, so a label that stops gets
    // its sharp glyphs one draw later.
    const bool resting = present == std::exchange(lastZoom, present);
    // Written so that a NaN, which fails the comparison, gives the smallest zoom.
    present = present > SMALLEST_ZOOM ? std::min(present, LARGEST_ZOOM) : SMALLEST_ZOOM;
    if (resting)
        return present;
    // A shrinking label keeps its glyphs. One growing from 1 keeps them up to 1.3; at 1.4 it gets
    // round(2.8) / 2 = 1.5, which then lasts up to 1.95.
    if (zoom * MOST_STRETCH >= present)
        return zoom;
    return std::max(1.f, std::round(present * 2) / 2);
}

void TextMesh::build(const Source& source) {
    stale = false;
    paintedTint.reset();
    quads.clear();
    runs.clear();
    // A font without outlines cannot be grown or blurred, so it gets no glow or outline, and a
    // sharp shadow. Layers are added back to front, and shadow and glow grow by the rim too, to
    // surround the outlined text.
    const bool shaped = source.font.hasOutlines();
    const float rim = style.outline && shaped ? style.outline->growth : 0;
    if (style.shadow)
        addLayer(source, {style.shadow->color, rim, shaped ? style.shadow->blur : 0, style.shadow->offset});
    if (style.glow && shaped)
        addLayer(source, {style.glow->color, rim + style.glow->growth, style.glow->blur});
    if (rim > 0)
        addLayer(source, *style.outline);
    addLayer(source, {style.color});
}

void TextMesh::addLayer(const Source& source, const TextStyle::Effect& effect) {
    const GlyphLook look{source.fontSize, pixelsPerUnit, style.bold, effect.growth, effect.blur};
    for (const TextLayout::Glyph& glyph : source.layout.getGlyphs()) {
        // The layout's y points down and the label's up, hence the minus.
        const Vec2 pen = source.topLeft + effect.offset + Vec2(glyph.pen.x, -glyph.pen.y);
        const GlyphPicture picture = source.font.render(glyph.code, pen, look);
        if (!picture.texture)
            continue;
        Quad quad;
        quad.setArea(picture.area);
        quad.setTextureArea(picture.texture->toTextureArea(picture.pixels));
        // Slants about the baseline: a corner 10 above it moves 2 to the right, and one below it
        // moves left.
        if (style.italic)
            for (Vertex* corner : {&quad.topLeft, &quad.bottomLeft, &quad.topRight, &quad.bottomRight})
                corner->position.x += (corner->position.y - pen.y) * ITALIC_SLANT;
        add(picture.texture, effect.color, quad);
    }
    // Blurred layers get no rules, because a rule is a plain quad with hard edges.
    if (style.underlined && effect.blur == 0)
        addRule(source, effect, UNDERLINE_HEIGHT);
    if (style.struckThrough && effect.blur == 0)
        addRule(source, effect, STRIKETHROUGH_HEIGHT);
}

void TextMesh::addRule(const Source& source, const TextStyle::Effect& effect, float height) {
    // A whole number of pixels, and at least one. At font size 12 and 2 pixels per unit, 1.71
    // pixels become 2, which is 1 unit.
    const float thickness = std::max(1.f, std::round(source.fontSize * RULE_THICKNESS * pixelsPerUnit)) / pixelsPerUnit;
    for (const TextLayout::Line& line : source.layout.getLines()) {
        const Vec2 start = source.topLeft + effect.offset + Vec2(line.left, height * source.fontSize - line.baseline);
        Quad quad;
        quad.setArea({start - effect.growth, Size(Vec2(line.width, thickness) + 2 * effect.growth)});
        add(nullptr, effect.color, quad);
    }
}

void TextMesh::add(Texture* texture, Color4B color, const Quad& quad) {
    // Only the last run may grow. Joining an earlier one would change what lies over what.
    if (runs.empty() || runs.back().texture != texture || runs.back().color != color)
        runs.push_back({texture, color, quads.size()});
    ++runs.back().count;
    quads.push_back(quad);
}

// Starts from the untinted colour kept in the run, so repeated tints do not build up.
void TextMesh::paint(Color4B tint) {
    paintedTint = tint;
    for (const Run& run : runs)
        for (Quad& quad : std::span(quads).subspan(run.first, run.count))
            quad.setColor((run.color * tint).premultiplied());
}

} // namespace tessel
