/*
 * Keeps the pop-up stack, bottom first, as weak entries beside the containers that the pop-up
 * layer holds. Opening a form appends an entry; closing it erases the entry at once and leaves the
 * node in the scene until a posted call removes it. Searches skip entries whose form is gone and
 * go from the top down. Opening or closing a single form ends by applying the visibility limit
 * again, because either one changes which forms are on top.
 */
#include "qorCore/component/ui/UIManager.h"

#include "qorCore/component/tools/Tools.h"
#include "qorCore/component/ui/BlurBackdrop.h"
#include "tessel/actions/Actions.h"

#include <algorithm>

namespace cc {
namespace {

constexpr int LIMIT_FADE_TAG = 102;
constexpr float LIMIT_FADE_SECONDS = 1;
constexpr int BLUR_Z_ORDER = -1;

// Both directions of the fade carry one tag, so a new fade replaces the one under way instead of
// running against it.
void runLimitFade(UIBase& form, tessel::Action* fade) {
    form.stopActionByTag(LIMIT_FADE_TAG);
    fade->setTag(LIMIT_FADE_TAG);
    form.runAction(fade);
}

void removeNextFrame(UIBase* form) {
    form->post([form] { form->removeFromParent(); });
}

} // namespace

UIBase* UIManager::popUpFormByName(const std::string& name, bool withBlur) {
    UIBase* form = popUpLayer ? createFormByName(name, true) : nullptr;
    // The form's constructor may have changed the scene.
    if (!form || !popUpLayer) {
        return nullptr;
    }
    // Asked before the new form joins the stack, so only the first pop-up raises the backdrop.
    if (withBlur && !isPopUpFormExit()) {
        Tools::pushFunctionToTesselThread([this] { showBlurEffect(true); });
    }
    popUpLayer->addChild(form, 0);
    popUps.emplace_back(form);
    applyVisiblePopUpLimit();
    return form;
}

void UIManager::removePopUpForm() {
    closePopUp(getTopPopUpForm());
}

void UIManager::removePopUpFormByName(const std::string& name) {
    closePopUp(findPopUp(name));
}

void UIManager::removePopUpFormHolding(const tessel::Node* node) {
    if (UIBase* form = getPopUpFormHolding(node)) {
        closePopUp(form);
    }
}

void UIManager::closePopUp(UIBase* form) {
    // Dead entries go together with the closed one, so the empty test below counts living forms
    // only. Given null, this is just a clean-up.
    std::erase_if(popUps, [form](const auto& entry) { return !entry || entry.get() == form; });
    if (form) {
        if (popUps.empty()) {
            Tools::pushFunctionToTesselThread([this] { showBlurEffect(false); });
        }
        removeNextFrame(form);
    }
    applyVisiblePopUpLimit();
}

void UIManager::removeAllPopUpForm() {
    for (UIBase* form : getPopUpForms()) {
        removeNextFrame(form);
    }
    popUps.clear();
}

UIBase* UIManager::getTopPopUpForm() const {
    const auto top = std::find_if(popUps.rbegin(), popUps.rend(), [](const auto& form) { return form.get(); });
    return top == popUps.rend() ? nullptr : top->get();
}

UIBase* UIManager::findPopUp(const std::string& name) const {
    const auto found = std::find_if(popUps.rbegin(), popUps.rend(),
                                    [&name](const auto& form) { return form && form->getFormName() == name; });
    return found == popUps.rend() ? nullptr : found->get();
}

// Climbs from the node itself towards the root. A pop-up that is closed but still in the tree for
// this frame has left the stack, so it does not match.
UIBase* UIManager::getPopUpFormHolding(const tessel::Node* node) const {
    const std::vector<UIBase*> open = getPopUpForms();
    for (; node; node = node->getParent()) {
        if (const auto found = std::ranges::find(open, node); found != open.end()) {
            return *found;
        }
    }
    return nullptr;
}

std::vector<UIBase*> UIManager::getPopUpForms() const {
    return stillAlive(popUps);
}

void UIManager::applyVisiblePopUpLimit() {
    namespace actions = tessel::actions;
    if (visiblePopUpLimit <= 0) {
        return;
    }
    const std::vector<UIBase*> forms = getPopUpForms();
    for (int i = 0; i < std::ssize(forms); ++i) {
        UIBase& form = *forms[i];
        // With 5 forms and a limit of 2, indices 0 to 2 are buried while 3 and 4 stay visible.
        // With fewer forms than the limit the difference is negative and none is buried.
        const bool buried = i < std::ssize(forms) - visiblePopUpLimit;
        if (buried && form.isVisible()) {
            runLimitFade(form, actions::sequence({actions::fadeOut(LIMIT_FADE_SECONDS), actions::hide()}));
        } else if (!buried && (!form.isVisible() || form.getActionByTag(LIMIT_FADE_TAG))) {
            // One that is still fading out must turn round too, or it would vanish on top of the stack.
            form.setVisible(true);
            runLimitFade(form, actions::fadeIn(LIMIT_FADE_SECONDS));
        }
    }
}

void UIManager::showBlurEffect(bool on) {
    if (!popUpLayer) {
        return;
    }
    // The backdrop is made only when it is first needed, or when the last one is gone. Switching
    // off without one does nothing.
    if (on && !blurBackdrop) {
        blurBackdrop = BlurBackdrop::create();
        popUpLayer->addChild(blurBackdrop.get(), BLUR_Z_ORDER);
    }
    if (!blurBackdrop) {
        return;
    }
    if (on) {
        blurBackdrop->appear();
    } else {
        blurBackdrop->disappear();
    }
}

} // namespace cc
