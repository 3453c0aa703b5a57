/*
 * Keeps the particle records in maps by name, answers look-ups in them and passes events on to
 * callbacks chosen by a type number. initWithFile fills the maps and registers the callbacks for
 * sounds and spawned groups. An event enters through fireEvent, which finds the callback, the
 * position and the root node; a spawn event then comes back to createParticleGroupByName for its
 * group. Emitter nodes form a tree below group and layer, and findEmitterList walks it for both
 * look-up and deletion.
 */
#include "qorCore/component/particles/ExtendParticleDataManager.h"

#include "qorCore/component/base/Lookup.h"
#include "qorCore/component/editorData/InputStream.h"
#include "qorCore/component/particles/ParticleGroup.h"
#include "qorCore/component/particles/ParticleSystemExtend.h"
#include "qorCore/component/sound/SoundManager.h"
#include "qorCore/component/tools/Tools.h"
#include "tessel/base/Log.h"

#include <climits>

namespace cc {

namespace {

void playSoundEvent(int, const std::string& name, int, float, const std::string&, tessel::Node*, tessel::Node*, float,
                    float) {
    SoundManager::getInstance().playSound(name);
}

void spawnGroupEvent(int type, const std::string& name, int, float, const std::string&, tessel::Node*,
                     tessel::Node* root, float x, float y) {
    // The new group becomes a sibling of the root, so a root that has no parent leaves nowhere to
    // put it.
    if (!root || !root->getParent())
        return;
    if (ParticleGroup* group = ExtendParticleDataManager::getInstance().createParticleGroupByName(name)) {
        group->setPosition(x, y);
        // The group goes above the root by the type number, which is 1 here: a root at order 5
        // gives 6. Taking the minimum first keeps the sum from overflowing, so a root at INT_MAX
        // gives INT_MAX.
        const int above = std::min(root->getLocalZOrder(), INT_MAX - type) + type;
        root->getParent()->addChild(group, above, ParticleGroup::SPAWNED_TAG);
    }
}

const ParticleGroupEditorData* findGroup(const ExtendParticleFile& file, const std::string& name) {
    const auto* group = findIn(file.groups, name);
    // An empty name gives null without a note, unlike a name that no group has.
    if (!group && !name.empty())
        tessel::noteMissing("particle group", name);
    return group;
}

} // namespace

void ExtendParticleDataManager::initWithFile(const std::string& path) {
    InputStream stream{path};
    ExtendParticleFile added;
    added.read(stream);
    // Reading goes into a separate object, so that a damaged file leaves the records already held
    // as they were.
    if (stream.checkIntact())
        file.merge(added);
    // This happens even if the file could not be read. A callback registered earlier for the same
    // type stays in place, since the first one wins.
    registGlobleParticleEventCallBack(SOUND_EVENT, playSoundEvent);
    registGlobleParticleEventCallBack(SPAWN_GROUP_EVENT, spawnGroupEvent);
    previewMode = false;
    ParticleSystemExtend::ParticleDebugShowOpacity = 0;
}

ParticleGroup* ExtendParticleDataManager::createParticleGroupByName(const std::string& name) const {
    const auto* record = findGroup(file, name);
    return record ? record->createParticleGroup() : nullptr;
}

ParticleGroup* ExtendParticleDataManager::createParticleGroupByName(const std::string& name,
                                                                    tessel::Vec2 position) const {
    const auto* record = findGroup(file, name);
    return record ? record->createParticleGroup(position) : nullptr;
}

// The caller shares ownership, so the settings outlive their removal by
// DeleteExtendParticleDataByPath. The look-ups that return plain pointers point into the maps and
// are good only until that entry is erased.
std::shared_ptr<const ExtendParticleData>
ExtendParticleDataManager::getParticleDataByNamePath(const std::string& namePath) const {
    return valueOr(findIn(file.emitters, namePath), nullptr);
}

// Stops one name short of the end, because erasing needs the list and not the node. For group,
// layer, a, b it returns the children of a; for group, layer, a it returns the layer's own list.
// Fewer than three names give null, which also keeps callers from using back() on an empty span.
ExtendParticleDataManager::EmitterNodes* ExtendParticleDataManager::findEmitterList(NameParts names) {
    auto* group = names.size() > 2 ? findIn(file.groups, names[0]) : nullptr;
    auto* layer = group ? findIn(group->layers, names[1]) : nullptr;
    EmitterNodes* list = layer ? &layer->emitters : nullptr;
    for (std::size_t i = 2; list && i + 1 < names.size(); ++i) {
        auto* emitter = findIn(*list, names[i]);
        list = emitter ? &emitter->children : nullptr;
    }
    return list;
}

const ParticleEmitterEditorData* ExtendParticleDataManager::getParticleEmitterEditorData(NameParts names) {
    const EmitterNodes* list = findEmitterList(names);
    return list ? findIn(*list, names.back()) : nullptr;
}

const PackedInfo* ExtendParticleDataManager::getPackedData(const std::string& name) const {
    return findIn(file.atlases, name);
}

const ParticleClipTextureData* ExtendParticleDataManager::getParticleClipTextureData(const std::string& name) const {
    return findIn(file.clips, name);
}

const ParticleDynamicTextrueData*
ExtendParticleDataManager::getParticleDynamicTextrueData(const std::string& name) const {
    return findIn(file.dynamicTextures, name);
}

const ParticleCustomCreateZoneData*
ExtendParticleDataManager::getRandomCustomParticleCreateZoneData(const std::string& name) const {
    return findIn(file.zones, name);
}

const PathData& ExtendParticleDataManager::getPathData(const std::string& name) const {
    return orEmpty(findIn(file.paths, name));
}

void ExtendParticleDataManager::registGlobleParticleEventCallBack(int type, EventCallBack callback) {
    eventCallBacks.emplace(type, std::move(callback));
}

ExtendParticleDataManager::EventCallBack ExtendParticleDataManager::getGlobleParticleEventCallBack(int type) const {
    return valueOr(findIn(eventCallBacks, type), nullptr);
}

void ExtendParticleDataManager::fireEvent(const EventData& event, tessel::Node* source, tessel::Vec2 point) const {
    // The type is a float, and INT_MAX has no exact float, so the limit is applied in double to
    // keep the cast within the range of an int.
    const int type = static_cast<int>(std::min<double>(event.type, INT_MAX));
    const EventCallBack& callback = orEmpty(findIn(eventCallBacks, type));
    if (!callback)
        return;
    // A source that is no ParticleNode, or is null, keeps the given point and passes a null root,
    // at which spawnGroupEvent does nothing.
    const auto* node = dynamic_cast<ParticleNode*>(source);
    if (node)
        point = node->eventPosition(type, point);
    callback(type, event.name, event.value, event.floatValue, event.text, source, node ? node->getRoot() : nullptr,
             point.x, point.y);
}

// One name erases a group, two a layer, and more an emitter node together with its children. The
// settings in file.emitters are stored apart and stay.
void ExtendParticleDataManager::DeleteParticleEditorDataByPath(const std::string& path) {
    const auto names = Tools::split(path, NAME_PATH_SEPARATOR);
    if (names.size() == 1)
        file.groups.erase(names[0]);
    else if (auto* group = findIn(file.groups, names[0]); group && names.size() == 2)
        group->layers.erase(names[1]);
    else if (EmitterNodes* list = findEmitterList(names))
        list->erase(names.back());
}

void ExtendParticleDataManager::initTestData() {
    using Data = ExtendParticleData;
    constexpr std::pair<Data::TimeLineType, float> STEADY_VALUES[]{
        {Data::EmissionCount, 20}, {Data::Life, 1},    {Data::Angle, 90},
        {Data::AngleVariance, 20}, {Data::Speed, 100}, {Data::SpeedPercent, 100},
        {Data::StartSize, 32},     {Data::EndSize, 8}, {Data::SizePercent, 100}};
    Data data{.name = "test1", .namePath = "test1"};
    // Two equal points make getTimeLineValue return the same value at every time.
    for (const auto& [type, value] : STEADY_VALUES)
        data.timeLines[type].points = {{0, value}, {100, value}};
    file.emitters.emplace(data.namePath, std::make_shared<const Data>(data));
}

} // namespace cc
