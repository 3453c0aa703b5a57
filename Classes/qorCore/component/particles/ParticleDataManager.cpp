/*
 * Loads two kinds of particle data: initWithFile fills the editor's groups from a binary stream,
 * while getParticleValueMapBy parses a property list at its first request and afterwards answers
 * from its map.
 */
#include "qorCore/component/particles/ParticleDataManager.h"

#include "qorCore/component/editorData/InputStream.h"
#include "tessel/files/PropertyList.h"

#include <algorithm>

namespace cc {
namespace {

constexpr int EDITOR_ENTRY_BYTES = 6;

ParticleDataManager::ParticleUnit readUnit(InputStream& stream) {
    ParticleDataManager::ParticleUnit unit;
    // The stream has the first value before the name and the other 16 after it.
    unit.values[0] = stream.ReadJInt16();
    unit.name = stream.ReadStringUTF8();
    std::generate(unit.values.begin() + 1, unit.values.end(), [&stream] { return stream.ReadJInt16(); });
    return unit;
}

} // namespace

void ParticleDataManager::initWithFile(const std::string& path) {
    InputStream stream(path);
    for (int blocks = stream.ReadCount(); blocks > 0; --blocks) {
        stream.Skip(stream.ReadCount() * EDITOR_ENTRY_BYTES);
    }
    groups = stream.ReadList([](InputStream& in) { return in.ReadList(readUnit); });
    // A damaged stream leaves no groups at all, rather than some half-read ones.
    if (!stream.isIntact()) {
        groups.clear();
    }
}

const tessel::ValueMap& ParticleDataManager::getParticleValueMapBy(const std::string& fileName) {
    const auto [entry, isNew] = propertyLists.try_emplace(fileName);
    if (isNew) {
        entry->second = tessel::readPropertyList(fileName).asMap();
    }
    return entry->second;
}

} // namespace cc
