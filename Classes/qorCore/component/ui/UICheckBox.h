#pragma once

#include "qorCore/component/base/CreateSimpleT.h"
#include "qorCore/component/ui/UIBase.h"
#include "qorCore/component/ui/UISourceControlData.h"

namespace tessel {
class Event;
class Touch;
} // namespace tessel

namespace cc {

/// A two-state control drawn by one editor animation for each state. A tap toggles it or, in a group, checks it.
class UICheckBox : public CreateSimpleT<UICheckBox, UIBase> {
public:
    enum class CheckMode { Toggle = 0, Radio = 1 };

    UICheckBox(const std::string& form, const std::string& element, const UISourceControlData& data);

    bool isChecked() const { return checked; }
    /// Both do nothing when the box is in that state already.
    void setChecked(bool value);
    void setCheckedWithoutChangeCallFunc(bool value);
    /// Applies the state, and plays its action, even when it is unchanged. The middle flag has no effect.
    void setChecked(bool value, bool, bool silent);

    void setCheckMode(CheckMode mode) { checkMode = mode; }
    /// While false, neither code nor taps change the state.
    void setChangeable(bool value) { changeable = value; }

    virtual bool onTouchBegan(tessel::Touch* touch, tessel::Event* event);
    virtual void onTouchMoved(tessel::Touch* touch, tessel::Event* event);
    virtual void onTouchEnded(tessel::Touch* touch, tessel::Event* event);

    void setAnchorType(UIAnchorType type) override;
    /// Every position that a check box is given becomes its layout position.
    void setPosition(const tessel::Vec2& position) override;
    using UIBase::setPosition;

    /// Called with the box when its state has changed.
    Delegate<void, UIBase*> changeDelegate;

private:
    tessel::Node* addPlayer(FormDataType file, int zOrder);
    /// Playing its check or uncheck action.
    bool isBusy() const;

    tessel::Ref<tessel::Node> uncheckedPlayer;
    tessel::Ref<tessel::Node> checkedPlayer;
    tessel::Ref<tessel::Node> thirdPlayer;
    bool keepsUncheckedShown = false;
    bool checked = false;
    bool pressed = false;
    tessel::Vec2 pressOrigin{0, 0};
    int checkActionId = NO_ACTION;
    int uncheckActionId = NO_ACTION;
    CheckMode checkMode = CheckMode::Toggle;
    bool changeable = true;
};

} // namespace cc
