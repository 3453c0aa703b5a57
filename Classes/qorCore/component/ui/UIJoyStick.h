#pragma once

#include "qorCore/component/ui/UIJoyStickBase.h"
#include "qorCore/component/ui/UISourceControlData.h"

namespace cc {

/// An analogue stick: a base at the centre, and a stick that eases towards the finger.
class UIJoyStick : public CreateT<UIJoyStick, UIJoyStickBase> {
public:
    UIJoyStick(const std::string& form, const std::string& element, const UISourceControlData& data);
    /// From a block alone. It ticks every 0.05 s instead of every frame.
    UIJoyStick(int formIndex, int blockIndex, TouchMode mode);
    /// From two pictures, centred on a position in its future parent.
    UIJoyStick(tessel::Node* basePicture, tessel::Node* stickPicture, const tessel::Vec2& position,
               const tessel::Size& size, int controlId = NO_CONTROL_ID);

    /// Null when its picture is missing.
    tessel::Node* getStick() const { return stick; }

private:
    static constexpr DoubleTapLimits DOUBLE_TAP_LIMITS{.single = 19, .multi = 15};

    void initWith(const std::string& form, const std::string& element);
    void showState() override;
    bool mayBePressed() const override;

    tessel::Ref<tessel::Node> stick;
};

} // namespace cc
