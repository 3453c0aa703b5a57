#pragma once

#include "tessel/actions/Action.h"

namespace qor {

/// An action that advances one frame a tick, whatever time the tick reports. One of N frames updates N + 1 times,
/// first at progress 0. Inside a sequence it is driven by time instead, and lasts N / 60 seconds.
class FrameBasedAction : public tessel::FiniteTimeAction {
public:
    bool initWithDuration(int frames);
    void startWithTarget(tessel::Node* node) override;
    void step(float seconds) override;
    bool isDone() const override { return elapsedFrames >= totalFrames; }

protected:
    explicit FrameBasedAction(int frames) { initWithDuration(frames); }

    int elapsedFrames = 0;
    int totalFrames = 0;

private:
    bool firstTick = true;
};

} // namespace qor
