#pragma once

#include "battle/effects/FrameBasedAction.h"

namespace qor {

class PropEasingDelegate;

/// Eases one numbered property of the script holder that it runs on, from its present value to a goal.
class PropEasing : public FrameBasedAction {
public:
    /// `index` is the script group's number and `kind` a `BulletScriptM::Easing`.
    static PropEasing* create(int frames, int index, int prop, float goal, int kind);

    void startWithTarget(tessel::Node* node) override;
    void update(float progress) override;

private:
    PropEasing(int frames, int index, int prop, float goal, int kind)
        : FrameBasedAction(frames), index(index), prop(static_cast<short>(prop)), goal(goal), kind(kind) {}

    int index;
    short prop;
    float start = 0;
    float goal;
    int kind;
    PropEasingDelegate* delegate = nullptr;
};

} // namespace qor
