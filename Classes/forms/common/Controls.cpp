/*
 * Looks up controls by editor name under one root and reads, changes or wires them. Each lookup
 * goes through find, which gives null for a null root, an empty name or a missing control, and the
 * caller then skips its work. Click work either runs inside the touch or is posted to the root.
 * Pictures and skeletons are added through attach, whose result tells whether the node found a
 * holder.
 */
#include "forms/common/Controls.h"

#include "app/ads/ADs.h"
#include "data/ECOManager.h"
#include "qorCore/component/animation/AniPlayer.h"
#include "qorCore/component/animation/Spine.h"
#include "qorCore/component/ui/UIAniBox.h"
#include "qorCore/component/ui/UICheckBox.h"
#include "qorCore/component/ui/UILabelBase.h"
#include "qorCore/component/ui/UIManager.h"
#include "qorCore/component/ui/UIProgressBar.h"
#include "tessel/scene/Sprite.h"
#include "tessel/text/Label.h"

#include <algorithm>

namespace qor {

cc::UIBase* Controls::find(Name name, Need need) const {
    // The empty name is turned away before the lookup, so a caller can pass one for a control it
    // does not want without asking for it as required.
    return root && !name.empty() ? root->getChildByName(name, need) : nullptr;
}

bool Controls::hasControls(Names names) const {
    // An empty list gives true. The lookup is a required one, so an absent name counts as missing
    // here too.
    return std::ranges::all_of(names, [this](const char* name) { return find(name) != nullptr; });
}

void Controls::show(Name name, bool shown) const {
    if (auto* element = find(name))
        element->setVisible(shown);
}

void Controls::showAll(Names names, bool shown) const {
    for (const char* name : names)
        show(name, shown);
}

bool Controls::isShown(Name name) const {
    const auto* element = find(name);
    return element && element->isVisible();
}

void Controls::enable(Name name, bool enabled) const {
    if (auto* element = find(name))
        element->setEnableUserTouch(enabled);
}

void Controls::setText(Name label, const std::string& text) const {
    if (auto* element = control<cc::UILabelBase>(label))
        element->setString(text);
}

void Controls::setText(Name label, int number) const {
    if (auto* element = control<cc::UILabelBase>(label))
        element->setString(number);
}

void Controls::setVerbatim(Name label, const std::string& text) const {
    // Writing to the base label goes round the label's own setString, so the text is not taken for
    // a text key.
    if (auto* element = control<cc::UILabelBase>(label); element && element->getBaseLabel())
        element->getBaseLabel()->setString(text);
}

void Controls::setFraction(Name label, int count, int total) const {
    setText(label, std::to_string(count) + "/" + std::to_string(total));
}

void Controls::setPrice(Name label, int product) const {
    auto& economy = ECOManager::getInstance();
    // The prices are loaded on each call, before the one for this product is read.
    economy.loadPaymentPriceInfo();
    setText(label, economy.getPaymentPriceByIndex(product));
}

void Controls::setPercent(Name bar, float percent) const {
    if (auto* element = control<cc::UIProgressBar>(bar))
        element->setPercent(percent);
}

void Controls::setLook(Name box, int animation) const {
    if (auto* element = control<cc::UIAniBox>(box))
        element->setAnimationIDByEditorAniID(static_cast<cc::UIAniBox::EditorAniID>(animation));
}

void Controls::onClick(Name button, Work work) const {
    if (auto* element = find(button))
        element->setTouchEndCallback([work = std::move(work)](cc::UIBase*) { work(); });
}

void Controls::onClickPosted(Name button, Work work) const {
    // The root is captured rather than this, so the callback may outlive a short-lived Controls
    // made for a list cell.
    onClick(button, [owner = root, work = std::move(work)] { owner->post(work); });
}

void Controls::onVideoClick(Name button, Work work) const {
    // The button is looked up now, not at the tap. It is shielded within the touch itself, so it
    // is already covered while the posted work waits for its frame.
    onClick(button, [owner = root, element = find(button), work = std::move(work)] {
        ADs::shieldVideoButton(element);
        owner->post(work);
    });
}

void Controls::onChecked(Name checkBox, std::function<void(bool checked)> work) const {
    // This adds to the delegate, so calling it twice for one box runs both works.
    if (auto* box = control<cc::UICheckBox>(checkBox))
        box->changeDelegate += [box, work = std::move(work)](cc::UIBase*) { work(box->isChecked()); };
}

bool Controls::attach(Name holder, tessel::Node* node, int zOrder) const {
    auto* element = find(holder);
    if (!element || !node)
        return false;
    element->addChild(node, zOrder);
    return true;
}

cc::AniPlayer* Controls::addPicture(Name holder, const cc::AnimationID& picture) const {
    return addTo(holder, cc::AniPlayer::create(picture));
}

cc::AniPlayer* Controls::addPicture(Name holder, const std::string& clip, int action) const {
    return addTo(holder, cc::AniPlayer::create(clip, action));
}

tessel::Sprite* Controls::addSprite(Name holder, const std::string& frame) const {
    return addTo(holder, tessel::Sprite::createWithSpriteFrameName(frame));
}

cc::Spine* Controls::addSkeleton(Name holder, const std::string& skeleton, const std::string& animation,
                                 bool loop) const {
    auto* spine = addTo(holder, cc::Spine::create(skeleton));
    // Null when the skeleton or its holder is missing; only an attached one is animated.
    if (spine)
        spine->setAnimation(0, animation, loop);
    return spine;
}

cc::Spine* Controls::playSkeleton(Name holder, const std::string& skeleton, const std::string& animation,
                                  Work then) const {
    auto* spine = cc::Spine::create(skeleton);
    // The animation is set before the skeleton is added, so one that lacks the animation never
    // appears under the holder. Posting `then` keeps the caller's sequence going when there is
    // nothing to watch.
    if (!spine || !spine->setAnimation(0, animation, false) || !addTo(holder, spine)) {
        if (root && then)
            root->post(std::move(then));
        return nullptr;
    }
    spine->setCompleteListener([spine, then = std::move(then)](const skeleton::TrackEntryPtr&) {
        spine->removeFromParent();
        if (then)
            then();
    });
    return spine;
}

std::string numbered(const char* prefix, int number) {
    return prefix + std::to_string(number);
}

cc::UIBase* buildElement(const std::string& layout, const std::string& element) {
    return cc::UIManager::getInstance().createUIControlByName(layout, element, true);
}

} // namespace qor
