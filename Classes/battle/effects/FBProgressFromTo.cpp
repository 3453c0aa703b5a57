/*
 * Blends linearly between two percentages, which may also fall: from 80 to 20, half way shows 50.
 */
#include "battle/effects/FBProgressFromTo.h"

#include "tessel/widgets/ProgressTimer.h"

namespace qor {

FBProgressFromTo* FBProgressFromTo::create(int frames, float from, float to, tessel::InstantAction* callback) {
    return tessel::autoreleased(new FBProgressFromTo(frames, from, to, callback));
}

void FBProgressFromTo::update(float progress) {
    if (auto* timer = dynamic_cast<tessel::ProgressTimer*>(target))
        timer->setPercentage(from + (to - from) * progress);
    // Stepping counts the frame before it updates, so this already holds in the last update, after
    // the final percentage is set.
    if (isDone() && callback)
        callback->execute();
}

} // namespace qor
