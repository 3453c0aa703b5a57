#pragma once

#include "battle/effects/FBMoveTo.h"

namespace qor {

/// Moves its node in a straight line by an offset.
class FBMoveBy : public FBMoveTo {
public:
    static FBMoveBy* create(int frames, const tessel::Vec2& offset) {
        return tessel::autoreleased(new FBMoveBy(frames, offset));
    }

    void startWithTarget(tessel::Node* node) override {
        const tessel::Vec2 offset = delta;
        FBMoveTo::startWithTarget(node);
        delta = offset;
    }

private:
    FBMoveBy(int frames, const tessel::Vec2& offset) : FBMoveTo(frames, {0, 0}) { delta = offset; }
};

} // namespace qor
