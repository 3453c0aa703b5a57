/*
 * Draws a share of a picture along one axis, from the end that the direction names. `draw` works
 * out the filled area from the percentage, then either slices the whole picture into it or shows
 * the matching part of the picture.
 */
#include "tessel/widgets/LoadingBar.h"

#include "tessel/render/SpriteFrame.h"
#include "tessel/widgets/FramePainter.h"

#include <algorithm>

namespace tessel {

LoadingBar* LoadingBar::create(const std::string& image, float percent) {
    LoadingBar* bar = autoreleased(new LoadingBar);
    bar->loadTexture(image);
    bar->setPercent(percent);
    return bar;
}

LoadingBar::LoadingBar() = default;
LoadingBar::~LoadingBar() = default;

void LoadingBar::loadTexture(const std::string& image) {
    SpriteFrame* loaded = frameOfImage(image);
    if (!loaded)
        return;
    frame = loaded;
    // A sliced bar that already has a size keeps it when the picture changes.
    if (!sliced || getContentSize() == Size())
        setContentSize(frame->getOriginalSize());
}

void LoadingBar::setPercent(float value) {
    // Written so that NaN, which fails the comparison, becomes 0.
    percent = value > 0 ? std::min(value, 100.f) : 0;
}

void LoadingBar::draw(Renderer& renderer, const Mat4& transform) {
    if (!frame || percent == 0 || !renderer.isDrawing())
        return;
    const int axis = direction == Direction::FromTop || direction == Direction::FromBottom ? 1 : 0;
    Vec2 share{1, 1};
    share[axis] = percent / 100;
    const Vec2 whole = getContentSize().toVec2();
    Vec2 extent = whole * share;
    Vec2 corner{0, 0};
    if (direction == Direction::FromRight || direction == Direction::FromTop)
        corner = whole - extent;

    const FramePainter painter(renderer, transform, *this, *frame);
    if (sliced) {
        painter.drawSliced(middle, {corner, Size(extent)});
        return;
    }
    // A negative extent mirrors the picture so that its left or top end lies at the filling edge.
    // From the right, at 25 percent of 200, the corner moves from 150 to 200 and the extent
    // becomes -50.
    if (direction == Direction::FromRight || direction == Direction::FromBottom) {
        corner[axis] += extent[axis];
        extent[axis] = -extent[axis];
    }
    painter.drawPart({{0, 0}, Size(frame->getOriginalSize().toVec2() * share)}, {corner, Size(extent)});
}

} // namespace tessel
