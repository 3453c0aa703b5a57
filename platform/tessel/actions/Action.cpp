/*
 * Turns ticks into progress for timed actions and into a single execution for instant ones.
 */
#include "tessel/actions/Action.h"

#include <algorithm>

namespace tessel {

void IntervalAction::startWithTarget(Node* node) {
    FiniteTimeAction::startWithTarget(node);
    elapsed = 0;
    done = false;
}

void IntervalAction::step(float seconds) {
    elapsed = std::max(0.0, elapsed + seconds);
    // The tolerance absorbs rounding in the sum of ticks. Testing done first also keeps a zero
    // duration out of the division below.
    done = elapsed >= getDuration() - tolerance();
    update(done ? 1 : static_cast<float>(elapsed / getDuration()));
}

float IntervalAction::tolerance() const {
    constexpr float ABSOLUTE = 1e-5f;
    constexpr float RELATIVE = 1e-6f;
    return ABSOLUTE + RELATIVE * getDuration();
}

void InstantAction::startWithTarget(Node* node) {
    FiniteTimeAction::startWithTarget(node);
    done = false;
}

void InstantAction::step(float) {
    update(1);
}

void InstantAction::update(float) {
    // Parent actions may call update repeatedly; the flag limits execute to once per start.
    if (!done) {
        done = true;
        execute();
    }
}

} // namespace tessel
