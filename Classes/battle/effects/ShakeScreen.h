#pragma once

#include "battle/effects/FrameBasedAction.h"

#include <array>

namespace qor {

/// Swings its node sideways around x = 0, where it also leaves it.
class ShakeScreen : public FrameBasedAction {
public:
    static constexpr std::array positionXs{0, 1, 0, -1};

    /// Each of the four positions is held for `period` frames.
    static ShakeScreen* create(int frames, int period, int amplitude);

    void update(float progress) override;
    void stop() override;

private:
    ShakeScreen(int frames, int period, int amplitude);

    int period;
    int amplitude;
};

} // namespace qor
