/*
 * Playback here is a counter of ticks over the sequences of one action. A change of action,
 * sequence, state or type alters fields and marks the frame for redrawing; the next tick shows the
 * marked frame and then counts time, which may pick and mark the next sequence. Ticks come from
 * visit while the player updates itself and from update otherwise, so the two never both drive it.
 * Questions about frames and boxes are passed on to the shared AnimationData.
 */
#include "qorCore/component/animation/ClipAniPlayer.h"

#include "qorCore/component/base/CallIfSet.h"
#include "qorCore/component/editorData/EditorDataManager.h"
#include "qorCore/component/editorData/SceneCommonDataManager.h"
#include "qorCore/component/tools/Tools.h"
#include "tessel/scene/Camera.h"

#include <algorithm>

namespace cc {

ClipAniPlayer* ClipAniPlayer::create(const AnimationID& id) {
    return create(EditorDataManager::getInstance().getAnimationDataBy(id.fileID), id);
}

ClipAniPlayer* ClipAniPlayer::create(int classId, int action, int sequence, bool selfUpdate, AniPlayState state,
                                     AniPlayType type) {
    return create({classId, action, sequence, selfUpdate, state, type});
}

ClipAniPlayer* ClipAniPlayer::create(const std::string& name, int action, int sequence, bool selfUpdate,
                                     AniPlayState state, AniPlayType type) {
    const int classId = SceneCommonDataManager::getInstance().getClassIDByAniFileName(name);
    return create(EditorDataManager::getInstance().getAnimationDataBy(name),
                  {classId, action, sequence, selfUpdate, state, type});
}

ClipAniPlayer* ClipAniPlayer::create(std::shared_ptr<AnimationData> data, const AnimationID& id) {
    if (!data) {
        return nullptr;
    }
    auto* player = tessel::autoreleased(new ClipAniPlayer(std::move(data)));
    player->play(id);
    player->initAllPlayerAniChildren();
    player->setSelfUpdate(id.selfUpdate);
    return player;
}

ClipAniPlayer* ClipAniPlayer::clone(bool) const {
    ClipAniPlayer* copy = create(data, {fileID, actionID, sequenceID, selfUpdate, playState, playType});
    copy->setFlippedX(flipped);
    // create leaves the copy at the first sequence, or the last when playing backward, so the
    // present one has to be set again. Its ticks start from 0.
    copy->setSequenceID(sequenceID);
    copy->setRotation(getRotation());
    copy->setScale(getScaleX(), getScaleY());
    copy->setSuitChangeMap(suits);
    return copy;
}

void ClipAniPlayer::resetAnimation(const AnimationID& id) {
    const std::shared_ptr<AnimationData> wanted = EditorDataManager::getInstance().getAnimationDataBy(id.fileID);
    if (!wanted) {
        return;
    }
    // Each reset takes a number, and a posted change runs only while its number is the latest.
    // Reset to another clip (1) and then back to the present one (2): the second plays at once,
    // and the first later finds 1 against 2 and does nothing. An unreadable clip takes no number,
    // so it leaves a waiting change in force.
    const int thisReset = ++resetCount;
    if (wanted == data) {
        play(id);
        return;
    }
    Tools::pushFunctionToTesselThread(watcher.guard([this, wanted, id, thisReset] {
        if (thisReset == resetCount) {
            // The data goes in first: play counts the new clip's sequences to find a backward
            // start, and the sprite pool is sized from it.
            data = wanted;
            play(id);
            initAllPlayerAniChildren();
        }
    }));
}

void ClipAniPlayer::play(const AnimationID& id) {
    fileID = id.fileID;
    actionID = id.actionID;
    playState = id.playState;
    playType = id.playType;
    replay(true);
}

// Without a restart the sequence and its elapsed ticks stay as they are. Clearing the end mark
// lets a finished action report its end once more.
void ClipAniPlayer::replay(bool restart) {
    if (restart) {
        autoSetSequenceID();
    }
    ended = false;
    needsRedraw = true;
}

void ClipAniPlayer::setActionID(int action, bool force, int /*track*/) {
    // Setting the present action again is ignored unless forced, so repeated calls do not hold a
    // clip at its start.
    if (force || action != actionID) {
        actionID = action;
        replay(true);
    }
}

void ClipAniPlayer::setSequenceID(int sequence) {
    sequenceID = sequence;
    elapsedTicks = 0;
    replay(false);
}

void ClipAniPlayer::autoSetSequenceID() {
    // With 5 sequences a backward action starts at 4. An action without sequences gives 0 instead
    // of -1.
    sequenceID = playType == AniPlayType::Backward ? std::max(getSequenceCount() - 1, 0) : 0;
    elapsedTicks = 0;
}

void ClipAniPlayer::setPlayState(AniPlayState state, bool restart) {
    playState = state;
    replay(restart);
}

void ClipAniPlayer::setPlayType(AniPlayType type, bool restart) {
    playType = type;
    replay(restart);
}

void ClipAniPlayer::update(float) {
    if (!selfUpdate && !isHeldByHiddenParent()) {
        // tick goes on to the outlines after the play-over function returns, so the player must
        // outlive a removal made in it.
        const tessel::Ref<Node> alive = this;
        tick();
    }
}

void ClipAniPlayer::visit(tessel::Renderer& renderer, const tessel::Mat4& parentTransform) {
    const tessel::Camera* camera = tessel::Camera::getVisitingCamera();
    // This test comes before the tick, so visits by other cameras do not speed up the clip.
    if (camera && camera->getCameraFlag() != getCameraMask()) {
        return;
    }
    // The play-over function may remove this player.
    const tessel::Ref<Node> alive = this;
    if (selfUpdate) {
        tick();
    }
    Node::visit(renderer, parentTransform);
}

void ClipAniPlayer::tick() {
    if (needsRedraw) {
        showFrame();
        needsRedraw = false;
    }
    advance();
    drawOutlines();
}

void ClipAniPlayer::advance() {
    // A held player reports the end on each tick, whereas a finished action reports it once until
    // it is replayed.
    if (playState == AniPlayState::Held) {
        reportPlayOver();
        return;
    }
    const AnimationData::Sequence* sequence = data->findSequence(actionID, sequenceID);
    // A frame lasts its duration plus the extra ticks: with 3 and 2, the fourth tick gives 4 - 3 =
    // 1 and waits, the fifth gives 2 and moves on. A sequence that is not found stops the clip
    // without a report.
    if (!sequence || ++elapsedTicks - sequence->duration < extraDuration) {
        return;
    }
    elapsedTicks = 0;
    extraDuration = 0;

    const bool backward = playType == AniPlayType::Backward;
    const int count = getSequenceCount();
    const int next = sequenceID + (backward ? -1 : 1);
    if (playState == AniPlayState::Loop) {
        // Adding the count keeps the remainder from going negative: of 4 sequences, a step back
        // from 0 gives (-1 + 4) % 4 = 3.
        sequenceID = (next + count) % count;
        // A forward loop of a single sequence is not shown again, so its sound does not repeat
        // with each round.
        needsRedraw = backward || count > 1;
    } else if (next >= 0 && next < count) {
        sequenceID = next;
        needsRedraw = true;
    } else if (!ended) {
        reportPlayOver();
    }
}

void ClipAniPlayer::reportPlayOver() {
    // Marked before the call, because the function may start another action. Marking afterwards
    // would make that new action count as ended already.
    ended = true;
    callIfSet(onPlayOver, nullptr);
}

int ClipAniPlayer::getGoAttackSequenceFrame() const {
    // Starting below zero takes off the part of the present frame that has passed. With 2 ticks
    // gone, durations of 5 and 4 and the box in the frame after them, the answer is -2 + 5 + 4 =
    // 7. The search goes forward to the end of the action and does not wrap round.
    int ticks = -elapsedTicks;
    for (int index = sequenceID; const auto* sequence = data->findSequence(actionID, index); ++index) {
        const tessel::Size box = data->getAttackBox(actionID, index).size;
        if (box.width > 0 && box.height > 0) {
            return index == sequenceID ? 0 : ticks;
        }
        ticks += sequence->duration;
    }
    return NO_ATTACK_AHEAD;
}

int ClipAniPlayer::getKeyFrameBaseData(int action, int sequence, int type) const {
    return data->getKeyFrameBaseData(action, sequence, type);
}

int ClipAniPlayer::getKeyFrameCustomData(int action, int sequence, int id) const {
    return data->getKeyFrameCustomData(action, sequence, id);
}

tessel::Rect ClipAniPlayer::getKeyFrameCustomZoneData(int action, int sequence, int id) const {
    return data->getKeyFrameCustomZoneData(action, sequence, id);
}

bool ClipAniPlayer::isKeyFrameBaseDataExist(int action, int sequence, int type) const {
    return data->isKeyFrameBaseDataExist(action, sequence, type);
}

bool ClipAniPlayer::isKeyFrameCustomDataExist(int action, int sequence, int id) const {
    return data->isKeyFrameCustomDataExist(action, sequence, id);
}

bool ClipAniPlayer::isKeyFrameCustomZoneDataExist(int action, int sequence, int id) const {
    return data->isKeyFrameCustomZoneDataExist(action, sequence, id);
}

} // namespace cc
