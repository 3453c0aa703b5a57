#pragma once

#include "qorCore/component/animation/AnimationID.h"
#include "qorCore/component/base/CreateSimpleT.h"
#include "qorCore/component/ui/UIBase.h"
#include "qorCore/component/ui/UIBlockAnimation.h"
#include "qorCore/component/ui/UISourceControlData.h"

#include <array>

namespace cc {

class UIControlFields;

/// Plays an editor animation inside its layout rectangle, over an optional flat colour. Forms use it for pictures, as
/// a plain holder of other controls, and as the touch catcher that makes a pop-up modal.
class UIAniBox : public CreateSimpleT<UIAniBox, UIBase> {
public:
    /// The three animations that the editor can give a block.
    enum class EditorAniID { First = 0, Second = 1, Third = 2 };
    using PlayOverFunction = std::function<void(void*)>;

    UIAniBox();
    UIAniBox(const std::string& form, const std::string& element, const UISourceControlData& data);
    ~UIAniBox() override;

    /// Null for a box without an animation.
    AniPlayer* getAniPlayer() const { return player; }
    /// Makes the player when there is none. An id with a negative file or action is ignored.
    void setAnimationID(const AnimationID& id);
    void setAnimationID(const std::string& fileName, int action, int sequence = 0, bool selfUpdate = true,
                        AniPlayState state = AniPlayState::Loop);
    const AnimationID& getAnimationIdByEditorAniId(EditorAniID id) const;
    /// `onFinished` is used only for an animation that plays once.
    void setAnimationIDByEditorAniID(EditorAniID id, AniPlayState state = AniPlayState::Loop,
                                     PlayOverFunction onFinished = {});
    /// Goes back to the block's first animation and its play mode.
    void reset();
    /// Scales a player (null: the box's own) so that its collision box fills the control, and gives the factors.
    tessel::Vec2 resizeAniplayerByCollisionBox(AniPlayer* target = nullptr);
    void setRestartWhenShown(bool restart) { restartWhenShown = restart; }

    void setVisible(bool visible) override;
    void setAnchorType(UIAnchorType type) override;
    void onFormReadyLogic() override;
    tessel::ProgramState* getBaseGLProgramState() const override;

protected:
    /// Takes what the block says, and nothing from the control data.
    void initWith(const std::string& form, const std::string& element);
    /// Without `readBoxFields` only the anchor type and the action ids are taken from the control data.
    void initWith(const std::string& form, const std::string& element, const UISourceControlData& data,
                  bool readBoxFields);

    bool localisedImages = false;

private:
    enum class PlayMode { Repeat = 0, Once = 1, OnceThenRepeatSecond = 2, OnceThenSecondOnce = 3 };

    void adoptPlayer(AniPlayer* newPlayer);
    void scalePlayer(const tessel::Vec2& percents);
    void applyPlayerScale();
    void applyPlayMode();
    void playSecondAnimation();
    void addBackdrop(const UIControlFields& fields);

    /// Held, so that clearing the box's children leaves nothing dangling.
    tessel::Ref<AniPlayer> player;
    PlayMode playMode = PlayMode::Repeat;
    UIBlockAnimation secondAnimation;
    tessel::Vec2 playerScale{1, 1};
    tessel::Ref<tessel::Node> backdrop;
    std::array<AnimationID, 3> editorAnimations;
    bool restartWhenShown = true;
};

} // namespace cc
