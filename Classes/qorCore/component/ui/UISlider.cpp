/*
 * Fills the engine's slider from the control data and adds it as a child, and keeps its touch
 * state in step with the control's own.
 */
#include "qorCore/component/ui/UISlider.h"

#include "qorCore/component/ui/UIControlFields.h"

namespace cc {
namespace {

enum Field { BAR_IMAGE = 3, BAR_COLOR, PROGRESS_IMAGE, THUMB_IMAGE, INITIAL_PERCENT, MAX_PERCENT };

} // namespace

UISlider::UISlider(const std::string& form, const std::string& element, const UISourceControlData& data) {
    const UIControlFields fields(data);
    initFromBlock(form, element);
    readAnchorAndActionIds(fields);
    slider->loadBarTexture(fields.text(BAR_IMAGE));
    fields.tint(*slider->getBar(), BAR_COLOR);
    // The bar is drawn only when the data gives it a colour.
    slider->getBar()->setVisible(fields.hasColor(BAR_COLOR));
    slider->loadThumbTexture(fields.text(THUMB_IMAGE));
    slider->loadProgressBarTexture(fields.text(PROGRESS_IMAGE));
    // The maximum goes in first, so that the initial percent is set with the final range in place.
    slider->setMaxPercent(fields.number(MAX_PERCENT));
    slider->setPercent(fields.number(INITIAL_PERCENT));
    addChild(slider);
    hideIfBlockIsHidden();
}

void UISlider::setEnableUserTouch(bool enable) {
    UIBase::setEnableUserTouch(enable);
    slider->setTouchEnabled(enable);
}

} // namespace cc
