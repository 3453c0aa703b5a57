/*
 * Turns a parsed property list into emitter settings. Small lambdas append suffixes to a base key,
 * so that one call reads a value with its variance, a point or a colour. The count and the mode
 * are checked before anything else is read; most other numbers are taken as they stand, which
 * leaves clamping to the code that rolls them.
 */
#include "tessel/particles/ParticleSettings.h"

#include <algorithm>
#include <string>

namespace tessel {

std::optional<ParticleSettings> ParticleSettings::read(const ValueMap& dictionary) {
    const auto number = [&](const std::string& key) { return memberOf(dictionary, key).asFloat(); };
    // "speed" reads "speed" and "speedVariance". The two accelerations shorten their variance
    // keys, so they are spelled out below.
    const auto spread = [&](const std::string& key) { return Spread<float>{number(key), number(key + "Variance")}; };
    const auto point = [&](const std::string& key) { return Vec2(number(key + "x"), number(key + "y")); };
    const auto color = [&](const std::string& key) {
        return Vec4(number(key + "Red"), number(key + "Green"), number(key + "Blue"), number(key + "Alpha"));
    };

    const int count = memberOf(dictionary, "maxParticles").asInt();
    const auto mode = static_cast<Mode>(memberOf(dictionary, "emitterType").asInt());
    // The cast accepts any integer, so the mode must be compared with both known values.
    if (count < 1 || count > MOST_PARTICLES || (mode != Mode::Gravity && mode != Mode::Radius))
        return std::nullopt;
    // 500 particles that live 2 seconds need 250 a second. The floor keeps a lifespan of 0 from
    // dividing by zero.
    const float fillingRate = static_cast<float>(count) / std::max(number("particleLifespan"), SHORTEST_LIFE);
    return ParticleSettings{
        .maxParticles = count,
        .emissionRate = number("emissionRate") > 0 ? number("emissionRate") : fillingRate,
        .duration = number("duration"),
        .mode = mode,
        .source = {point("sourcePosition"), point("sourcePositionVariance")},
        .life = spread("particleLifespan"),
        .angle = spread("angle"),
        .startSize = spread("startParticleSize"),
        .endSize = spread("finishParticleSize"),
        .startSpin = spread("rotationStart"),
        .endSpin = spread("rotationEnd"),
        .startColor = {color("startColor"), color("startColorVariance")},
        .endColor = {color("finishColor"), color("finishColorVariance")},
        .gravity = point("gravity"),
        .speed = spread("speed"),
        .radialAcceleration = {number("radialAcceleration"), number("radialAccelVariance")},
        .tangentialAcceleration = {number("tangentialAcceleration"), number("tangentialAccelVariance")},
        .facesDirection = memberOf(dictionary, "rotationIsDir").asBool(),
        .startRadius = spread("maxRadius"),
        .endRadius = spread("minRadius"),
        .turnRate = spread("rotatePerSecond"),
    };
}

} // namespace tessel
