#pragma once

#include "qorCore/component/base/SingletonT.h"
#include "tessel/base/Value.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace cc {

/// Keeps the editor's particle sets, and each particle property list once it has been parsed.
class ParticleDataManager : public SingletonT<ParticleDataManager> {
public:
    struct ParticleUnit {
        std::string name;
        std::array<std::int16_t, 17> values{};
    };

    void initWithFile(const std::string& path);
    const std::vector<std::vector<ParticleUnit>>& getGroups() const { return groups; }

    /// Empty for a missing file. Either way the file is read only once.
    const tessel::ValueMap& getParticleValueMapBy(const std::string& fileName);

private:
    std::vector<std::vector<ParticleUnit>> groups;
    std::map<std::string, tessel::ValueMap> propertyLists;
};

} // namespace cc
