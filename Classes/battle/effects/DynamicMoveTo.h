#pragma once

#include "battle/effects/FrameBasedAction.h"
#include "tessel/base/Geometry.h"

namespace qor {

/// Moves its node toward a point by one N-th of the way at every update, so it ends one step beyond the point.
class DynamicMoveTo : public FrameBasedAction {
public:
    static DynamicMoveTo* create(int frames, const tessel::Vec2& destination);

    void startWithTarget(tessel::Node* node) override;
    void update(float progress) override;

private:
    DynamicMoveTo(int frames, const tessel::Vec2& destination) : FrameBasedAction(frames), destination(destination) {}

    tessel::Vec2 destination;
    tessel::Vec2 stride{0, 0};
};

} // namespace qor
