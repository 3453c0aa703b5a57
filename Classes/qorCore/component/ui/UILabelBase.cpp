/*
 * Wraps one engine label that may be null, and gives the kinds of label a common way to set text,
 * alignment and style. Text is translated on its way in, so getString returns the translated form
 * and not the key. A subclass makes the engine label and hands it over through setInnerLabel; a
 * text set before that is dropped.
 */
#include "qorCore/component/ui/UILabelBase.h"

#include "qorCore/component/editorData/MultiLanguageManager.h"
#include "qorCore/component/ui/UIControlFields.h"

namespace cc {
namespace {

/// The key table of the texts in layouts.
constexpr MultiLanguageManager::InterpretDataType UI_TEXTS = 1;

// Only exact 0 and 1 pick an edge; 0.5 and anything else is centred.
template <class Alignment>
Alignment chooseByFraction(float fraction, Alignment atZero, Alignment atOne) {
    if (fraction == 0) {
        return atZero;
    }
    return fraction == 1 ? atOne : Alignment::Center;
}

} // namespace

std::string UILabelBase::translate(const std::string& text) {
    return MultiLanguageManager::getInstance().getString(text, UI_TEXTS, true);
}

void UILabelBase::setInnerLabel(tessel::Label* innerLabel) {
    label = innerLabel;
    if (label) {
        addChild(label);
    }
}

void UILabelBase::setString(const std::string& text) {
    if (label) {
        label->setString(translate(text));
    }
}

void UILabelBase::setString(int number) {
    // Goes through the virtual text overload, so a subclass's font choice applies to numbers too.
    setString(std::to_string(number));
}

std::string UILabelBase::getString() const {
    return label ? label->getString() : "";
}

void UILabelBase::setFormatString(const std::string& format) {
    formatString = format;
}

tessel::Size UILabelBase::getInnerLabelContentSize() const {
    return label ? label->getContentSize() : tessel::Size{};
}

void UILabelBase::updateContentSize() {
    setContentSize(getInnerLabelContentSize());
}

tessel::Label* UILabelBase::getBaseLabel() {
    return label;
}

void UILabelBase::setAnchorType(UIAnchorType type) {
    using tessel::TextHAlignment;
    using tessel::TextVAlignment;
    // Without a label there is no text to align, so the node takes the layout rectangle's size
    // instead.
    if (!label) {
        UIBase::setAnchorType(type);
        setContentSize(layoutRect.size);
        return;
    }
    const tessel::Vec2 anchor = getAnchorFraction(type);
    label->setAlignment(chooseByFraction(anchor.x, TextHAlignment::Left, TextHAlignment::Right),
                        chooseByFraction(anchor.y, TextVAlignment::Bottom, TextVAlignment::Top));
    label->setAnchorPoint(anchor);
    placeAtAnchor(type);
}

void UILabelBase::applyStyle(tessel::Label& target, const UIControlFields& fields, int shadowField, float wrapWidth) {
    // Offsets count from shadowField: UILabelFNT passes 8 and so uses fields 8 to 17, UILabelTTF
    // passes 14 and uses 14 to 23. Reordering this list shifts what both read.
    enum Offset { SHADOW, COLOR, X, Y, BLUR, STRIKETHROUGH, UNDERLINE, WRAP, KERNING, LINE_SPACING };
    const auto number = [&](Offset offset) { return static_cast<float>(fields.number(shadowField + offset)); };
    if (fields.isOn(shadowField + SHADOW)) {
        target.enableShadow(fields.color(shadowField + COLOR), {number(X), number(Y)}, number(BLUR));
    }
    // Underline wins when both switches are on.
    if (fields.isOn(shadowField + UNDERLINE)) {
        target.enableUnderline();
    } else if (fields.isOn(shadowField + STRIKETHROUGH)) {
        target.enableStrikethrough();
    }
    if (fields.isOn(shadowField + WRAP)) {
        target.setMaxLineWidth(wrapWidth);
    }
    target.setAdditionalKerning(fields.decimal(shadowField + KERNING));
    target.setLineSpacing(fields.decimal(shadowField + LINE_SPACING));
}

} // namespace cc
