#pragma once

#include "tessel/base/Value.h"

#include <string>
#include <vector>

namespace qor {

/// The numbered effects of the battle, each a list of particle files that play together.
class HeroParticles {
public:
    /// A missing file adds no effects.
    static bool initParticlesWithFile(const char* name);
    static bool initParticlesWithDictionary(const tessel::ValueMap& dictionary);
    /// Effects count from 1; one that does not exist has no files.
    static const std::vector<std::string>& getParticles(int number);

private:
    static inline std::vector<std::vector<std::string>> particles;
};

} // namespace qor
