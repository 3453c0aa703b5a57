#pragma once

#include "qorCore/component/ui/UIAniBox.h"
#include "qorCore/component/ui/WeakElement.h"

#include <string>
#include <vector>

namespace cc {

class UICheckBox;

/// Makes the child check boxes that it names into radio buttons, from the frame after it was built.
class UICheckBoxGroup : public CreateSimpleT<UICheckBoxGroup, UIAniBox> {
public:
    UICheckBoxGroup(const std::string& form, const std::string& element, const UISourceControlData& data);

protected:
    UICheckBoxGroup() = default;

    void initGroup(const std::string& form, const std::string& element, const UISourceControlData& data);
    /// Finds the members among the child elements, puts them into radio mode and listens to their changes.
    void adoptMembers(const std::function<void(UICheckBox&)>& onChange);
    /// Silently; null unchecks them all.
    void checkOnly(const UIBase* box);

    std::vector<std::string> memberNames;
    std::vector<WeakElement<UICheckBox>> members;
};

} // namespace cc
