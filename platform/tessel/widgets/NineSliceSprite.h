#pragma once

#include "tessel/scene/Node.h"

#include <string>

namespace tessel {

class SpriteFrame;

/// A picture that fills any content size without distorting its corners: the edges stretch one way and the middle
/// both ways. It is anchored at its centre and starts with the size of the picture.
class NineSliceSprite : public Node {
public:
    /// From an image file or the name of a cached sprite frame; null when there is neither.
    static NineSliceSprite* create(const std::string& image);
    ~NineSliceSprite() override;

    /// The part that stretches, measured from the picture's top left. At first, and with an empty rectangle, it is
    /// the middle third.
    void setCapInsets(const Rect& middle);
    /// The same by the widths of the four borders.
    void setInsets(float left, float right, float top, float bottom);
    Size getOriginalSize() const;

    void draw(Renderer& renderer, const Mat4& transform) override;

private:
    explicit NineSliceSprite(SpriteFrame* frame);

    Ref<SpriteFrame> frame;
    Rect middle;
};

} // namespace tessel
