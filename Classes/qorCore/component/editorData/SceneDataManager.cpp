/*
 * Parses scene files and serves the loaded one by index. readSceneFile builds a separate value and
 * touches no member, so initWithSceneFile replaces the scene in one step and loadSceneObjectInfo
 * can look into another scene without disturbing the loaded one. Scene numbers become file names
 * through SceneCommonDataManager, whose configuration must be read first.
 */
#include "qorCore/component/editorData/SceneDataManager.h"

#include "qorCore/component/base/GlobleConfig.h"
#include "qorCore/component/base/Lookup.h"
#include "qorCore/component/editorData/InputStream.h"
#include "qorCore/component/editorData/SceneCommonDataManager.h"

namespace cc {
namespace {

/// The header and each object carry this many texts for the editor.
constexpr int NOTE_COUNT = 3;
constexpr int SUMMARY_KEY = 13;

} // namespace

SceneDataManager::SceneFile SceneDataManager::readSceneFile(const std::string& name) {
    InputStream stream(GlobleConfig::getInstance().getSceneDataPath(name));
    stream.ReadStringUTF8();
    stream.ReadJInt32();
    stream.SkipStrings(NOTE_COUNT);

    SceneFile file;
    file.classes = stream.ReadList([](InputStream& in) {
        // Braces evaluate from left to right, so these reads must stand in the order of the fields
        // in the file.
        return ObjectClass{in.ReadJInt16(), in.ReadInt8(), in.ReadInt8(), in.ReadStringUTF8()};
    });
    file.objects = stream.ReadList(stream.ReadJUInt16(), [](InputStream& in) {
        in.SkipStrings(NOTE_COUNT);
        in.ReadJInt16();
        return PlacedObject{in.ReadArray1Int16(), in.ReadInt8()};
    });
    stream.ReadJInt16();
    if (!stream.isIntact()) {
        return {};
    }
    return file;
}

void SceneDataManager::initWithSceneID(int sceneNumber) {
    sceneID = sceneNumber;
    initWithSceneFile(SceneCommonDataManager::getInstance().getSceneFileNameBySceneID(sceneNumber));
}

void SceneDataManager::initWithSceneFile(const std::string& name) {
    scene = readSceneFile(name);
}

int SceneDataManager::getObjectClassAIID(int index) const {
    return orEmpty(findAt(scene.classes, index)).aiID;
}

int SceneDataManager::getObjectClassAIType(int index) const {
    return orEmpty(findAt(scene.classes, index)).aiType;
}

int SceneDataManager::getObjectClassFlag(int index) const {
    return orEmpty(findAt(scene.classes, index)).flag;
}

const std::string& SceneDataManager::getObjectClassName(int index) const {
    return orEmpty(findAt(scene.classes, index)).name;
}

int SceneDataManager::getObjectDataTypeByActorID(int object) const {
    return orEmpty(findAt(scene.objects, object)).dataType;
}

int SceneDataManager::getObjectBaseInfo(int object, int key) const {
    return getObjectExInfo(object, key, 0);
}

int SceneDataManager::getObjectExInfo(int object, int firstKey, int offset) const {
    // The sum is made in 64 bits because two large int values could overflow. First key 10 with
    // offset 2 reads value 12; a missing object counts as one with an empty list and gives 0.
    return valueOr(findAt(orEmpty(findAt(scene.objects, object)).baseInfo, std::int64_t{firstKey} + offset), 0);
}

void SceneDataManager::setObjectBaseInfo(int object, int key, int value) {
    PlacedObject* placed = findAt(scene.objects, object);
    if (placed && hasIndex(placed->baseInfo, key)) {
        // Keeps the low 16 bits, so 40000 reads back as -25536. The list is never extended, and
        // loading a scene discards the change.
        placed->baseInfo[key] = static_cast<std::int16_t>(value);
    }
}

std::vector<std::uint32_t> SceneDataManager::loadSceneObjectInfo(int sceneNumber) const {
    const SceneFile file = readSceneFile(SceneCommonDataManager::getInstance().getSceneFileNameBySceneID(sceneNumber));
    std::vector<std::uint32_t> summaries;
    for (const PlacedObject& object : file.objects) {
        // An object without value 13 gets 65535 in the high half. The unsigned casts keep the sign
        // of a negative number out of the other bits. Value 5 with data type 2 gives 5 * 65536 + 2
        // = 327682.
        const std::uint32_t high = static_cast<std::uint16_t>(valueOr(findAt(object.baseInfo, SUMMARY_KEY), -1));
        summaries.push_back(high << 16 | static_cast<std::uint8_t>(object.dataType));
    }
    return summaries;
}

} // namespace cc
