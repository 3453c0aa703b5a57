/*
 * Creates a text-entry widget from a control's data fields and passes text to and from it. The
 * constructor takes the layout from the block first, because `addField` sizes the widget by
 * `layoutRect`. With an empty background field no widget is made, so the other methods test for
 * it.
 */
#include "qorCore/component/ui/UIEditBox.h"

#include "qorCore/component/ui/UIControlFields.h"
#include "qorCore/component/ui/UILabelBase.h"

namespace cc {
namespace {

using tessel::EditBox;

// Positions in the control's data, counted up from 3, so `MAX_LENGTH` is 10 and `RETURN_TYPE` 13.
// An entry added in the middle would shift all later ones.
enum Field {
    BACKGROUND = 3,
    TEXT,
    PLACEHOLDER,
    TEXT_COLOR,
    PLACEHOLDER_COLOR,
    FONT_SIZE,
    PLACEHOLDER_FONT_SIZE,
    MAX_LENGTH,
    INPUT_MODE,
    INPUT_FLAG,
    RETURN_TYPE,
};

} // namespace

UIEditBox::UIEditBox(const std::string& form, const std::string& element, const UISourceControlData& data) {
    const UIControlFields fields(data);
    initFromBlock(form, element);
    if (!fields.text(BACKGROUND).empty()) {
        addField(fields);
    }
    readAnchorAndActionIds(fields);
    hideIfBlockIsHidden();
}

void UIEditBox::addField(const UIControlFields& fields) {
    editBox = EditBox::create(layoutRect.size, fields.text(BACKGROUND));
    editBox->setText(fields.text(TEXT));
    // Only the placeholder goes through translation; the initial text is shown as it stands in the
    // data.
    editBox->setPlaceHolder(UILabelBase::translate(fields.text(PLACEHOLDER)));
    editBox->setFontColor(fields.color(TEXT_COLOR));
    editBox->setPlaceholderFontColor(fields.color(PLACEHOLDER_COLOR));
    editBox->setFontSize(static_cast<float>(fields.number(FONT_SIZE)));
    editBox->setPlaceholderFontSize(static_cast<float>(fields.number(PLACEHOLDER_FONT_SIZE)));
    // Zero or a negative number leaves the widget's own limit in place.
    if (fields.number(MAX_LENGTH) > 0) {
        editBox->setMaxLength(fields.number(MAX_LENGTH));
    }
    editBox->setInputMode(fields.choice<EditBox::InputMode>(INPUT_MODE));
    editBox->setInputFlag(fields.choice<EditBox::InputFlag>(INPUT_FLAG));
    editBox->setReturnType(fields.choice<EditBox::ReturnType>(RETURN_TYPE));
    addChild(editBox);
}

std::string UIEditBox::getText() const {
    return editBox ? editBox->getText() : "";
}

void UIEditBox::setText(const std::string& text) {
    if (editBox) {
        editBox->setText(text);
    }
}

void UIEditBox::setAnchorType(UIAnchorType type) {
    placeAtAnchor(type);
    if (editBox) {
        editBox->setPosition(getContentCenter());
    }
}

} // namespace cc
