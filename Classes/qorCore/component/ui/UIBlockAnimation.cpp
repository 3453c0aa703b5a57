/*
 * Reads the file, action and sequence of an animation from a layout block and makes an animation
 * id or a player from them. A negative file stands for no animation and gives an empty id or a
 * null player, before any file name is looked up.
 */
#include "qorCore/component/ui/UIBlockAnimation.h"

#include "qorCore/component/animation/AniPlayer.h"
#include "qorCore/component/editorData/SceneCommonDataManager.h"
#include "qorCore/component/ui/UIManager.h"

#include <algorithm>

namespace cc {

UIBlockAnimation UIBlockAnimation::read(const std::string& form, const std::string& element,
                                        UILayoutData::FormDataType file) {
    const auto value = [&](int offset) {
        // Relies on the enum listing the action directly after the file and the sequence after
        // that.
        const auto type = static_cast<UILayoutData::FormDataType>(static_cast<int>(file) + offset);
        return UIManager::getInstance().getBlockDataByType(form, element, type);
    };
    return {value(0), value(1), value(2)};
}

const std::string& UIBlockAnimation::getFileName() const {
    return UIManager::getInstance().getAniFileNameByUIAniID(file);
}

AnimationID UIBlockAnimation::toAnimationID(AniPlayState state) const {
    if (file < 0) {
        return {};
    }
    return {.fileID = SceneCommonDataManager::getInstance().getClassIDByAniFileName(getFileName()),
            .actionID = action,
            .playState = state};
}

AniPlayer* UIBlockAnimation::createPlayer(AniPlayState state) const {
    if (file < 0) {
        return nullptr;
    }
    // A sequence left out as -1 starts at 0, while 3 stays 3.
    return AniPlayer::create(getFileName(), action, std::max(sequence, 0), true, state, AniPlayType::Forward);
}

AniPlayer* UIBlockAnimation::createPlayerHeldOnSequence() const {
    // Tests the sequence before createPlayer raises it to 0: both 0 and -1 start at 0, but 0 is
    // held and -1 loops.
    return createPlayer(sequence >= 0 ? AniPlayState::Held : AniPlayState::Loop);
}

AniPlayer* UIBlockAnimation::createPlayerLoopingFromSequence() const {
    return createPlayer(sequence >= 0 ? AniPlayState::Loop : AniPlayState::Held);
}

} // namespace cc
