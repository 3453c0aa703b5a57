/*
 * Reads two tables of particle links, one for groups and one for bullets, and finds them by id.
 * Group links can also be attached to a node and removed again by tag. The bullet links are only
 * handed out here, for the caller to use.
 */
#include "battle/effects/ParticleLinker.h"

#include "qorCore/component/base/Lookup.h"
#include "qorCore/component/particles/Particle.h"
#include "tessel/files/PropertyList.h"
#include "tessel/particles/ParticleSystem.h"

namespace qor {

bool ParticleInfo::initWithDictionary(const tessel::ValueMap& dictionary) {
    file = tessel::memberOf(dictionary, "file").asString();
    offset = {tessel::memberOf(dictionary, "x").asInt(), tessel::memberOf(dictionary, "y").asInt()};
    zOrder = tessel::memberOf(dictionary, "zOrder").asInt();
    return true;
}

bool ParticleLinker::initWithFile(const char* name) {
    return initWithDictionary(tessel::readPropertyList(name).asMap());
}

bool ParticleLinker::initWithDictionary(const tessel::ValueMap& dictionary) {
    readLinks(tessel::memberOf(dictionary, "groups"), groupLinks);
    readLinks(tessel::memberOf(dictionary, "bullets"), bulletLinks);
    return true;
}

void ParticleLinker::readLinks(const tessel::Value& list, Links& links) {
    for (const tessel::Value& element : list.asVector()) {
        std::vector<ParticleInfo> particles;
        for (const tessel::Value& particle : element["particles"].asVector())
            particles.emplace_back().initWithDictionary(particle.asMap());
        // Assignment replaces an earlier list of the same id, so the last entry wins, while ids
        // that a later file does not name keep their links.
        links[element["id"].asInt()] = std::move(particles);
    }
}

const std::vector<ParticleInfo>& ParticleLinker::getLinkedGroupParticles(int id) const {
    return cc::orEmpty(cc::findIn(groupLinks, id));
}

const std::vector<ParticleInfo>& ParticleLinker::getLinkedBulletParticles(int id) const {
    return cc::orEmpty(cc::findIn(bulletLinks, id));
}

void ParticleLinker::addLinkedGroupParticles(tessel::Node* owner, int id, int tag) const {
    for (const ParticleInfo& link : getLinkedGroupParticles(id)) {
        tessel::ParticleSystem* system = cc::Particle::create(link.file);
        system->setPosition(link.offset);
        // Tags run on from the given one: 3 links from tag 100 take 100 to 102. Ranges on one
        // owner must not overlap, or removal by tag could take the wrong child.
        owner->addChild(system, link.zOrder, tag++);
    }
}

void ParticleLinker::removeLinkedGroupParticles(tessel::Node* owner, int id, int tag) const {
    // The count comes from the table, not from the owner, so the id and the first tag must be
    // those used for adding, and the links must not have changed since.
    for (int i = 0; i < std::ssize(getLinkedGroupParticles(id)); ++i)
        owner->removeChildByTag(tag + i);
}

} // namespace qor
