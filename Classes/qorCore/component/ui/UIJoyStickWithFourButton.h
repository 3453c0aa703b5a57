#pragma once

#include "qorCore/component/animation/AniPlayer.h"
#include "qorCore/component/ui/UIJoyStickBase.h"
#include "qorCore/component/ui/UISourceControlData.h"

#include <array>

namespace cc {

/// A direction pad: each of its four buttons lights up while the finger points far enough into its sector.
class UIJoyStickWithFourButton : public CreateT<UIJoyStickWithFourButton, UIJoyStickBase> {
public:
    UIJoyStickWithFourButton(const std::string& form, const std::string& element, const UISourceControlData& data);
    /// From a block alone, with the quarters up, right, down and left as sectors.
    UIJoyStickWithFourButton(int formIndex, int blockIndex, TouchMode mode);

    /// Buttons count from 0, which is the one around straight up.
    bool isButtonLit(int button) const;

private:
    struct Button {
        tessel::Ref<AniPlayer> player;
        /// The lit action is the next one.
        int normalAction = 0;
        float centreDegree = 0;
        float halfWidth = 45;
        float threshold = 1;
    };

    static constexpr DoubleTapLimits DOUBLE_TAP_LIMITS{.single = 7, .multi = 4};

    void initWith(const std::string& form, const std::string& element);
    void showState() override;

    std::array<Button, 4> buttons;
};

} // namespace cc
