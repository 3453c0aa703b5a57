/*
 * Builds frames along one path: the shorter overloads describe an upright, untrimmed picture and
 * end in the longest, which alone checks for a missing texture.
 */
#include "tessel/render/SpriteFrame.h"

#include "tessel/render/TextureCache.h"

namespace tessel {

SpriteFrame* SpriteFrame::create(const std::string& file, const Rect& rect) {
    return createWithTexture(TextureCache::instance().addImage(file), rect);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture* texture, const Rect& rect) {
    return createWithTexture(texture, rect, false, {0, 0}, rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                            const Size& originalSize) {
    if (!texture)
        return nullptr;
    // The frame is autoreleased, so a caller that keeps it must hold a reference of its own.
    auto* frame = autoreleased(new SpriteFrame);
    frame->texture = texture;
    frame->rect = rect;
    frame->rotated = rotated;
    frame->offset = offset;
    frame->originalSize = originalSize;
    return frame;
}

} // namespace tessel
