#pragma once

#include "tessel/widgets/Widget.h"

#include <string>

namespace tessel {

class SpriteFrame;

/// A bar that shows a percentage of its picture, whose left or top end lies where the bar fills from. With
/// nine-slicing on, the whole picture is sliced to that length instead.
class LoadingBar : public Widget {
public:
    enum class Direction { FromLeft = 0, FromRight = 1, FromTop = 2, FromBottom = 3 };

    static LoadingBar* create(const std::string& image, float percent);
    /// Full, and without a picture.
    LoadingBar();
    ~LoadingBar() override;

    /// An image file or a cached sprite frame. The bar takes its size, unless it is nine-sliced and has one. A
    /// missing picture changes nothing.
    void loadTexture(const std::string& image);

    /// Held within 0 and 100.
    void setPercent(float value);
    float getPercent() const { return percent; }
    void setDirection(Direction value) { direction = value; }
    Direction getDirection() const { return direction; }
    void setScale9Enabled(bool enabled) { sliced = enabled; }
    bool isScale9Enabled() const { return sliced; }
    /// As in `NineSliceSprite`.
    void setCapInsets(const Rect& value) { middle = value; }

    void draw(Renderer& renderer, const Mat4& transform) override;

private:
    Ref<SpriteFrame> frame;
    Rect middle;
    float percent = 100;
    Direction direction = Direction::FromLeft;
    bool sliced = false;
};

} // namespace tessel
