#pragma once

#include "tessel/scene/Node.h"

namespace tessel {
class Layout;
class Sprite;
} // namespace tessel

namespace qor {

/// Shows the left part of a sprite by clipping it: the boss's hit-point bar.
class HLProgressTimer : public tessel::Node {
public:
    /// Null without a sprite.
    static HLProgressTimer* create(tessel::Sprite* sprite);

    bool initWithSprite(tessel::Sprite* sprite);

    void setPercentage(float value);
    float getPercentage() const { return percentage; }

private:
    float percentage = 0;
    tessel::Layout* view = nullptr;
    tessel::Size size;
};

} // namespace qor
