/*
 * Loads a skeleton with its atlas, then reads the optional side file that numbers its animations.
 * That file is read strictly front to back, with the sound cues before the list of actions. The
 * lookups by action number then answer from that list.
 */
#include "qorCore/component/animation/SpineAnimationData.h"

#include "qorCore/component/base/GlobleConfig.h"
#include "qorCore/component/base/Lookup.h"
#include "qorCore/component/editorData/EditorShapes.h"
#include "qorCore/component/editorData/InputStream.h"
#include "skeleton/SkeletonData.h"
#include "tessel/base/Log.h"
#include "tessel/files/FileSystem.h"

namespace cc {

std::shared_ptr<SpineAnimationData> SpineAnimationData::createWithFileName(const std::string& name) {
    const GlobleConfig& config = GlobleConfig::getInstance();
    const std::string atlas = config.getSpineAtlasDataPath(name);
    if (!tessel::FileSystem::instance().isFileExist(atlas)) {
        tessel::noteMissing("file", atlas);
        return nullptr;
    }
    auto data = std::make_shared<SpineAnimationData>();
    data->skeletonData = skeleton::SkeletonData::load(config.getSpineJsonDataPath(name), atlas);
    if (!data->skeletonData) {
        return nullptr;
    }
    // A missing side file is no failure: the skeleton is still returned, but every action then has
    // an empty name.
    if (const std::string sideFile = config.getSpineAnimationDataPath(name); InputStream::canOpen(sideFile)) {
        data->addSoundTimeLineData(sideFile);
    }
    return data;
}

void SpineAnimationData::addSoundTimeLineData(const std::string& path) {
    if (!skeletonData) {
        return;
    }
    InputStream stream(path);
    // The editor's sound cues; the skeleton's own events play the sounds.
    for (int timeLines = stream.ReadCount(); timeLines > 0; --timeLines) {
        stream.SkipStrings(1);
        // Unused values must still be read to reach the actions. Two timelines of three cues each
        // take 8 strings and 6 numbers.
        for (int cues = stream.ReadCount(); cues > 0; --cues) {
            stream.SkipStrings(1);
            stream.ReadJInt16();
        }
    }
    actions = stream.ReadList([](InputStream& in) {
        // Braces evaluate from left to right, so the name, attack box and collision box are read
        // in the order of the file.
        return Action{in.ReadStringUTF8(), readRectByCorners(in), readRectByCorners(in)};
    });
    // Damage shows only after reading, so the whole list is dropped rather than kept with wrong
    // entries.
    if (!stream.isIntact()) {
        actions.clear();
    }
}

const std::string& SpineAnimationData::getActionNameByIndex(int action) const {
    return orEmpty(findAt(actions, action)).name;
}

tessel::Rect SpineAnimationData::getAttackBox(int action, int /*sequence*/) const {
    return orEmpty(findAt(actions, action)).attackBox;
}

tessel::Rect SpineAnimationData::getCollisionBox(int action, int /*sequence*/) const {
    return orEmpty(findAt(actions, action)).collisionBox;
}

} // namespace cc
