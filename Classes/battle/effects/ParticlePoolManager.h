#pragma once

#include "battle/effects/ObjectPool.h"
#include "qorCore/component/base/SingletonT.h"

#include <functional>
#include <map>
#include <string>

namespace tessel {
class ParticleSystem;
}

namespace qor {

/// Keeps finished particle systems for reuse, by file name, and holds one reference to each.
class ParticlePoolManager : public cc::SingletonT<ParticlePoolManager> {
public:
    ParticlePoolManager();
    ~ParticlePoolManager();

    using Creator = std::function<tessel::ParticleSystem*(const std::string&)>;

    void registerCreateFunction(Creator create) { creator = std::move(create); }

    /// Null without a create function, or when it fails.
    tessel::ParticleSystem* getParticleSystem(const std::string& name);
    void recoverParticleSystem(const std::string& name, tessel::ParticleSystem* system);
    void clearData();

private:
    Creator creator;
    std::map<std::string, ObjectPool<tessel::ParticleSystem>> pools;
};

} // namespace qor
