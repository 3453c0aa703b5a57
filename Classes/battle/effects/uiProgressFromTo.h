#pragma once

#include "tessel/actions/Action.h"

/// Moves a form's progress bar from one percentage to another.
class uiProgressFromTo : public tessel::IntervalAction {
public:
    static uiProgressFromTo* create(float seconds, float from, float to);

    bool initWithDuration(float seconds, float fromPercent, float toPercent);

    uiProgressFromTo* clone() const override { return create(getDuration(), from, to); }
    uiProgressFromTo* reverse() const { return create(getDuration(), to, from); }
    /// Does nothing to a node that is no progress bar.
    void update(float progress) override;

private:
    float from = 0;
    float to = 0;
};
