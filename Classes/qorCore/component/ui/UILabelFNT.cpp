/*
 * Shows text in a bitmap font and can run a number from one value to another, one step per update.
 * Starting a count only stores its ends and sets the step to 0; update then advances and draws it
 * and calls the callbacks until the step reaches the step count. Plain texts go through the base
 * class, whereas count values are written straight to the engine label.
 */
#include "qorCore/component/ui/UILabelFNT.h"

#include "qorCore/component/base/CallIfSet.h"
#include "qorCore/component/editorData/MultiLanguageManager.h"
#include "qorCore/component/tools/Tools.h"
#include "qorCore/component/ui/UIControlFields.h"
#include "tessel/audio/Audio.h"
#include "tessel/files/FileSystem.h"

#include <algorithm>

namespace cc {
namespace {

enum Field { TEXT = 3, FONT_FILE, FONT_SIZE, COLOR, ITALICS, SHADOW, STEP_COUNT = 18, TICK_SOUND, TICK_INTERVAL };

constexpr int TICK_ONCE = -1;

} // namespace

UILabelFNT::UILabelFNT(const std::string& form, const std::string& element, const UISourceControlData& data) {
    const UIControlFields fields(data);
    initFromBlock(form, element);
    fontFile = fields.text(FONT_FILE);
    fontSize = fields.number(FONT_SIZE);
    setInnerLabel(tessel::Label::createWithBMFont(fontFile, ""));
    if (label) {
        if (fields.isOn(ITALICS)) {
            label->enableItalics();
        }
        fields.tint(*label, COLOR);
        applyStyle(*label, fields, SHADOW, layoutRect.size.width);
    }
    readAnchorAndActionIds(fields);
    if (fields.number(STEP_COUNT) > 0) {
        enableCounting(fields);
    }
    setString(fields.text(TEXT));
    hideIfBlockIsHidden();
}

void UILabelFNT::enableCounting(const UIControlFields& fields) {
    // Starting at the full count means that nothing runs until a number is set.
    step = stepCount = fields.number(STEP_COUNT);
    if (tessel::FileSystem::instance().isFileExist(fields.text(TICK_SOUND))) {
        tickSound = fields.text(TICK_SOUND);
    }
    tickInterval = fields.number(TICK_INTERVAL);
    scheduleUpdate();
}

void UILabelFNT::setString(const std::string& text) {
    if (label) {
        // The language's font is looked up on every text, so a language change takes effect at the
        // next call.
        label->setBMFontFile(MultiLanguageManager::getInstance().getCurrentLanguageFontPath(fontFile));
        label->setFontSize(static_cast<float>(fontSize));
    }
    UILabelBase::setString(text);
}

void UILabelFNT::setString(int number) {
    if (stepCount > 0) {
        setString(Tools::toInt(getString()), number, {});
    } else {
        UILabelBase::setString(number);
    }
}

void UILabelFNT::setString(int from, int to, Formatter formatter) {
    if (!label) {
        return;
    }
    fromValue = from;
    toValue = to;
    currentValue = static_cast<float>(from);
    step = 0;
    countFormatter = std::move(formatter);
}

void UILabelFNT::reset(int number) {
    if (label) {
        label->setString(std::to_string(number));
    }
    step = stepCount;
}

void UILabelFNT::update(float) {
    if (step >= stepCount || countPaused) {
        return;
    }
    ++step;
    // From 0 to 10 in 4 steps the size is 2.5 and the label shows 2, 5, 7 and 10. The difference
    // is taken as a double because that of two distant ints could overflow.
    const auto stepSize = static_cast<float>(static_cast<double>(toValue) - fromValue) / static_cast<float>(stepCount);
    if (stepSize == 0) {
        step = stepCount;
    } else {
        playTickSound();
    }
    currentValue += stepSize;
    // A float cannot hold every large number, so it may lie a little outside the count's ends.
    const double shown = std::clamp<double>(currentValue, std::min(fromValue, toValue), std::max(fromValue, toValue));
    showCount(step == stepCount ? toValue : static_cast<int>(shown));
    callIfSet(stepCallback, stepSize);
    // The step is read again after the callback: if that started a new count, the end callback
    // does not fire.
    if (step == stepCount) {
        callIfSet(endCallback);
    }
}

void UILabelFNT::playTickSound() const {
    // An interval of 3 sounds on steps 3, 6 and 9; 0 is silent.
    const bool due = tickInterval == TICK_ONCE ? step == 1 : tickInterval >= 1 && step % tickInterval == 0;
    if (due && !tickSound.empty()) {
        tessel::Audio::instance().play(tickSound);
    }
}

void UILabelFNT::showCount(int number) {
    // The label is not null here, since only a setString that found one sets the step back to 0.
    label->setString(countFormatter ? countFormatter(number) : std::to_string(number));
}

} // namespace cc
