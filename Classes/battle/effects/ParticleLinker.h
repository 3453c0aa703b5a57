#pragma once

#include "qorCore/component/base/SingletonT.h"
#include "tessel/base/Geometry.h"
#include "tessel/base/Value.h"

#include <map>
#include <string>
#include <vector>

namespace tessel {
class Node;
}

namespace qor {

/// One particle system that stays with an object.
struct ParticleInfo {
    std::string file;
    tessel::Vec2 offset{0, 0};
    int zOrder = 0;

    bool initWithDictionary(const tessel::ValueMap& dictionary);
};

/// Knows which particle systems stay attached to a plane or an enemy, such as its exhaust, and which trail behind
/// the bullets of an emitter model.
class ParticleLinker : public cc::SingletonT<ParticleLinker> {
public:
    /// A missing file gives no links.
    bool initWithFile(const char* name);
    bool initWithDictionary(const tessel::ValueMap& dictionary);

    /// Empty for an id without links.
    const std::vector<ParticleInfo>& getLinkedGroupParticles(int id) const;
    const std::vector<ParticleInfo>& getLinkedBulletParticles(int id) const;

    /// The systems become children of the owner, tagged from `tag` upward.
    void addLinkedGroupParticles(tessel::Node* owner, int id, int tag) const;
    void removeLinkedGroupParticles(tessel::Node* owner, int id, int tag) const;

private:
    using Links = std::map<int, std::vector<ParticleInfo>>;

    static void readLinks(const tessel::Value& list, Links& links);

    Links groupLinks;
    Links bulletLinks;
};

} // namespace qor
