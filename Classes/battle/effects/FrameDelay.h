#pragma once

#include "battle/effects/FrameBasedAction.h"

namespace qor {

/// Only lasts a number of frames.
class FrameDelay : public FrameBasedAction {
public:
    static FrameDelay* create(int frames) { return tessel::autoreleased(new FrameDelay(frames)); }

private:
    using FrameBasedAction::FrameBasedAction;
};

} // namespace qor
