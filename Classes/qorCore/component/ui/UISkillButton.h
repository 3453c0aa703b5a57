#pragma once

#include "qorCore/component/ui/UIButton.h"
#include "tessel/text/Label.h"

namespace cc {

/// A button with a skill's icon, an overlay while the skill is not ready, and a count. It asks a provider every frame
/// what to show. Touch callbacks, all but the hold callback, go to its inner button.
class UISkillButton : public CreateT<UISkillButton, UIBase> {
public:
    struct UISkillShowData {
        /// Only the first icon that is given is ever shown.
        AnimationID icon;
        bool ready = true;
        /// Shown while above 0.
        int number = 0;
    };
    using ShowDataProvider = std::function<void(UISkillButton*, UISkillShowData& wanted, int skillId)>;

    UISkillButton(const std::string& form, const std::string& element, const UISourceControlData& data);
    /// From a block alone; it has no number label.
    UISkillButton(int formIndex, int blockIndex, UIButton::TouchMode mode);
    /// From two actions of an animation file, with the size of the first one's collision box.
    UISkillButton(const std::string& fileName, const AnimationID& face, const AnimationID& overlayAnimation);

    void setShowDataProvider(ShowDataProvider function) { provider = std::move(function); }
    UIButton* getButton() const { return button; }
    tessel::Node* getIcon() const { return icon; }
    tessel::Node* getOverlay() const { return overlay; }
    tessel::Label* getNumberLabel() const { return numberLabel; }

    void setTouchEnterCallback(TouchCallback callback) override { button->setTouchEnterCallback(std::move(callback)); }
    void setTouchingCallback(TouchCallback callback) override { button->setTouchingCallback(std::move(callback)); }
    void setTouchEndCallback(TouchCallback callback) override { button->setTouchEndCallback(std::move(callback)); }
    void setTouchDoubleCallback(TouchCallback callback) override {
        button->setTouchDoubleCallback(std::move(callback));
    }
    void setTouchCancelCallback(TouchCallback callback) override {
        button->setTouchCancelCallback(std::move(callback));
    }
    void setTouchEnable(bool enable) override { button->setTouchEnable(enable); }
    void setEnableUserTouch(bool enable) override { button->setEnableUserTouch(enable); }
    void setContentSize(const tessel::Size& size) override;
    void setVisible(bool visible) override;
    void update(float seconds) override;

private:
    void initWith(const std::string& form, const std::string& element);
    void adoptButton();
    void addHiddenOnTop(tessel::Node* node);
    void showIcon();

    tessel::Ref<UIButton> button;
    tessel::Ref<tessel::Node> icon;
    tessel::Ref<tessel::Node> overlay;
    tessel::Ref<tessel::Label> numberLabel;
    UISkillShowData wanted;
    UISkillShowData shown;
    int skillId = -1;
    ShowDataProvider provider;
};

} // namespace cc
