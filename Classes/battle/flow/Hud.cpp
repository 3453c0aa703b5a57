/*
 * Finds the controls of the battle's form by name and changes them. Each call looks the form up
 * anew, so no pointer to it is kept here, and a missing form or control turns the call into a
 * no-op or a null result.
 */
#include "battle/flow/Hud.h"

#include "qorCore/component/ui/UILabelBase.h"
#include "qorCore/component/ui/UIManager.h"

namespace qor::hud {

cc::UIBase* form() {
    return cc::UIManager::getInstance().getFormByName(FORM);
}

cc::UIBase* control(const std::string& name) {
    cc::UIBase* owner = form();
    return owner ? owner->getChildByName(name) : nullptr;
}

cc::UIBase* box(int number) {
    return control("or" + std::to_string(number));
}

// The cast gives null both for a missing control and for one that is not a label, so setText
// ignores either.
cc::UILabelBase* label(const std::string& name) {
    return dynamic_cast<cc::UILabelBase*>(control(name));
}

void show(const std::string& name, bool visible) {
    if (cc::UIBase* found = control(name))
        found->setVisible(visible);
}

void setText(const std::string& name, const std::string& text) {
    if (cc::UILabelBase* found = label(name))
        found->setString(text);
}

void setTouchEnabled(bool enabled) {
    if (cc::UIBase* found = form())
        found->setTouchEnable(enabled);
}

std::string outOf(int count, int total) {
    return std::to_string(count) + "/" + std::to_string(total);
}

} // namespace qor::hud
