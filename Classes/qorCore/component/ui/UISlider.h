/*
 * Wraps an engine slider in a control that is built from control data and passes its touch switch
 * on.
 */
#pragma once

#include "qorCore/component/ui/UIBase.h"
#include "qorCore/component/ui/UISourceControlData.h"
#include "tessel/widgets/Slider.h"

namespace cc {

/// The engine's slider as a layout control.
class UISlider : public CreateT<UISlider, UIBase> {
public:
    UISlider(const std::string& form, const std::string& element, const UISourceControlData& data);

    tessel::Slider* getSlider() const { return slider; }
    void setEnableUserTouch(bool enable) override;

private:
    // Created before the constructor's body runs, which loads the images into it.
    tessel::Ref<tessel::Slider> slider = tessel::Slider::create();
};

} // namespace cc
