/*
 * Lights four buttons by comparing the stick's angle and strength with each button's sector and
 * threshold. Building adds one animation player per button at the centre; the data constructor
 * then replaces the default quarters with its own sectors, so it has to read them after initWith.
 * Each tick of the base class calls showState, which picks the normal or the lit action.
 */
#include "qorCore/component/ui/UIJoyStickWithFourButton.h"

#include "qorCore/component/animation/BaseAniPlayer.h"
#include "qorCore/component/base/Lookup.h"
#include "qorCore/component/ui/UIBlockAnimation.h"
#include "qorCore/component/ui/UIControlFields.h"
#include "qorCore/component/ui/UIManager.h"

namespace cc {
namespace {

// Button i has its centre at 4 + 2i, its half width at 5 + 2i and its threshold at 12 + i, so
// button 3 uses fields 10, 11 and 15.
enum Field { FIRST_SECTOR = 4, FIRST_THRESHOLD = 12 };

constexpr float FULL_CIRCLE = 360;
constexpr std::array DRAWING_ORDER{2, 3, 0, 1};

} // namespace

UIJoyStickWithFourButton::UIJoyStickWithFourButton(const std::string& form, const std::string& element,
                                                   const UISourceControlData& data)
    : CreateT(TouchMode::Multi, SLOW_TICK_SECONDS, DOUBLE_TAP_LIMITS) {
    const UIControlFields fields(data);
    initWith(form, element);
    readCommonFields(fields);
    for (int i = 0; i < std::ssize(buttons); ++i) {
        buttons[i].centreDegree = fields.decimal(FIRST_SECTOR + 2 * i);
        buttons[i].halfWidth = fields.decimal(FIRST_SECTOR + 2 * i + 1);
        buttons[i].threshold = fields.decimal(FIRST_THRESHOLD + i);
    }
}

UIJoyStickWithFourButton::UIJoyStickWithFourButton(int formIndex, int blockIndex, TouchMode mode)
    : CreateT(mode, SLOW_TICK_SECONDS, DOUBLE_TAP_LIMITS) {
    const auto [form, element] = UIManager::getInstance().getNamesByUIDataIndex(formIndex, blockIndex);
    initWith(form, element);
}

void UIJoyStickWithFourButton::initWith(const std::string& form, const std::string& element) {
    initFromLayout(form, element);
    for (int i : DRAWING_ORDER) {
        auto animation = UIBlockAnimation::read(form, element, FormDataType::AnimationFile);
        // With a base action of 10, button 3 gets 16 as normal and 17 as lit.
        animation.action += 2 * i;
        buttons[i].normalAction = animation.action;
        buttons[i].centreDegree = FULL_CIRCLE * static_cast<float>(i) / static_cast<float>(buttons.size());
        buttons[i].player = animation.createPlayerLoopingFromSequence();
        addAtCentre(buttons[i].player);
    }
}

bool UIJoyStickWithFourButton::isButtonLit(int button) const {
    const Button* sector = findAt(buttons, button);
    if (!sector || !isHeld() || static_cast<float>(getStrength()) < sector->threshold) {
        return false;
    }
    const float degree = getDegree();
    const float end = sector->centreDegree + sector->halfWidth;
    // Sector 0 straddles the jump from 360 to 0: a half width of 45 lights it above 315 or below
    // 45. The limits are outside, so with the default quarters exactly 45 lights neither button 0
    // nor button 1.
    if (button == 0) {
        return degree > FULL_CIRCLE - end || degree < end;
    }
    return degree > sector->centreDegree - sector->halfWidth && degree < end;
}

void UIJoyStickWithFourButton::showState() {
    for (int i = 0; i < std::ssize(buttons); ++i) {
        if (buttons[i].player) {
            buttons[i].player->getPlayer()->setActionID(buttons[i].normalAction + (isButtonLit(i) ? 1 : 0), false, 0);
        }
    }
}

} // namespace cc
