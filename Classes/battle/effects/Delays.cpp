/*
 * Builds sequences of a wait and a call, which do nothing until a node runs them.
 */
#include "battle/effects/Delays.h"

#include "battle/effects/FrameDelay.h"
#include "tessel/actions/Actions.h"

namespace qor {

tessel::FiniteTimeAction* afterFrames(int frames, std::function<void()> work) {
    // The sequence drives the wait by its duration, so 30 frames last 0.5 seconds.
    return tessel::actions::sequence({FrameDelay::create(frames), tessel::actions::call(std::move(work))});
}

tessel::FiniteTimeAction* afterSeconds(float seconds, std::function<void()> work) {
    return tessel::actions::sequence({tessel::actions::delay(seconds), tessel::actions::call(std::move(work))});
}

} // namespace qor
