/*
 * Reads numbered effects into one shared table. Loading appends, so after a file of 5 effects the
 * first effect of the next file is number 6.
 */
#include "battle/effects/HeroParticles.h"

#include "qorCore/component/base/Lookup.h"
#include "tessel/files/PropertyList.h"

namespace qor {

bool HeroParticles::initParticlesWithFile(const char* name) {
    return initParticlesWithDictionary(tessel::readPropertyList(name).asMap());
}

bool HeroParticles::initParticlesWithDictionary(const tessel::ValueMap& dictionary) {
    for (const tessel::Value& effect : tessel::memberOf(dictionary, "particles").asVector()) {
        // An effect without files still takes a place, which keeps the later numbers right.
        std::vector<std::string>& files = particles.emplace_back();
        for (const tessel::Value& file : effect["files"].asVector())
            files.push_back(file.asString());
    }
    return true;
}

const std::vector<std::string>& HeroParticles::getParticles(int number) {
    // Widening before the subtraction prevents overflow at the lowest int.
    return cc::orEmpty(cc::findAt(particles, std::int64_t{number} - 1));
}

} // namespace qor
