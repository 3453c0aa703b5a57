/*
 * Holds a frame and its stretching middle, and leaves the slicing to a `FramePainter` built for
 * each draw.
 */
#include "tessel/widgets/NineSliceSprite.h"

#include "tessel/render/SpriteFrame.h"
#include "tessel/widgets/FramePainter.h"

namespace tessel {

NineSliceSprite* NineSliceSprite::create(const std::string& image) {
    SpriteFrame* frame = frameOfImage(image);
    return frame ? autoreleased(new NineSliceSprite(frame)) : nullptr;
}

NineSliceSprite::NineSliceSprite(SpriteFrame* frame) : frame(frame) {
    setAnchorPoint({0.5f, 0.5f});
    // Reads the size from `frame`, which the initialiser list has already set.
    setContentSize(getOriginalSize());
}

NineSliceSprite::~NineSliceSprite() = default;

void NineSliceSprite::setCapInsets(const Rect& value) {
    middle = value;
}

void NineSliceSprite::setInsets(float left, float right, float top, float bottom) {
    // Borders of 10 on each side of a 30 by 30 picture leave a middle of 10 by 10. The result is
    // fixed to the current frame's size.
    middle = {{left, top}, getOriginalSize() - Size(left + right, top + bottom)};
}

Size NineSliceSprite::getOriginalSize() const {
    return frame->getOriginalSize();
}

void NineSliceSprite::draw(Renderer& renderer, const Mat4& transform) {
    if (renderer.isDrawing())
        FramePainter(renderer, transform, *this, *frame).drawSliced(middle, {{0, 0}, getContentSize()});
}

} // namespace tessel
