#pragma once

#include "qorCore/component/ui/UIBase.h"
#include "qorCore/component/ui/UICheckBox.h"
#include "qorCore/component/ui/UISourceControlData.h"
#include "qorCore/component/ui/WeakElement.h"
#include "tessel/actions/Easing.h"

#include <vector>

namespace cc {

/// A fold-out group: its members fly out of a check box when that is checked, and back into it when it is not. A
/// member is held back until a level value reaches its unlock level; the shown ones always fill the first places.
class UIShrinkGroup : public CreateT<UIShrinkGroup, UIBase> {
public:
    UIShrinkGroup(const std::string& form, const std::string& element, const UISourceControlData& data);

    /// The set-up, which the group runs a frame after it was built. The list holds "name|unlock level|order" for each
    /// member. When the check box or a member is missing, the group never becomes ready.
    void delayInitBy(const std::string& checkBoxName, const std::string& memberList);
    bool isReady() const { return ready; }

    /// With `hideFirst`, closing members vanish at once.
    void doChildShrinkLogic(bool open, bool hideFirst);
    /// Puts the shown members on their places, without animation.
    void firstShowChild();
    /// Moves the shown members to their places; hidden ones come from the arrival point.
    void showChildInUpdate(bool bounce);
    /// From the next frame on. The places stay, so later members move up at the next change.
    void removeSpecifyChildByName(const std::string& name);

    void update(float seconds) override;

private:
    struct ShrinkChildData {
        WeakElement<UIBase> control;
        int unlockLevel = 0;
        int order = 0;
    };

    void forEachShownMember(const std::function<void(UIBase& member, tessel::Vec2 slot)>& visit) const;
    void lockCheckBox();
    tessel::FiniteTimeAction* glideTo(tessel::Vec2 position, tessel::Easing easing) const;

    WeakElement<UICheckBox> checkBox;
    std::vector<tessel::Vec2> slots;
    std::vector<ShrinkChildData> members;
    bool ready = false;
    int level = -1;
    /// The system variable that holds the level; negative for none.
    int levelVariable = -1;
    float duration = 0;
    tessel::Vec2 arrivalPoint{0, 0};
};

} // namespace cc
