#pragma once

#include "battle/effects/FrameBasedAction.h"
#include "tessel/actions/Actions.h"

namespace qor {

class PropEasingDelegate;

/// Moves a vector property of the script holder that it runs on along a cubic Bezier curve from its present value.
/// What others do to the property meanwhile is kept.
class BezierEasing : public FrameBasedAction {
public:
    static BezierEasing* create(int frames, int index, int prop, const tessel::actions::BezierCurve& curve);

    void startWithTarget(tessel::Node* node) override;
    void update(float progress) override;

private:
    BezierEasing(int frames, int index, int prop, const tessel::actions::BezierCurve& curve)
        : FrameBasedAction(frames), index(index), prop(static_cast<short>(prop)), curve(curve) {}

    int index;
    short prop;
    tessel::actions::BezierCurve curve;
    tessel::Vec2 origin{0, 0};
    tessel::Vec2 lastOffset{0, 0};
    PropEasingDelegate* delegate = nullptr;
};

} // namespace qor
