/*
 * Plays actions on a skeleton: an action number is looked up in `data` for an animation name,
 * which then runs on `skeletonNode`. The engine's calls share the timing, as `update` starts and
 * stops the skeleton's own updates when a parent is hidden or shown, and `visit` sets its speed
 * before drawing. `init` serves both a new player and a change of skeleton, and leaves
 * `skeletonNode` null for an action without a name, so the methods test it before use.
 */
#include "qorCore/component/animation/SpineAniPlayer.h"

#include "qorCore/component/animation/SpineAnimationData.h"
#include "qorCore/component/base/CallIfSet.h"
#include "qorCore/component/editorData/EditorDataManager.h"
#include "qorCore/component/editorData/SceneCommonDataManager.h"
#include "qorCore/component/scene/GameCameraManager.h"
#include "qorCore/component/tools/Tools.h"

#include <cmath>

namespace cc {
namespace {

/// A new action starts about one frame in.
constexpr float HEAD_START_SECONDS = 0.016f;
// `setExDuration(3)` thus holds the skeleton still for 6 visits.
constexpr int DRAWS_PER_EXTRA_TICK = 2;

} // namespace

SpineAniPlayer* SpineAniPlayer::create(const AnimationID& id) {
    return create(EditorDataManager::getInstance().getSpineAnimationDataBy(id.fileID), id);
}

SpineAniPlayer* SpineAniPlayer::create(int classId, int action, int sequence, bool selfUpdate, AniPlayState state,
                                       AniPlayType type) {
    return create({classId, action, sequence, selfUpdate, state, type});
}

SpineAniPlayer* SpineAniPlayer::create(const std::string& name, int action, int sequence, bool selfUpdate,
                                       AniPlayState state, AniPlayType type) {
    return create(EditorDataManager::getInstance().getSpineAnimationDataBy(name),
                  {SceneCommonDataManager::getInstance().getClassIDByAniFileName(name), action, sequence, selfUpdate,
                   state, type});
}

SpineAniPlayer* SpineAniPlayer::create(std::shared_ptr<SpineAnimationData> data, const AnimationID& id) {
    // Refusing here keeps `data` non-null for methods such as `getActionCount`, which do not test
    // it.
    if (!data) {
        return nullptr;
    }
    auto* player = tessel::autoreleased(new SpineAniPlayer);
    player->init(std::move(data), id);
    player->setSelfUpdate(id.selfUpdate);
    return player;
}

void SpineAniPlayer::init(std::shared_ptr<SpineAnimationData> source, const AnimationID& id) {
    data = std::move(source);
    fileID = id.fileID;
    actionID = id.actionID;
    playState = id.playState;
    ended = false;
    const std::string& animation = data->getActionNameByIndex(actionID);
    skeletonNode = animation.empty() ? nullptr : makeSkeleton(data->getSkeletonData());
    if (!skeletonNode) {
        return;
    }
    skeletonNode->setOpacityModifyRGB(bOpacityIsModifyRGB);
    skeletonNode->setCameraMask(getCameraMask());
    // A fresh skeleton node knows nothing of an earlier flip, so the player's flag is applied
    // again.
    skeletonNode->setScaleY(flipped ? -1 : 1);
    skeletonNode->setAnimation(0, animation, playState != AniPlayState::Once);
    // No time passes here, whereas `setActionID` steps ahead by `HEAD_START_SECONDS`.
    skeletonNode->update(0);
    skeletonUpdates = true;
    addChild(skeletonNode);
}

SpineAniPlayer* SpineAniPlayer::clone(bool) const {
    // The clone shares `data` and starts the action from its beginning.
    return create(data, {.fileID = fileID, .actionID = actionID, .playState = playState});
}

void SpineAniPlayer::resetAnimation(const AnimationID& id) {
    std::shared_ptr<SpineAnimationData> wanted = EditorDataManager::getInstance().getSpineAnimationDataBy(id.fileID);
    // The same data means that the present skeleton can stay, so its action is only restarted, by
    // force because the number may be unchanged. If nothing can be read for the new id, neither
    // branch runs and the player goes on as before.
    if (wanted == data) {
        playState = id.playState;
        setActionID(id.actionID, true, 0);
    } else if (wanted) {
        if (skeletonNode) {
            // The old node leaves its parent only later, so it is hidden now to keep both
            // skeletons from showing together.
            skeletonNode->setVisible(false);
            Tools::removeFromParentLater(skeletonNode);
        }
        init(std::move(wanted), id);
    }
}

void SpineAniPlayer::onEnter() {
    Node::onEnter();
    // Starting again from true lets the next `update` stop the skeleton if a hidden parent holds
    // it.
    skeletonUpdates = true;
    scheduleUpdate();
}

void SpineAniPlayer::update(float) {
    // The skeleton should update exactly when no hidden parent holds it, so the two flags differ
    // while all is well. If it updates (true) and a parent gets hidden (true), they are equal, and
    // the code below flips the flag and unschedules it.
    if (!skeletonNode || skeletonUpdates != isHeldByHiddenParent()) {
        return;
    }
    skeletonUpdates = !skeletonUpdates;
    if (skeletonUpdates) {
        skeletonNode->scheduleUpdate();
    } else {
        skeletonNode->unscheduleUpdate();
    }
}

void SpineAniPlayer::visit(tessel::Renderer& renderer, const tessel::Mat4& parentTransform) {
    if (!skeletonNode) {
        return;
    }
    // The test comes before the countdown, so a value of 2 freezes two visits (2 to 1, 1 to 0) and
    // the third runs at `playRate` again.
    const bool frozen = extraDuration > 0;
    extraDuration -= frozen ? 1 : 0;
    skeletonNode->setTimeScale(frozen ? 0 : playRate);
    Node::visit(renderer, parentTransform);
}

void SpineAniPlayer::setActionID(int action, bool force, int track) {
    if (!force && action == actionID) {
        return;
    }
    // The number is stored even if the action has no name, so the boxes answer for the new action
    // from here on.
    actionID = action;
    ended = false;
    const std::string& animation = data->getActionNameByIndex(action);
    if (!skeletonNode || animation.empty()) {
        return;
    }
    // `getCollisionBox` reads `actionID`, so this has to follow the assignment above.
    setContentSize(getCollisionBox().size);
    skeletonNode->setContentSize(getContentSize());
    skeletonNode->setAnimation(track, animation, playState != AniPlayState::Once);
    skeletonNode->update(HEAD_START_SECONDS);
}

void SpineAniPlayer::setPlayState(AniPlayState state, bool) {
    playState = state;
    // Restarting clears `ended` before the function that sets it is attached.
    reset();
    if (state == AniPlayState::Once) {
        // The lambda holds a bare `this`, so the guard is needed to drop the call once the player
        // is gone.
        setPlayOverFunction(watcher.guard([this](void*) { ended = true; }));
    }
}

void SpineAniPlayer::breakTrack(int track) {
    if (skeletonNode) {
        skeletonNode->breakTrack(track);
    }
}

int SpineAniPlayer::getActionCount() const {
    return data->getActionCount();
}

void SpineAniPlayer::setExDuration(int ticks) {
    extraDuration = ticks * DRAWS_PER_EXTRA_TICK;
}

void SpineAniPlayer::setPlayRate(float rate) {
    playRate = rate;
    if (skeletonNode) {
        skeletonNode->setTimeScale(rate);
    }
}

void SpineAniPlayer::setPlayOverFunction(PlayOverFunction function) {
    onPlayOver = function;
    if (skeletonNode) {
        // The closure has its own copy of the function, and `callIfSet` calls yet another. The
        // function may therefore set a new one, which destroys this closure, while it is still
        // running.
        skeletonNode->getState().onComplete = [function](const skeleton::TrackEntryPtr& entry) {
            callIfSet(function, entry.get());
        };
    }
}

void SpineAniPlayer::setFlippedX(bool value) {
    if (skeletonNode && value != flipped) {
        // Only the sign changes, so a scale of 0.5 becomes -0.5 and keeps its size. The check
        // needs the former `flipped`, so it stands before the base call.
        skeletonNode->setScaleY(std::copysign(skeletonNode->getScaleY(), value ? -1.0f : 1.0f));
    }
    BaseAniPlayer::setFlippedX(value);
}

void SpineAniPlayer::setCustomBlendFunc(const tessel::BlendFunc& blend) {
    BaseAniPlayer::setCustomBlendFunc(blend);
    if (skeletonNode) {
        skeletonNode->setBlendFunc(blend);
    }
}

void SpineAniPlayer::setI18nFunc(I18nFunction, const std::string& key) {
    // The key serves as the skin's name, and an empty one keeps the present skin. The function is
    // not used.
    if (skeletonNode && !key.empty()) {
        skeletonNode->getSkeleton().setSkin(key);
    }
}

void SpineAniPlayer::setProgramState(tessel::ProgramState* state) {
    if (skeletonNode) {
        skeletonNode->setProgramState(state);
    }
}

tessel::ProgramState* SpineAniPlayer::getBaseGLProgramState() const {
    return skeletonNode ? skeletonNode->getProgramState() : nullptr;
}

void SpineAniPlayer::setColor(const tessel::Color3B& value) {
    if (skeletonNode) {
        skeletonNode->setColor(value);
    }
}

const tessel::Color3B& SpineAniPlayer::getColor() const {
    return skeletonNode ? skeletonNode->getColor() : tessel::Color3B::WHITE;
}

tessel::Rect SpineAniPlayer::getAttackBox() const {
    return data->getAttackBox(actionID);
}

tessel::Rect SpineAniPlayer::getCollisionBox() const {
    return data->getCollisionBox(actionID);
}

std::vector<BaseAniPlayer::Polygon> SpineAniPlayer::getCollisionPolygons(const std::string& name) const {
    std::vector<Polygon> polygons;
    if (!skeletonNode) {
        return polygons;
    }
    const skeleton::Skeleton& body = skeletonNode->getSkeleton();
    for (const skeleton::Slot& slot : body.getSlots()) {
        const skeleton::Attachment* box = body.getAttachment(slot);
        // An empty `name` accepts each bounding box; otherwise the attachment's name has to match,
        // not the slot's.
        if (!box || box->kind != skeleton::Attachment::Kind::BoundingBox || (!name.empty() && box->name != name)) {
            continue;
        }
        const skeleton::BonePose& root = body.getBones().front().local;
        // The corners are changed in the copy inside `polygons`, not in the shared attachment.
        // With a root scale of 2 both ways and a position of (10, 0), the corner (3, 4) becomes
        // (16, 8).
        for (tessel::Vec2& corner : polygons.emplace_back(box->vertices)) {
            corner = corner * root.scale + root.position;
        }
    }
    return polygons;
}

bool SpineAniPlayer::checkVisibilityInGameCamera(const tessel::Mat4& transform, const tessel::Size& size) const {
    return GameCameraManager::getInstance().isInView(transform, size);
}

} // namespace cc
