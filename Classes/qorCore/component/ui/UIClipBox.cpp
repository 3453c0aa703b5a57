/*
 * Cuts its content to the shape of a stencil image: the constructor fills a clipping node with a
 * backdrop and the stencil, and onChildCreateComplete posts the move of the child elements into
 * that node.
 */
#include "qorCore/component/ui/UIClipBox.h"

#include "qorCore/component/ui/UIControlFields.h"
#include "qorCore/component/ui/WeakElement.h"
#include "tessel/scene/ColorLayer.h"
#include "tessel/scene/Sprite.h"

namespace cc {
namespace {

enum Field { ALPHA_THRESHOLD = 0, BACKDROP_COLOR, ENTER_ACTION, STENCIL_IMAGE = 4, INVERTED };

} // namespace

UIClipBox::UIClipBox(const std::string& form, const std::string& element, const UISourceControlData& data) {
    const UIControlFields fields(data);
    initFromBlock(form, element);
    setAnchorPoint({0.5f, 0.5f});
    readActionIds(fields, ENTER_ACTION);
    const tessel::Size& size = layoutRect.size;
    clip->setAlphaThreshold(fields.decimal(ALPHA_THRESHOLD));
    clip->setInverted(fields.isOn(INVERTED));
    clip->setCascadeColorEnabled(true);
    clip->setCascadeOpacityEnabled(true);
    if (fields.hasColor(BACKDROP_COLOR)) {
        clip->addChild(tessel::ColorLayer::create(fields.color(BACKDROP_COLOR), size.width, size.height));
    }
    if (tessel::Sprite* stencil = tessel::Sprite::create(fields.text(STENCIL_IMAGE))) {
        // Half the size with fractions cut off: 101 by 50 gives (50, 25).
        stencil->setPosition(glm::trunc(size.toVec2() / 2.0f));
        clip->setStencil(stencil);
    }
    addChild(clip);
    hideIfBlockIsHidden();
}

void UIClipBox::onChildCreateComplete() {
    for (UIBase* child : getChildElements()) {
        post([this, element = WeakElement(child)] {
            // By the time the task runs, the child may be gone or hang elsewhere. The strong
            // reference also keeps it alive between its two parents.
            if (const tessel::Ref<UIBase> moving = element.get(); moving && moving->getParent() == this) {
                moving->removeFromParentAndCleanup(false);
                clip->addChild(moving);
                moving->runEnterAction();
            }
        });
    }
}

} // namespace cc
