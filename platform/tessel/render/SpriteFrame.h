#pragma once

#include "tessel/base/Geometry.h"
#include "tessel/base/Object.h"
#include "tessel/base/Ref.h"
#include "tessel/render/Texture.h"

#include <string>

namespace tessel {

/// One picture of a sheet. Its clear margins may be trimmed, and it may lie in the texture turned a quarter clockwise.
class SpriteFrame : public Object {
public:
    /// Each gives null when the file or texture is missing.
    static SpriteFrame* create(const std::string& file, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture* texture, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                          const Size& originalSize);

    Texture* getTexture() const { return texture; }
    /// Pixels from the texture's top left; the size is that of the upright picture.
    const Rect& getRect() const { return rect; }
    bool isRotated() const { return rotated; }
    /// From the middle of the untrimmed picture to the middle of the trimmed one, y up.
    const Vec2& getOffset() const { return offset; }
    const Size& getOriginalSize() const { return originalSize; }

private:
    SpriteFrame() = default;

    Ref<Texture> texture;
    Rect rect;
    bool rotated = false;
    Vec2 offset{0, 0};
    Size originalSize;
};

} // namespace tessel
