/*
 * Reads the scene configuration into one Config value and answers lookups from it. initWithFile
 * takes the stream strictly in file order and fills the lists, the reverse map and the additive
 * set together. Names handed out by reference lie in that value, so the next initWithFile ends
 * their life. Image masks and resolved image paths are kept outside it and survive a new reading.
 */
#include "qorCore/component/editorData/SceneCommonDataManager.h"

#include "qorCore/component/base/GlobleConfig.h"
#include "qorCore/component/base/Lookup.h"
#include "qorCore/component/editorData/InputStream.h"

namespace cc {
namespace {

// What only the editor reads.
constexpr int HEADER_BYTES = 8;
constexpr int CLASS_SETTING_BYTES = 4;
constexpr int SCENE_NOTE_COUNT = 3;

std::string readClass(InputStream& stream) {
    stream.Skip(CLASS_SETTING_BYTES);
    return stream.ReadStringUTF8();
}

std::string readScene(InputStream& stream) {
    std::string file = stream.ReadStringUTF8();
    stream.SkipStrings(SCENE_NOTE_COUNT);
    return file;
}

} // namespace

void SceneCommonDataManager::initWithFile(const std::string& path) {
    config = {};
    InputStream stream(path);
    stream.Skip(HEADER_BYTES);
    config.animationFiles = stream.ReadList(stream.ReadJUInt16(), readClass);
    for (int index = 0; const std::string& file : config.animationFiles) {
        // When two classes show the same file, the later one wins: for the files a, b, a the name
        // a leads to 2, though class 0 shows it too.
        config.classIndices[file] = index++;
    }
    config.sceneFiles = stream.ReadList(readScene);
    for (int left = stream.ReadCount(); left > 0; --left) {
        const std::string image = stream.ReadStringUTF8();
        if (stream.ReadBool()) {
            // Stored by full path, because isImageNeedBlendAdditive looks up full paths.
            config.additiveImages.insert(GlobleConfig::getInstance().getAnimationImagePath(image));
        }
    }
    if (!stream.isIntact()) {
        config = {};
    }
}

const std::string& SceneCommonDataManager::getAniFileNameByClassID(int classIndex) const {
    return hasIndex(config.animationFiles, classIndex) ? config.animationFiles[classIndex] : NO_ANIMATION;
}

int SceneCommonDataManager::getClassIDByAniFileName(const std::string& name) const {
    return valueOr(findIn(config.classIndices, name), -1);
}

const std::string& SceneCommonDataManager::getSceneFileNameBySceneID(int sceneNumber) const {
    return orEmpty(findAt(config.sceneFiles, sceneNumber));
}

int SceneCommonDataManager::getImageMaskByName(const std::string& name) const {
    return valueOr(findIn(imageMasks, name), -1);
}

const std::string& SceneCommonDataManager::getClipAnimationTextureFullPath(const std::string& name) {
    // The path is worked out at the first request and kept. Map entries stay in place, so the
    // returned reference survives later additions.
    const auto [entry, isNew] = imagePaths.try_emplace(name);
    if (isNew) {
        entry->second = GlobleConfig::getInstance().getAnimationImagePath(name);
    }
    return entry->second;
}

} // namespace cc
