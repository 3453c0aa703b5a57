/*
 * Supplies the pictures of a joystick and the motion of its stick, on top of a base class that
 * handles the touches. The constructors take the pictures from a form's layout or from the caller,
 * and add the base before the stick. Only the stick is kept, since `showState` moves nothing else.
 */
#include "qorCore/component/ui/UIJoyStick.h"

#include "qorCore/component/animation/AniPlayer.h"
#include "qorCore/component/tools/Tools.h"
#include "qorCore/component/ui/UIBlockAnimation.h"
#include "qorCore/component/ui/UIControlFields.h"
#include "qorCore/component/ui/UIManager.h"

namespace cc {
namespace {

constexpr int FIRST_TOUCH_GROUP = 1;

} // namespace

UIJoyStick::UIJoyStick(const std::string& form, const std::string& element, const UISourceControlData& data)
    : CreateT(TouchMode::Multi, EVERY_FRAME, DOUBLE_TAP_LIMITS) {
    initWith(form, element);
    readCommonFields(UIControlFields(data));
}

UIJoyStick::UIJoyStick(int formIndex, int blockIndex, TouchMode mode)
    : CreateT(mode, SLOW_TICK_SECONDS, DOUBLE_TAP_LIMITS) {
    const auto [form, element] = UIManager::getInstance().getNamesByUIDataIndex(formIndex, blockIndex);
    initWith(form, element);
}

UIJoyStick::UIJoyStick(tessel::Node* basePicture, tessel::Node* stickPicture, const tessel::Vec2& position,
                       const tessel::Size& size, int controlId)
    : CreateT(TouchMode::Multi, EVERY_FRAME, DOUBLE_TAP_LIMITS) {
    // `position` is the centre, so half the size is taken off: a converted point of (200, 150) and
    // a size of 100 by 100 give a corner at (150, 100).
    placeInRect({Tools::ConvertPointFromGL(position) - size.toVec2() / 2.0f, size});
    initCircle();
    addAtCentre(basePicture);
    stick = addAtCentre(stickPicture);
    reportToControlManager(controlId);
}

void UIJoyStick::initWith(const std::string& form, const std::string& element) {
    initFromLayout(form, element);
    const auto createPlayer = [&](FormDataType file) {
        return UIBlockAnimation::read(form, element, file).createPlayerLoopingFromSequence();
    };
    addAtCentre(createPlayer(FormDataType::AnimationFile));
    stick = addAtCentre(createPlayer(FormDataType::SecondAnimationFile));
}

void UIJoyStick::showState() {
    if (stick) {
        // Each call covers half of the remaining distance: from 0 towards 80 the stick goes to 40,
        // 60, then 70. Its speed therefore depends on how often this runs.
        stick->setPosition((stick->getPosition() + getTarget()) / 2.0f);
    }
}

bool UIJoyStick::mayBePressed() const {
    // Tests a single bit, so a mask of 3 allows a press and a mask of 2 does not.
    return (UIManager::getInstance().getTouchGroupMask() & FIRST_TOUCH_GROUP) != 0;
}

} // namespace cc
