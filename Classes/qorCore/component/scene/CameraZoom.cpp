/*
 * Steps a scale through the states In, Hold, Out and Idle. The caller must apply each returned
 * scale and pass it back, because Out starts from the scale it is given.
 */
#include "qorCore/component/scene/CameraZoom.h"

#include <cmath>

namespace cc {

void CameraZoom::start(float from, float to, int inFrames, int holdFrames, int outFrames) {
    targetScale = to;
    framesIn = inFrames;
    framesHeld = holdFrames;
    framesOut = outFrames;
    holds = false;
    enter(State::In, from);
}

void CameraZoom::startLeg(State leg, float from, float to, int frames) {
    start(from, to, frames, 0, frames);
    // These two lines must follow `start`, which clears `holds` and sets the state to In.
    holds = true;
    state = leg;
}

void CameraZoom::enter(State next, float scale) {
    state = next;
    startScale = scale;
    frame = 0;
}

float CameraZoom::step(float scale) {
    if (state == State::Hold && !holds && ++frame >= framesHeld) {
        enter(State::Out, scale);
        return scale;
    }
    if (state != State::In && state != State::Out) {
        return scale;
    }
    const bool goingIn = state == State::In;
    const float goal = goingIn ? targetScale : 1;
    const int frames = goingIn ? framesIn : framesOut;
    // From 1 to 2 in 4 frames this gives 1.25, 1.5, 1.75 and then exactly 2. With 0 frames the
    // goal is returned at once, without a division.
    if (++frame < frames) {
        return std::lerp(startScale, goal, static_cast<float>(frame) / static_cast<float>(frames));
    }
    enter(goingIn ? State::Hold : State::Idle, goal);
    return goal;
}

} // namespace cc
