/*
 * Turns named child check boxes into a set where checking one unchecks the rest: a posted task
 * adopts the members, and their changeDelegate then leads to checkOnly.
 */
#include "qorCore/component/ui/UICheckBoxGroup.h"

#include "qorCore/component/ui/UICheckBox.h"
#include "qorCore/component/ui/UIControlFields.h"

#include <algorithm>

namespace cc {
namespace {

enum Field { MEMBER_NAMES = 3 };

} // namespace

UICheckBoxGroup::UICheckBoxGroup(const std::string& form, const std::string& element, const UISourceControlData& data) {
    initGroup(form, element, data);
    post([this] { adoptMembers([this](UICheckBox& box) { checkOnly(&box); }); });
}

void UICheckBoxGroup::initGroup(const std::string& form, const std::string& element, const UISourceControlData& data) {
    initWith(form, element, data, false);
    memberNames = UIControlFields(data).list(MEMBER_NAMES);
}

void UICheckBoxGroup::adoptMembers(const std::function<void(UICheckBox&)>& onChange) {
    for (UIBase* child : getChildElements()) {
        auto* box = dynamic_cast<UICheckBox*>(child);
        if (box && std::ranges::count(memberNames, box->getElementName()) > 0) {
            box->setCheckMode(UICheckBox::CheckMode::Radio);
            // onChange is captured by copy, since the delegate outlives this call.
            box->changeDelegate += getWatcher().guard([box, onChange](UIBase*) { onChange(*box); });
            members.emplace_back(box);
        }
    }
}

// With A checked and B tapped, B already has its state and is skipped, while A is unchecked
// without its delegate, so the group is not called again from inside its own handler.
void UICheckBoxGroup::checkOnly(const UIBase* box) {
    for (const auto& member : members) {
        if (member) {
            member->setCheckedWithoutChangeCallFunc(member.get() == box);
        }
    }
}

} // namespace cc
