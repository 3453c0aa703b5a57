#pragma once

#include "battle/effects/FrameBasedAction.h"
#include "tessel/base/Geometry.h"

namespace qor {

/// Moves its node in a straight line and arrives exactly.
class FBMoveTo : public FrameBasedAction {
public:
    static FBMoveTo* create(int frames, const tessel::Vec2& destination);

    void startWithTarget(tessel::Node* node) override;
    void update(float progress) override;

protected:
    FBMoveTo(int frames, const tessel::Vec2& destination) : FrameBasedAction(frames), destination(destination) {}

    tessel::Vec2 delta{0, 0};

private:
    tessel::Vec2 destination;
    tessel::Vec2 start{0, 0};
};

} // namespace qor
