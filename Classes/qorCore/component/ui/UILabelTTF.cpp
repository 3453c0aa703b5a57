/*
 * Builds a label from a font file or the system font and styles it from the control data. The
 * system font is used when it is switched on and the current language is not listed as one that
 * keeps the font file. A label in a layout and a bare one share createLabel, but only the former
 * gets a block, an anchor and later changes of font file.
 */
#include "qorCore/component/ui/UILabelTTF.h"

#include "qorCore/component/editorData/MultiLanguageManager.h"
#include "qorCore/component/tools/Tools.h"
#include "qorCore/component/ui/UIControlFields.h"

#include <algorithm>

namespace cc {
namespace {

enum Field {
    TEXT = 3,
    FONT_FILE,
    FONT_SIZE,
    TEXT_COLOR,
    BOLD,
    ITALICS,
    GLOW,
    GLOW_COLOR,
    OUTLINE,
    OUTLINE_COLOR,
    OUTLINE_SIZE,
    SHADOW,
    SYSTEM_FONT = 24,
    FONT_FILE_LANGUAGES,
    SYSTEM_FONT_SIZES,
};

/// The rest of a "|" list from the current language's tag on; empty when the tag is not in it.
std::vector<std::string> fromCurrentLanguage(const UIControlFields& fields, Field field) {
    // Data without the last of these fields, or a text shorter than two characters, counts as an
    // empty list.
    if (!fields.has(SYSTEM_FONT_SIZES) || fields.text(field).size() < 2) {
        return {};
    }
    const std::vector<std::string> items = fields.list(field);
    // With "en|20|fr|18" and the tag "fr" this gives "fr" and "18"; for an unknown tag find
    // returns the end, so the range is empty.
    return {std::ranges::find(items, MultiLanguageManager::getInstance().getCurrentLanguageTag()), items.end()};
}

bool wantsSystemFont(const UIControlFields& fields) {
    return fields.isOn(SYSTEM_FONT) && fromCurrentLanguage(fields, FONT_FILE_LANGUAGES).empty();
}

int getSystemFontSize(const UIControlFields& fields) {
    const std::vector<std::string> tagAndSize = fromCurrentLanguage(fields, SYSTEM_FONT_SIZES);
    // The size is the item after the tag; a tag that is absent or has nothing after it falls back
    // to the common size.
    return tagAndSize.size() > 1 ? Tools::toInt(tagAndSize[1]) : fields.number(FONT_SIZE);
}

} // namespace

UILabelTTF::UILabelTTF(const std::string& form, const std::string& element, const UISourceControlData& data) {
    const UIControlFields fields(data);
    initFromBlock(form, element);
    fontFile = fields.text(FONT_FILE);
    // Decided once here, as setString needs it after the fields are gone.
    usesSystemFont = wantsSystemFont(fields);
    setInnerLabel(createLabel(fields, layoutRect.size.width));
    readAnchorAndActionIds(fields);
    setString(fields.text(TEXT));
    hideIfBlockIsHidden();
}

tessel::Label* UILabelTTF::CreateLabelTTFWithUISourceControlData(const UISourceControlData& data) {
    const UIControlFields fields(data);
    tessel::Label* bare = createLabel(fields, 0);
    if (bare) {
        bare->setString(translate(fields.text(TEXT)));
    }
    return bare;
}

tessel::Label* UILabelTTF::createLabel(const UIControlFields& fields, float wrapWidth) {
    tessel::Label* made =
        wantsSystemFont(fields)
            ? tessel::Label::createWithSystemFont("", static_cast<float>(getSystemFontSize(fields)))
            : tessel::Label::createWithTTF("", fields.text(FONT_FILE), static_cast<float>(fields.number(FONT_SIZE)));
    if (!made) {
        return nullptr;
    }
    if (fields.isOn(BOLD)) {
        made->enableBold();
    }
    if (fields.isOn(ITALICS)) {
        made->enableItalics();
    }
    if (fields.isOn(GLOW)) {
        made->enableGlow(fields.color(GLOW_COLOR));
    }
    if (fields.isOn(OUTLINE)) {
        made->enableOutline(fields.color(OUTLINE_COLOR), static_cast<float>(fields.number(OUTLINE_SIZE)));
    }
    made->setTextColor(fields.color(TEXT_COLOR));
    applyStyle(*made, fields, SHADOW, wrapWidth);
    return made;
}

void UILabelTTF::setString(const std::string& text) {
    // A system-font label has no font file to swap for the language's.
    if (label && !usesSystemFont) {
        label->setTTFFile(MultiLanguageManager::getInstance().getCurrentLanguageFontPath(fontFile));
    }
    UILabelBase::setString(text);
}

} // namespace cc
