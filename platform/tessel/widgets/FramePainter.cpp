/*
 * Turns rectangles of a picture into textured quads. Callers get a frame from `frameOfImage`,
 * build a painter for one draw call, and use `drawPart` for a single piece or `drawSliced` for
 * nine, each of which goes through `drawPart`. Picture coordinates run down from the top left
 * while areas run up from the lower left, so the vertical axis is flipped on the way.
 */
#include "tessel/widgets/FramePainter.h"

#include "tessel/render/SpriteFrameCache.h"
#include "tessel/render/TextureCache.h"
#include "tessel/scene/Node.h"

#include <glm/common.hpp>

#include <array>

namespace tessel {

SpriteFrame* frameOfImage(const std::string& image) {
    if (SpriteFrame* frame = SpriteFrameCache::instance().findSpriteFrame(image))
        return frame;
    // An empty name never reaches the texture cache.
    Texture* texture = image.empty() ? nullptr : TextureCache::instance().addImage(image);
    return texture ? SpriteFrame::createWithTexture(texture, {{0, 0}, texture->getContentSize()}) : nullptr;
}

Color4B vertexColorOf(const Node& node, const Texture& texture) {
    const Color4B color(node.getDisplayedColor(), node.getDisplayedOpacity());
    // Opacity must scale the colour channels too when the texture's own are already multiplied by
    // alpha.
    return texture.hasPremultipliedAlpha() ? color.premultiplied() : color;
}

// The painter keeps references to the renderer, transform and frame, so it must not outlive them.
// The frame needs a texture, which is dereferenced here.
FramePainter::FramePainter(Renderer& renderer, const Mat4& transform, const Node& node, const SpriteFrame& frame)
    : renderer(renderer), transform(transform),
      frame(frame), material{frame.getTexture(), frame.getTexture()->getDefaultBlendFunc(), node.getProgramState()},
      color(vertexColorOf(node, *frame.getTexture())) {}

void FramePainter::drawPart(const Rect& part, const Rect& area) const {
    const Rect& stored = frame.getRect();
    // Where the stored pixels begin in the untrimmed picture. The offset counts upwards, hence the
    // sign: 60 by 40 pixels kept of 100 by 100, with offset (5, 10), begin at (25, 20).
    const Vec2 trimmedAt = (frame.getOriginalSize() - stored.size).toVec2() / 2.f + frame.getOffset() * Vec2(1, -1);
    const Rect shown = part.intersection({trimmedAt, stored.size});
    if (shown.size.width <= 0 || shown.size.height <= 0)
        return;
    const auto corner = [&](float x, float y) {
        // Measured against the whole part, not just the shown piece, so that trimmed margins keep
        // their share of the area as empty space.
        const Vec2 share = (Vec2(x, y) - part.origin) / part.size.toVec2();
        const Vec2 upright = Vec2(x, y) - trimmedAt;
        // A rotated frame lies a quarter turn clockwise in its sheet, while `stored.size` stays
        // upright. With a height of 40, the upright top left is found 40 pixels right of the
        // stored origin.
        const Vec2 pixel =
            stored.origin + (frame.isRotated() ? Vec2(stored.size.height - upright.y, upright.x) : upright);
        return Vertex{Vec3(area.origin + area.size.toVec2() * Vec2(share.x, 1 - share.y), 0), color,
                      pixel / material.texture->getContentSize().toVec2()};
    };
    const Quad quad{corner(shown.getMinX(), shown.getMinY()), corner(shown.getMinX(), shown.getMaxY()),
                    corner(shown.getMaxX(), shown.getMinY()), corner(shown.getMaxX(), shown.getMaxY())};
    renderer.drawQuad(material, quad, transform);
}

void FramePainter::drawSliced(Rect middle, const Rect& area) const {
    const Vec2 whole = frame.getOriginalSize().toVec2();
    if (middle == Rect())
        middle = {whole / 3.f, Size(whole / 3.f)};
    // Borders that meet or overlap leave one pixel to stretch, so that the picture has no gap.
    const Vec2 before = glm::clamp(middle.origin, Vec2(0), glm::max(whole - 1.f, 0.f));
    // With a picture 30 wide and borders of 20 and 20, `before` is 20, the middle is made to end
    // at 21, and `after` becomes 9.
    const Vec2 after = glm::max(whole - glm::max(middle.origin + middle.size.toVec2(), before + 1.f), 0.f);
    const Vec2 extent = area.size.toVec2();
    // Borders shrink but never grow. Borders of 10 and 10 in an extent of 10 are halved; in an
    // extent of -60 the factor is -1, which gives places 0, -10, -50 and -60 and so mirrors the
    // picture.
    const Vec2 squeeze = glm::min(glm::abs(extent) / glm::max(before + after, 1.f), 1.f) * glm::sign(extent);

    const std::array<Vec2, 4> cuts{Vec2(0), before, whole - after, whole};
    const std::array<Vec2, 4> places{Vec2(0), before * squeeze, extent - after * squeeze, extent};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<Vec2, 4>& lines) {
                const Vec2 corner{lines[column].x, lines[row].y};
                return Rect(corner, Size(Vec2(lines[column + 1].x, lines[row + 1].y) - corner));
            };
            const Rect place = cell(places);
            // Places count from the top, so the row is turned over: in a height of 60, a top row
            // from 0 to 10 starts at 50.
            drawPart(cell(cuts), {area.origin + Vec2(place.getMinX(), extent.y - place.getMaxY()), place.size});
        }
}

} // namespace tessel
