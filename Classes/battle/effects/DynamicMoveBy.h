#pragma once

#include "battle/effects/FrameBasedAction.h"
#include "tessel/base/Geometry.h"

namespace qor {

/// Moves its node by the same step at every update, so other moves add to it.
class DynamicMoveBy : public FrameBasedAction {
public:
    static constexpr int FOREVER = -1;

    static DynamicMoveBy* create(int frames, const tessel::Vec2& delta);

    bool initWithSpeed(int frames, const tessel::Vec2& value);
    void step(float seconds) override;
    void update(float progress) override;
    bool isDone() const override;

private:
    DynamicMoveBy() : FrameBasedAction(0) {}

    tessel::Vec2 delta{0, 0};
};

} // namespace qor
