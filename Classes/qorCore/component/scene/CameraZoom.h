#pragma once

namespace cc {

/// A camera's zoom there and back, counted in frames: towards a scale, a rest there, and back to 1.
class CameraZoom {
public:
    enum class State { In = 0, Hold = 1, Out = 2, Idle = 3 };

    void start(float from, float to, int inFrames, int holdFrames, int outFrames);
    /// Runs one leg. `In` then rests at `to`, and `Hold` where it is, until a leg `Out` is asked for.
    void startLeg(State leg, float from, float to, int frames);

    /// The scale after one more frame, given the present one.
    float step(float scale);
    State getState() const { return state; }

private:
    void enter(State next, float scale);

    State state = State::Idle;
    bool holds = false;
    int frame = 0;
    int framesIn = 0;
    int framesHeld = 0;
    int framesOut = 0;
    float startScale = 1;
    float targetScale = 1;
};

} // namespace cc
