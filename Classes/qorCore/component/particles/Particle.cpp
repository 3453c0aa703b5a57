/*
 * Creates an engine particle system and fills it from the property list that ParticleDataManager
 * caches, so a second call with the same name parses no file.
 */
#include "qorCore/component/particles/Particle.h"

#include "qorCore/component/particles/ParticleDataManager.h"
#include "tessel/files/FileSystem.h"

namespace cc {

tessel::ParticleSystem* Particle::create(const std::string& fileName) {
    tessel::ParticleSystem* system = tessel::ParticleSystem::create();
    system->initWithDictionary(ParticleDataManager::getInstance().getParticleValueMapBy(fileName),
                               tessel::pathBeside(fileName, ""));
    return system;
}

} // namespace cc
