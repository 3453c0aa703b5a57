#pragma once

#include "qorCore/component/animation/AnimationData.h"
#include "qorCore/component/animation/BaseAniPlayer.h"
#include "qorCore/component/animation/SpriteEx.h"
#include "qorCore/component/base/SelfWatcher.h"
#include "tessel/scene/DrawNode.h"

#include <memory>

namespace cc {

/// Plays a clip: a frame animation whose frames are put together from pieces of images, one pooled sprite to a piece.
/// It counts ticks, not seconds. While self-updating it ticks whenever it is visited; otherwise on each `update`.
class ClipAniPlayer : public BaseAniPlayer {
public:
    using SpriteCallback = std::function<void(const std::string& imagePath, SpriteEx*, ClipAniPlayer*)>;

    /// A second sprite, usually with a shader of its own, over each piece of the images that have one mask number.
    struct OverlapShader {
        using Update = std::function<void(SpriteEx* piece, SpriteEx* overlay)>;

        std::function<SpriteEx*(tessel::Node* player)> create;
        /// Both run, in this order, whenever the piece changes.
        Update place;
        Update shade;
    };

    /// What `getGoAttackSequenceFrame` answers when no attack is coming.
    static constexpr int NO_ATTACK_AHEAD = 10000;
    static inline bool sUseAntialiasTextures_ = true;

    /// Each gives null when the clip cannot be read. A new player starts where its action does, whatever `sequence` is.
    static ClipAniPlayer* create(const AnimationID& id);
    static ClipAniPlayer* create(int classId, int action, int sequence, bool selfUpdate, AniPlayState state,
                                 AniPlayType type);
    static ClipAniPlayer* create(const std::string& name, int action, int sequence, bool selfUpdate, AniPlayState state,
                                 AniPlayType type);

    AniPlayerType getPlayerType() const override { return AniPlayerType::Clip; }
    ClipAniPlayer* clone(bool unused) const override;
    void reset() override { setActionID(actionID, true, 0); }
    /// A change to another clip file takes effect in the next frame.
    void resetAnimation(const AnimationID& id) override;
    /// Throws away all children and makes the sprite pool and the debug outlines anew.
    void initAllPlayerAniChildren();

    void update(float seconds) override;
    void visit(tessel::Renderer& renderer, const tessel::Mat4& parentTransform) override;

    void setActionID(int action, bool force, int track) override;
    void setSequenceID(int sequence) override;
    void autoSetSequenceID() override;
    void setPlayState(AniPlayState state, bool restart) override;
    void setPlayType(AniPlayType type, bool restart) override;
    int getActionCount() const override { return data->getActionCount(); }
    using BaseAniPlayer::getSequenceCount;
    int getSequenceCount(int action) const override { return data->getSequenceCount(action); }

    using BaseAniPlayer::getKeyFrameBaseData, BaseAniPlayer::isKeyFrameBaseDataExist;
    using BaseAniPlayer::getKeyFrameCustomData, BaseAniPlayer::isKeyFrameCustomDataExist;
    using BaseAniPlayer::getKeyFrameCustomZoneData, BaseAniPlayer::isKeyFrameCustomZoneDataExist;
    bool isKeyFrameDataNeedToDeal() const override { return data->isKeyFrame(actionID, sequenceID); }
    int getKeyFrameBaseData(int action, int sequence, int type) const override;
    int getKeyFrameCustomData(int action, int sequence, int id) const override;
    tessel::Rect getKeyFrameCustomZoneData(int action, int sequence, int id) const override;
    bool isKeyFrameBaseDataExist(int action, int sequence, int type) const override;
    bool isKeyFrameCustomDataExist(int action, int sequence, int id) const override;
    bool isKeyFrameCustomZoneDataExist(int action, int sequence, int id) const override;

    tessel::Rect getAttackBox() const override { return data->getAttackBox(actionID, sequenceID); }
    tessel::Rect getCollisionBox() const override { return data->getCollisionBox(actionID, sequenceID); }
    /// The ticks until this action next shows an attack box; 0 while it does.
    int getGoAttackSequenceFrame() const;

    /// -1 when the image has no suit on. A negative suit takes it off.
    int getSuitChangeID(int image) const override;
    void setSuitChange(int image, int suit) override;
    void clearSuitChangeData() override;
    void setCustomBlendFunc(const tessel::BlendFunc& blend) override;
    void setI18nFunc(I18nFunction function, const std::string& key) override;
    /// Runs for each piece after it has been set up.
    void setSpriteCallback(SpriteCallback callback) { onSpriteShown = std::move(callback); }
    void setOverlapShader(int mask, OverlapShader shader) { overlapShaders[mask] = std::move(shader); }

    /// Outlines the collision box in green and the attack box in red.
    void setShowColAtkBoxRect(bool show) override { setShowColAtkBoxRect(show, false); }
    void setShowColAtkBoxRect(bool show, bool recreate);
    void setShowCustomZoneBox(int id, bool show, const tessel::Color4F& outlineColor) override;

    void setUseCustomFSHShader(const std::string& name);
    void setProgramState(tessel::ProgramState* state) override;
    tessel::ProgramState* getBaseGLProgramState() const override;
    void setUniformInt(const std::string& name, int value);
    void setUniformFloat(const std::string& name, float value);
    void setUniformVec2(const std::string& name, const tessel::Vec2& value);
    void setUniformVec3(const std::string& name, const tessel::Vec3& value);
    void setUniformVec4(const std::string& name, const tessel::Vec4& value);
    void setUniformMat4(const std::string& name, const tessel::Mat4& value);
    void setUniformTexture(const std::string& name, tessel::Texture* value);

private:
    struct Slot {
        tessel::Ref<SpriteEx> sprite;
        std::map<int, tessel::Ref<SpriteEx>> overlays; ///< By mask number.
    };

    struct ZoneOutline {
        tessel::Ref<tessel::DrawNode> node;
        tessel::Color4F color;
    };

    static ClipAniPlayer* create(std::shared_ptr<AnimationData> data, const AnimationID& id);
    explicit ClipAniPlayer(std::shared_ptr<AnimationData> data) : data(std::move(data)) {}

    void play(const AnimationID& id);
    void replay(bool restart);
    void tick();
    void advance();
    void reportPlayOver();

    void showFrame();
    void showElement(Slot& slot, const AnimationData::Element& element);
    std::string imagePathOf(int index, const AnimationData::Image& image) const;
    void placePiece(SpriteEx& sprite, const AnimationData::Element& element, const tessel::Size& size) const;
    void showOverlay(Slot& slot, const std::string& imageName);
    void addOwnChild(tessel::Node* child, int order);
    tessel::DrawNode* addOutlineNode();
    void drawOutlines() const;
    void drawOutline(tessel::DrawNode& node, const tessel::Rect& box, const tessel::Color4F& outlineColor) const;
    template <class Setter, class Value>
    void setUniform(Setter setter, const std::string& name, const Value& value);

    std::shared_ptr<AnimationData> data; ///< Never null.
    int elapsedTicks = 0;
    int resetCount = 0;
    std::vector<Slot> slots;
    std::map<int, int> suits;
    std::string shaderName;
    SpriteCallback onSpriteShown;
    std::map<int, OverlapShader> overlapShaders;
    bool showsBoxes = false;
    tessel::Ref<tessel::DrawNode> collisionOutline;
    tessel::Ref<tessel::DrawNode> attackOutline;
    std::map<int, ZoneOutline> zoneOutlines;
    SelfWatcher watcher;
};

} // namespace cc
