/*
 * Drives a progress bar linearly between two percentages over the action's duration.
 */
#include "battle/effects/uiProgressFromTo.h"

#include "qorCore/component/base/CreateSimpleT.h"
#include "qorCore/component/ui/UIProgressBar.h"

uiProgressFromTo* uiProgressFromTo::create(float seconds, float from, float to) {
    auto* action = new uiProgressFromTo;
    return cc::autoreleaseIf(action, action->initWithDuration(seconds, from, to));
}

bool uiProgressFromTo::initWithDuration(float seconds, float fromPercent, float toPercent) {
    setDuration(seconds);
    from = fromPercent;
    to = toPercent;
    return true;
}

void uiProgressFromTo::update(float progress) {
    // Going from 20 to 80, a progress of 0.5 sets 20 + 60 * 0.5 = 50. With `from` above `to` the
    // bar runs backwards.
    if (auto* bar = dynamic_cast<cc::UIProgressBar*>(target))
        bar->setPercent(from + (to - from) * progress, false);
}
