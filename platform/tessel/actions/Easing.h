#pragma once

namespace tessel {

/// The curves that reshape an action's progress. The `Power` curves raise it to a given rate; the elastic ones have
/// a period of 0.3.
enum class Easing {
    BackIn,
    BackOut,
    BackInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
    CircleIn,
    CircleOut,
    CircleInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    ElasticIn,
    ElasticOut,
    ElasticInOut,
    ExponentialIn,
    ExponentialOut,
    ExponentialInOut,
    QuadraticIn,
    QuadraticOut,
    QuadraticInOut,
    QuarticIn,
    QuarticOut,
    QuarticInOut,
    QuinticIn,
    QuinticOut,
    QuinticInOut,
    SineIn,
    SineOut,
    SineInOut,
    PowerIn,
    PowerOut,
    PowerInOut,
};

/// The eased progress: exactly 0 at 0 and 1 at 1. Only the `Power` curves read `rate`.
float applyEasing(Easing easing, float progress, float rate = 2);

} // namespace tessel
