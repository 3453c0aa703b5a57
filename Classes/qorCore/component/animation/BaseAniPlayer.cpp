/*
 * Decides by the files on disk whether a name is played as a clip or as a skeleton, and builds the
 * matching player. The create overloads form a chain: an id is unpacked, its class index becomes a
 * file name, and the name's kind picks the factory. The kind is remembered per name for the whole
 * run. The rest is state that both kinds of player share.
 */
#include "qorCore/component/animation/BaseAniPlayer.h"

#include "qorCore/component/animation/ClipAniPlayer.h"
#include "qorCore/component/animation/SpineAniPlayer.h"
#include "qorCore/component/base/GlobleConfig.h"
#include "qorCore/component/editorData/SceneCommonDataManager.h"
#include "tessel/base/Log.h"
#include "tessel/files/FileSystem.h"

namespace cc {
namespace {

// The clip file is looked for first, so it wins when a name has both. An empty name or
// NO_ANIMATION is a normal way to have no animation and is not reported.
AniPlayerType findTypeByFiles(const std::string& name) {
    const GlobleConfig& config = GlobleConfig::getInstance();
    const tessel::FileSystem& files = tessel::FileSystem::instance();
    if (files.isFileExist(config.getAnimationDataPath(name))) {
        return AniPlayerType::Clip;
    }
    if (files.isFileExist(config.getSpineAnimationDataPath(name))) {
        return AniPlayerType::Skeleton;
    }
    if (!name.empty() && name != SceneCommonDataManager::NO_ANIMATION) {
        tessel::noteMissing("animation", name);
    }
    return AniPlayerType::None;
}

/// Remembered, because a battle makes players for the same few names all the time.
AniPlayerType typeOf(const std::string& name) {
    static std::map<std::string, AniPlayerType> known;
    // One look-up both finds and inserts. None is remembered as well, so a missing name is
    // reported once, and a file added later goes unnoticed.
    const auto [entry, isNew] = known.try_emplace(name);
    if (isNew) {
        entry->second = findTypeByFiles(name);
    }
    return entry->second;
}

const std::string& fileOfClass(int classId) {
    return SceneCommonDataManager::getInstance().getAniFileNameByClassID(classId);
}

} // namespace

BaseAniPlayer::BaseAniPlayer() {
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
}

AniPlayerType BaseAniPlayer::getPlayerType(const AnimationID& id) {
    return typeOf(fileOfClass(id.fileID));
}

BaseAniPlayer* BaseAniPlayer::create(const AnimationID& id) {
    return create(id.fileID, id.actionID, id.sequenceID, id.selfUpdate, id.playState, id.playType);
}

BaseAniPlayer* BaseAniPlayer::create(int classId, int action, int sequence, bool selfUpdate, AniPlayState state,
                                     AniPlayType type) {
    return create(fileOfClass(classId), action, sequence, selfUpdate, state, type);
}

BaseAniPlayer* BaseAniPlayer::create(const std::string& name, int action, int sequence, bool selfUpdate,
                                     AniPlayState state, AniPlayType type) {
    switch (typeOf(name)) {
    case AniPlayerType::Clip: return ClipAniPlayer::create(name, action, sequence, selfUpdate, state, type);
    case AniPlayerType::Skeleton: return SpineAniPlayer::create(name, action, sequence, selfUpdate, state, type);
    case AniPlayerType::None: break;
    }
    return nullptr;
}

// The flag starts as true but schedules nothing by itself; this call does.
void BaseAniPlayer::setSelfUpdate(bool value) {
    selfUpdate = value;
    if (selfUpdate) {
        scheduleUpdate();
    } else {
        unscheduleUpdate();
    }
}

void BaseAniPlayer::setFlippedX(bool value) {
    // Only ever raises the flag, so a redraw already due for another reason is kept when the flip
    // does not change.
    needsRedraw = needsRedraw || flipped != value;
    flipped = value;
}

// Adds to the suits already set: clearSuitChangeData is not called first, and images outside the
// map are not touched.
void BaseAniPlayer::setSuitChangeMap(const std::map<int, int>& suitByImage) {
    for (const auto& [image, suit] : suitByImage) {
        setSuitChange(image, suit);
    }
}

} // namespace cc
