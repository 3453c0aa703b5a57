/*
 * Wraps an inner button and puts a count, an overlay and an icon on it. Each constructor creates
 * the button first, then adopts it as a child and adds the hidden extras. From then on `update`
 * lets the provider fill `wanted`, compares it with `shown` and touches only the nodes whose value
 * has changed.
 */
#include "qorCore/component/ui/UISkillButton.h"

#include "qorCore/component/animation/AniPlayer.h"
#include "qorCore/component/ui/UIControlFields.h"
#include "qorCore/component/ui/UIManager.h"

namespace cc {
namespace {

// Positions in the control data, so `SKILL_ID` is 12.
enum Field { NUMBER_FONT = 9, NUMBER_COLOR = 11, SKILL_ID };

} // namespace

UISkillButton::UISkillButton(const std::string& form, const std::string& element, const UISourceControlData& data)
    : button(UIButton::create(form, element, data, false)) {
    const UIControlFields fields(data);
    initWith(form, element);
    readAnchorAndActionIds(fields);
    skillId = fields.number(SKILL_ID);
    numberLabel = tessel::Label::createWithBMFont(fields.text(NUMBER_FONT), "");
    if (numberLabel) {
        fields.tint(*numberLabel, NUMBER_COLOR);
        addHiddenOnTop(numberLabel);
    }
}

// `skillId` stays -1 here, and that is what the provider receives.
UISkillButton::UISkillButton(int formIndex, int blockIndex, UIButton::TouchMode mode) {
    const auto [form, element] = UIManager::getInstance().getNamesByUIDataIndex(formIndex, blockIndex);
    button = UIButton::create(form, element, mode);
    initWith(form, element);
}

UISkillButton::UISkillButton(const std::string& fileName, const AnimationID& face, const AnimationID& overlayAnimation)
    : button(UIButton::create("", "", UIButton::TouchMode::Multi)) {
    button->setAnimationID(fileName, face.actionID, face.sequenceID, face.selfUpdate, face.playState);
    adoptButton();
    // Without a player there is no collision box to measure, and the size is left as it is.
    if (AniPlayer* player = button->getAniPlayer()) {
        setContentSize(player->getCollisionBox().size);
    }
    overlay = AniPlayer::create(fileName, overlayAnimation.actionID, overlayAnimation.sequenceID,
                                overlayAnimation.selfUpdate, overlayAnimation.playState, overlayAnimation.playType);
    addHiddenOnTop(overlay);
}

// `button` must be set before this runs: it is adopted here, and the overrides of `setContentSize`
// and `setVisible` use it without a check.
void UISkillButton::initWith(const std::string& form, const std::string& element) {
    initFromBlock(form, element);
    adoptButton();
    overlay =
        UIBlockAnimation::read(form, element, FormDataType::SecondAnimationFile).createPlayerLoopingFromSequence();
    addHiddenOnTop(overlay);
}

void UISkillButton::adoptButton() {
    addChild(button);
    button->placeAt({0, 0});
    scheduleUpdate();
}

// Takes null, so a label or an animation that could not be made is simply left out. Starting
// hidden matches the initial `shown`, which is ready and has the number 0.
void UISkillButton::addHiddenOnTop(tessel::Node* node) {
    if (node) {
        node->setVisible(false);
        button->addChild(node, 1);
    }
}

void UISkillButton::setContentSize(const tessel::Size& size) {
    UIBase::setContentSize(size);
    button->setContentSize(size);
}

void UISkillButton::setVisible(bool visible) {
    UIBase::setVisible(visible);
    button->setVisible(visible);
}

void UISkillButton::update(float) {
    // `wanted` is kept between frames, so a field that the provider leaves alone holds its last
    // value.
    if (provider) {
        provider(this, wanted, skillId);
    }
    if (wanted.icon.fileID >= 0 && wanted.icon.actionID >= 0 && wanted.icon != shown.icon) {
        showIcon();
    }
    // The exchange stands first in the condition so that `shown` follows even when there is no
    // overlay. The number below works the same way: going from 0 to 3 shows "3", and going back to
    // 0 hides the label.
    if (std::exchange(shown.ready, wanted.ready) != wanted.ready && overlay) {
        overlay->setVisible(!shown.ready);
    }
    if (std::exchange(shown.number, wanted.number) != wanted.number && numberLabel) {
        numberLabel->setString(std::to_string(shown.number));
        numberLabel->setVisible(shown.number > 0);
    }
}

void UISkillButton::showIcon() {
    // Noted before the icon is created, so an animation that fails is not tried again every frame;
    // a different one still is.
    shown.icon = wanted.icon;
    if (icon) {
        return;
    }
    icon = AniPlayer::create(shown.icon);
    if (icon) {
        post([this] { button->addChild(icon); });
    }
}

} // namespace cc
