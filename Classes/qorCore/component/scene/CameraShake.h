#pragma once

#include "tessel/base/Geometry.h"

namespace cc {

/// The two ways a camera trembles, counted in frames. Their offsets add up.
class CameraShake {
public:
    /// A new random offset within the amplitude on every third frame.
    void startRandom(int frames, int amplitude);
    /// Swings to the other side, one unit less far each time: 3, -2, 1, 0.
    void startDamped(int x, int y, int framesPerSwing);

    void step();
    tessel::Vec2 getOffset() const { return randomOffset + dampedOffset; }

private:
    static constexpr int OFF = -1;

    int framesLeft = OFF;
    int randomFrame = 0;
    int randomAmplitude = 0;
    glm::ivec2 randomOffset{0, 0};
    int swingFrames = 1;
    int dampedFrame = 0;
    glm::ivec2 dampedOffset{0, 0};
};

} // namespace cc
