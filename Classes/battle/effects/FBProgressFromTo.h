#pragma once

#include "battle/effects/FrameBasedAction.h"
#include "tessel/base/Ref.h"

namespace qor {

/// Runs a progress timer from one percentage to another and then calls back.
class FBProgressFromTo : public FrameBasedAction {
public:
    /// The callback may be null.
    static FBProgressFromTo* create(int frames, float from, float to, tessel::InstantAction* callback);

    void update(float progress) override;

private:
    FBProgressFromTo(int frames, float from, float to, tessel::InstantAction* callback)
        : FrameBasedAction(frames), from(from), to(to), callback(callback) {}

    float from;
    float to;
    tessel::Ref<tessel::InstantAction> callback;
};

} // namespace qor
