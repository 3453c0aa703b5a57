#pragma once

#include "qorCore/component/animation/BaseAniPlayer.h"
#include "qorCore/component/animation/SkeletonHolder.h"
#include "qorCore/component/base/SelfWatcher.h"

#include <memory>

namespace cc {

class SpineAnimationData;

/// Plays an actor that is a skeleton. The side file turns an action number into an animation's name and gives its
/// boxes. A skeleton loops in every state but `Once`; it knows no sequences and no direction.
class SpineAniPlayer : public BaseAniPlayer, public SkeletonHolder {
public:
    static inline bool bOpacityIsModifyRGB = true;

    /// Each gives null when the skeleton cannot be read. For an action without a name the player shows nothing.
    static SpineAniPlayer* create(const AnimationID& id);
    static SpineAniPlayer* create(int classId, int action, int sequence, bool selfUpdate, AniPlayState state,
                                  AniPlayType type);
    static SpineAniPlayer* create(const std::string& name, int action, int sequence, bool selfUpdate,
                                  AniPlayState state, AniPlayType type);

    AniPlayerType getPlayerType() const override { return AniPlayerType::Skeleton; }
    SpineAniPlayer* clone(bool unused) const override;
    void reset() override { setActionID(actionID, true, 0); }
    void resetAnimation(const AnimationID& id) override;

    void onEnter() override;
    void update(float seconds) override;
    void visit(tessel::Renderer& renderer, const tessel::Mat4& parentTransform) override;

    void setActionID(int action, bool force, int track) override;
    /// Always restarts. `Once` also replaces the play-over function with one that marks the player as ended.
    void setPlayState(AniPlayState state, bool restart) override;
    void breakTrack(int track) override;
    int getActionCount() const override;

    void setSelfUpdate(bool value) override { selfUpdate = value; }
    /// Stands still for twice that many frames.
    void setExDuration(int ticks) override;
    void setPlayRate(float rate) override;
    /// Runs inside the skeleton's update, at the end of every loop. A change of skeleton drops it.
    void setPlayOverFunction(PlayOverFunction function) override;

    /// Mirrors the skeleton upside down.
    void setFlippedX(bool value) override;
    void setCustomBlendFunc(const tessel::BlendFunc& blend) override;
    void setI18nFunc(I18nFunction function, const std::string& key) override;
    void setProgramState(tessel::ProgramState* state) override;
    tessel::ProgramState* getBaseGLProgramState() const override;
    void setColor(const tessel::Color3B& value) override;
    const tessel::Color3B& getColor() const override;

    tessel::Rect getAttackBox() const override;
    tessel::Rect getCollisionBox() const override;
    std::vector<Polygon> getCollisionPolygons(const std::string& name) const override;
    bool checkVisibilityInGameCamera(const tessel::Mat4& transform, const tessel::Size& size) const;

private:
    static SpineAniPlayer* create(std::shared_ptr<SpineAnimationData> data, const AnimationID& id);
    SpineAniPlayer() = default;

    using Node::init;
    void init(std::shared_ptr<SpineAnimationData> source, const AnimationID& id);

    std::shared_ptr<SpineAnimationData> data; ///< Never null.
    bool skeletonUpdates = true;
    SelfWatcher watcher;
};

} // namespace cc
