#pragma once

#include "tessel/base/Geometry.h"
#include "tessel/base/Value.h"

#include <optional>

namespace tessel {

/// What a particle property list says about its emitter. Times are seconds, angles degrees, colours 0 to 1.
struct ParticleSettings {
    /// A value that each particle draws anew, from `base - variance` to `base + variance`.
    template <class T>
    struct Spread {
        T base{};
        T variance{};
    };

    /// Particles either fly under gravity or circle the emitter.
    enum class Mode { Gravity = 0, Radius = 1 };

    static constexpr int MOST_PARTICLES = 10'000;
    /// No particle lives shorter.
    static constexpr float SHORTEST_LIFE = 1e-3f;
    /// As an end size or end radius: stay as at the start. As a duration: never stop.
    static constexpr float UNCHANGING = -1;

    /// Nothing unless it has from 1 to `MOST_PARTICLES` particles and a known mode.
    static std::optional<ParticleSettings> read(const ValueMap& dictionary);

    int maxParticles = 0;
    /// Particles a second; unless the file gives one, the rate that just keeps the system full.
    float emissionRate = 0;
    float duration = 0;
    Mode mode = Mode::Gravity;
    Spread<Vec2> source;
    Spread<float> life, angle, startSize, endSize, startSpin, endSpin;
    Spread<Vec4> startColor, endColor;

    Vec2 gravity{};
    Spread<float> speed, radialAcceleration, tangentialAcceleration;
    bool facesDirection = false;

    Spread<float> startRadius, endRadius, turnRate;
};

} // namespace tessel
