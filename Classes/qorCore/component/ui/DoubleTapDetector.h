#pragma once

namespace cc {

/// Tells the second of two quick presses, counting the ticks of its control. A third quick press starts a new pair.
class DoubleTapDetector {
public:
    void tick() { ++ticks; }

    /// True when this press comes at most `limit` ticks after the first of a pair.
    bool press(int limit) {
        if (pairBegun && ticks - firstPressTick <= limit) {
            pairBegun = false;
            return true;
        }
        pairBegun = true;
        firstPressTick = ticks;
        return false;
    }

private:
    int ticks = 0;
    int firstPressTick = 0;
    bool pairBegun = false;
};

} // namespace cc
