#pragma once

#include "qorCore/component/animation/AnimationID.h"
#include "tessel/render/BlendFunc.h"
#include "tessel/scene/Node.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace cc {

enum class AniPlayerType { None = 0, Clip = 1, Skeleton = 2 };

/// What the players of an actor's editor animation have in common, and the factory that picks a clip or a skeleton
/// player by which file the actor has. An operation that one kind lacks does nothing and answers a neutral value.
/// Boxes and zones are as the editor stores them, with y pointing down.
class BaseAniPlayer : public tessel::Node {
public:
    /// A clip passes null, a skeleton its track entry.
    using PlayOverFunction = std::function<void(void*)>;
    /// Maps an image path to that of the current language.
    using I18nFunction = std::function<std::string(const std::string&)>;
    using Polygon = std::vector<tessel::Vec2>;

    static AniPlayerType getPlayerType(const AnimationID& id);
    /// Each gives null when there is no such animation.
    static BaseAniPlayer* create(const AnimationID& id);
    static BaseAniPlayer* create(int classId, int action, int sequence, bool selfUpdate, AniPlayState state,
                                 AniPlayType type);
    static BaseAniPlayer* create(const std::string& name, int action, int sequence, bool selfUpdate, AniPlayState state,
                                 AniPlayType type);

    virtual AniPlayerType getPlayerType() const { return AniPlayerType::None; }
    virtual BaseAniPlayer* clone(bool /*unused*/) const { return nullptr; }
    /// Restarts the action that was set last.
    virtual void reset() {}
    virtual void resetAnimation(const AnimationID&) {}

    // What plays.

    /// Without `force`, asking for the current action does nothing.
    virtual void setActionID(int /*action*/, bool /*force*/, int /*track*/) {}
    virtual void setSequenceID(int /*sequence*/) {}
    /// Goes to the sequence where the action starts in the current direction.
    virtual void autoSetSequenceID() {}
    virtual void setPlayState(AniPlayState, bool /*restart*/) {}
    virtual void setPlayType(AniPlayType, bool /*restart*/) {}
    /// The track's animation stops looping.
    virtual void breakTrack(int /*track*/) {}
    virtual int getActionCount() const { return 0; }
    virtual int getSequenceCount() const { return getSequenceCount(actionID); }
    virtual int getSequenceCount(int /*action*/) const { return 0; }

    /// The actor class index; -1 for a file that no class shows.
    int getAnimationFileID() const { return fileID; }
    int getActionID() const { return actionID; }
    int getSequenceID() const { return sequenceID; }
    AniPlayState getPlayState() const { return playState; }
    AniPlayType getPlayType() const { return playType; }
    bool isEnded() const { return ended; }

    // Time.

    /// Off, a clip advances only when its owner calls `update`.
    virtual void setSelfUpdate(bool value);
    bool isSelfUpdate() const { return selfUpdate; }
    /// On, the player stands still while its parent is hidden.
    void setSkipWhenParentHidden(bool value) { skipsWhenParentHidden = value; }
    /// Holds the present picture for this many more ticks.
    virtual void setExDuration(int ticks) { extraDuration = ticks; }
    /// Only a skeleton's speed follows it.
    virtual void setPlayRate(float rate) { playRate = rate; }
    virtual float getPlayRate() const { return playRate; }
    virtual void setPlayOverFunction(PlayOverFunction function) { onPlayOver = std::move(function); }
    virtual void setEnablePlaySound(bool value) { soundEnabled = value; }

    // Looks.

    virtual void setFlippedX(bool value);
    bool isFlippedX() const { return flipped; }
    virtual void setCustomBlendFunc(const tessel::BlendFunc& blend) { customBlend = blend; }
    /// A clip uses the function; a skeleton takes the skin named `key`.
    virtual void setI18nFunc(I18nFunction function, const std::string& /*key*/) { localize = std::move(function); }
    void setGLProgramState(tessel::ProgramState* state) { setProgramState(state); }
    /// The shader that the pictures are drawn with; null for the standard one.
    virtual tessel::ProgramState* getBaseGLProgramState() const { return nullptr; }

    /// A suit is an image that stands in for one of the animation's own.
    virtual int getSuitChangeID(int /*image*/) const { return 0; }
    virtual void setSuitChange(int /*image*/, int /*suit*/) {}
    virtual void clearSuitChangeData() {}
    void setSuitChangeMap(const std::map<int, int>& suitByImage);

    // Key data. The short forms answer for the current action and sequence.

    virtual bool isKeyFrameDataNeedToDeal() const { return false; }
    virtual int getKeyFrameBaseData(int /*action*/, int /*sequence*/, int /*type*/) const { return 0; }
    virtual int getKeyFrameCustomData(int /*action*/, int /*sequence*/, int /*id*/) const { return 0; }
    virtual tessel::Rect getKeyFrameCustomZoneData(int /*action*/, int /*sequence*/, int /*id*/) const { return {}; }
    virtual bool isKeyFrameBaseDataExist(int /*action*/, int /*sequence*/, int /*type*/) const { return false; }
    virtual bool isKeyFrameCustomDataExist(int /*action*/, int /*sequence*/, int /*id*/) const { return false; }
    virtual bool isKeyFrameCustomZoneDataExist(int /*action*/, int /*sequence*/, int /*id*/) const { return false; }

    int getKeyFrameBaseData(int type) const { return getKeyFrameBaseData(actionID, sequenceID, type); }
    int getKeyFrameCustomData(int id) const { return getKeyFrameCustomData(actionID, sequenceID, id); }
    tessel::Rect getKeyFrameCustomZoneData(int id) const { return getKeyFrameCustomZoneData(actionID, sequenceID, id); }
    bool isKeyFrameBaseDataExist(int type) const { return isKeyFrameBaseDataExist(actionID, sequenceID, type); }
    bool isKeyFrameCustomDataExist(int id) const { return isKeyFrameCustomDataExist(actionID, sequenceID, id); }
    bool isKeyFrameCustomZoneDataExist(int id) const { return isKeyFrameCustomZoneDataExist(actionID, sequenceID, id); }

    // Hit tests.

    virtual tessel::Rect getAttackBox() const { return {}; }
    virtual tessel::Rect getCollisionBox() const { return {}; }
    /// A skeleton's bounding boxes of that name, or all of them for the empty name.
    virtual std::vector<Polygon> getCollisionPolygons(const std::string& /*name*/) const { return {}; }
    virtual void setShowColAtkBoxRect(bool /*show*/) {}
    virtual void setShowCustomZoneBox(int /*id*/, bool /*show*/, const tessel::Color4F&) {}

protected:
    BaseAniPlayer();

    bool isHeldByHiddenParent() const { return skipsWhenParentHidden && getParent() && !getParent()->isVisible(); }

    int fileID = 0;
    int actionID = 0;
    int sequenceID = 0;
    AniPlayState playState = AniPlayState::Loop;
    AniPlayType playType = AniPlayType::Forward;
    int extraDuration = 0;
    float playRate = 1;
    bool selfUpdate = true;
    bool skipsWhenParentHidden = false;
    bool flipped = false;
    bool soundEnabled = true;
    bool ended = false;
    bool needsRedraw = true;
    std::optional<tessel::BlendFunc> customBlend;
    PlayOverFunction onPlayOver;
    I18nFunction localize;
};

} // namespace cc
