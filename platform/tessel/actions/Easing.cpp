#include "tessel/actions/Easing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace tessel {
namespace {

constexpr float PI = std::numbers::pi_v<float>;
/// Makes the back curve swing out by a tenth.
constexpr float BACK_SWING = 1.70158f;
/// Keeps that tenth when the curve is squeezed into half the range.
constexpr float BACK_SWING_IN_OUT = BACK_SWING * 1.525f;
constexpr float ELASTIC_PERIOD = 0.3f;

float backIn(float t, float swing) {
    return t * t * ((swing + 1) * t - swing);
}

/// A dropped ball: a fall and three ever lower hops, each a parabola around its peak.
float bounceOut(float t) {
    struct Arc {
        float end, peak, height;
    };
    constexpr float LENGTH = 2.75f;
    constexpr std::array ARCS{Arc{1, 0, 0}, Arc{2, 1.5f, 0.75f}, Arc{2.5f, 2.25f, 0.9375f},
                              Arc{LENGTH, 2.625f, 0.984375f}};
    const float x = t * LENGTH;
    const Arc& arc = *std::find_if(ARCS.begin(), ARCS.end() - 1, [x](const Arc& each) { return x < each.end; });
    return arc.height + (x - arc.peak) * (x - arc.peak);
}

/// The "in" form of a family, named by its `In` member. The other two forms are mirrored from it.
float easeIn(Easing family, float t, float rate, bool halved) {
    switch (family) {
    case Easing::BackIn: return backIn(t, halved ? BACK_SWING_IN_OUT : BACK_SWING);
    case Easing::BounceIn: return 1 - bounceOut(1 - t);
    case Easing::CircleIn: return 1 - std::sqrt(std::max(0.f, 1 - t * t));
    case Easing::CubicIn: return t * t * t;
    case Easing::ElasticIn: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * PI / ELASTIC_PERIOD);
    case Easing::ExponentialIn: return std::exp2(10 * (t - 1));
    case Easing::QuadraticIn: return t * t;
    case Easing::QuarticIn: return t * t * t * t;
    case Easing::QuinticIn: return t * t * t * t * t;
    case Easing::SineIn: return 1 - std::cos(t * PI / 2);
    default: return std::pow(std::max(t, 0.f), rate);
    }
}

} // namespace

float applyEasing(Easing easing, float progress, float rate) {
    if (progress == 0 || progress == 1)
        return progress;
    enum Form { In, Out, InOut, Count };
    const int form = static_cast<int>(easing) % Count;
    const auto family = static_cast<Easing>(static_cast<int>(easing) - form);
    if (form == In)
        return easeIn(family, progress, rate, false);
    if (form == Out)
        return 1 - easeIn(family, 1 - progress, rate, false);
    if (progress < 0.5f)
        return easeIn(family, 2 * progress, rate, true) / 2;
    return 1 - easeIn(family, 2 - 2 * progress, rate, true) / 2;
}

} // namespace tessel
