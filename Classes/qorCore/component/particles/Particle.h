#pragma once

#include "tessel/particles/ParticleSystem.h"

#include <string>

namespace cc {

/// Makes engine particle systems from property lists that are parsed only once.
class Particle {
public:
    /// Never null: for a file that cannot be read, a system without particles.
    static tessel::ParticleSystem* create(const std::string& fileName);
};

} // namespace cc
