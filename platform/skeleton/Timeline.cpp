/*
 * Evaluates the easing between two keys by solving a cubic curve for the given time.
 */
#include "skeleton/Timeline.h"

namespace skeleton {

namespace {

// Fourteen halvings narrow the curve parameter to 1/16384 of its range.
constexpr int BISECTIONS = 14;

float bezier(float first, float second, float t) {
    const float rest = 1 - t;
    return 3 * rest * t * (rest * first + t * second) + t * t * t;
}

} // namespace

float Curve::progressAt(float time) const {
    if (kind != Kind::Bezier || time <= 0)
        return kind == Kind::Linear ? time : 0;
    float low = 0;
    float high = 1;
    // Bisection relies on x rising with the parameter, which holds while both control points have
    // x from 0 to 1.
    for (int step = 0; step < BISECTIONS; ++step) {
        const float middle = (low + high) / 2;
        (bezier(first.x, second.x, middle) < time ? low : high) = middle;
    }
    return bezier(first.y, second.y, (low + high) / 2);
}

} // namespace skeleton
