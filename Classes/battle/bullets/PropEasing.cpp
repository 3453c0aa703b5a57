/*
 * Reads the start value when the action starts on a node, then writes an interpolated value for
 * each progress it is given.
 */
#include "battle/bullets/PropEasing.h"

#include "battle/bullets/BulletScriptM.h"
#include "battle/bullets/PropEasingDelegate.h"
#include "tessel/actions/Easing.h"
#include "tessel/scene/Node.h"

namespace qor {

PropEasing* PropEasing::create(int frames, int index, int prop, float goal, int kind) {
    return tessel::autoreleased(new PropEasing(frames, index, prop, goal, kind));
}

void PropEasing::startWithTarget(tessel::Node* node) {
    FrameBasedAction::startWithTarget(node);
    // On a node without numbered properties the action runs without effect.
    delegate = dynamic_cast<PropEasingDelegate*>(node);
    if (delegate)
        start = delegate->getProp(index, prop);
}

void PropEasing::update(float progress) {
    // From 10 to 30, progress 0.25 gives 15, or 12.5 with IN_OUT.
    if (kind == BulletScriptM::IN_OUT)
        progress = tessel::applyEasing(tessel::Easing::QuadraticInOut, progress);
    if (delegate)
        delegate->setProp(index, prop, start + progress * (goal - start), {0, 0});
}

} // namespace qor
