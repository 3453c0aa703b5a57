/*
 * Turns an action's progress into steps along a cubic curve: the start notes the property's value,
 * and each update adds only what the offset has changed by since the last one.
 */
#include "battle/bullets/BezierEasing.h"

#include "battle/bullets/PropEasingDelegate.h"
#include "tessel/scene/Node.h"

namespace qor {

BezierEasing* BezierEasing::create(int frames, int index, int prop, const tessel::actions::BezierCurve& curve) {
    return tessel::autoreleased(new BezierEasing(frames, index, prop, curve));
}

void BezierEasing::startWithTarget(tessel::Node* node) {
    FrameBasedAction::startWithTarget(node);
    delegate = dynamic_cast<PropEasingDelegate*>(node);
    if (delegate)
        origin = delegate->getPropVec(index, prop);
    lastOffset = {0, 0};
}

void BezierEasing::update(float progress) {
    if (!delegate)
        return;
    const float rest = 1 - progress;
    // The start point has no term, because its offset from itself is zero. At progress 0.5 the
    // three weights are 0.375, 0.375 and 0.125.
    const tessel::Vec2 offset = 3 * progress * rest * rest * (curve.control1 - origin) +
                                3 * progress * progress * rest * (curve.control2 - origin) +
                                progress * progress * progress * (curve.end - origin);
    delegate->setProp(index, prop, 0, delegate->getPropVec(index, prop) + offset - lastOffset);
    lastOffset = offset;
}

} // namespace qor
