/*
 * Keeps the elements and default styles of a rich text, and converts colours to and from strings.
 * Markup enters through `initWithXML`, which stores the defaults first and then has `MyXMLVisitor`
 * read the text inside a font element built from them. Changes to the elements or the defaults set
 * `dirty`, which tells the layout that its nodes must be made anew. The tag functions only pass on
 * to the visitor's shared table.
 */
#include "qorCore/component/ui/richText/RichText.h"

#include "qorCore/component/base/Lookup.h"
#include "qorCore/component/tools/Tools.h"
#include "qorCore/component/ui/richText/MyXMLVisitor.h"
#include "tessel/net/UrlOpener.h"

#include <algorithm>
#include <charconv>

namespace cc {

using tessel::Color3B;

RichText* RichText::createWithXML(const std::string& xml, const tessel::ValueMap& defaults, OpenUrlHandler handler) {
    RichText* text = create();
    return text->initWithXML(xml, defaults, std::move(handler)) ? text : nullptr;
}

bool RichText::initWithXML(const std::string& xml, const tessel::ValueMap& newDefaults, OpenUrlHandler handler) {
    // Must come before the font tag is built, since the tag reads the defaults back. Keys missing
    // from `newDefaults` keep their present values.
    setDefaults(newDefaults);
    setOpenUrlHandler(std::move(handler));
    const std::string font = "<font face=\"" + getFontFace() + "\" size=\"" + Tools::toString(getFontSize()) +
                             "\" color=\"" + getFontColor() + "\">";
    // The enclosing element gives the markup a single root, so plain text or several tags side by
    // side can be parsed, and it gives the outermost text the default face, size and colour.
    return MyXMLVisitor(*this).parse(font + xml + "</font>");
}

void RichText::setTagDescription(const std::string& tag, bool isFontElement, TagHandler handler) {
    MyXMLVisitor::setTagDescription(tag, isFontElement, std::move(handler));
}

void RichText::removeTagDescription(const std::string& tag) {
    MyXMLVisitor::removeTagDescription(tag);
}

Color3B RichText::color3BWithString(const std::string& text) {
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7 && text.size() != 9)) {
        return Color3B::WHITE;
    }
    // The short form has one digit for each channel, the others two. In the nine-character form
    // the last two digits, the alpha, are checked for length but not read.
    const int digits = text.size() == 4 ? 1 : 2;
    const auto channel = [&](int index) {
        const char* first = text.data() + 1 + index * digits;
        // Stays 0 if `from_chars` finds no number, so "#zz8000" gives a red of 0, not white.
        int value = 0;
        std::from_chars(first, first + digits, value, 16);
        // Doubles a single digit, as 0xab is 0xa * 0x10 + 0xb: for "#f80" the channels become 255,
        // 136 and 0.
        return digits == 1 ? value * 0x11 : value;
    };
    return {channel(0), channel(1), channel(2)};
}

std::string RichText::stringWithColor3B(const Color3B& color) {
    // Two digits for each channel, padded with zero, so that `color3BWithString` can read it back:
    // 255, 128, 0 gives "#ff8000".
    return Tools::string_format("#%02x%02x%02x", color.r, color.g, color.b);
}

std::string RichText::stringWithColor4B(const tessel::Color4B& color) {
    return stringWithColor3B(color.rgb()) + Tools::string_format("%02x", color.a);
}

void RichText::pushBackElement(RichElement* element) {
    insertElement(element, static_cast<int>(elements.size()));
}

void RichText::insertElement(RichElement* element, int index) {
    if (element) {
        // With three elements, index -5 inserts at the front and 99 at the end.
        elements.emplace(elements.begin() + std::clamp(index, 0, static_cast<int>(elements.size())), element);
        dirty = true;
    }
}

void RichText::removeElement(int index) {
    if (hasIndex(elements, index)) {
        elements.erase(elements.begin() + index);
        dirty = true;
    }
}

void RichText::removeElement(RichElement* element) {
    // An element that is not in the list gives an index equal to the size, which the other
    // overload ignores. If it is there more than once, only the first goes.
    removeElement(static_cast<int>(std::find(elements.begin(), elements.end(), element) - elements.begin()));
}

void RichText::removeAllElement() {
    elements.clear();
    dirty = true;
}

void RichText::setDefaults(const tessel::ValueMap& values) {
    // The parameters of the link effects have no start value.
    static const std::vector<std::string> effectKeys{
        KEY_ANCHOR_TEXT_OUTLINE_COLOR,       KEY_ANCHOR_TEXT_OUTLINE_SIZE,         KEY_ANCHOR_TEXT_SHADOW_COLOR,
        KEY_ANCHOR_TEXT_SHADOW_OFFSET_WIDTH, KEY_ANCHOR_TEXT_SHADOW_OFFSET_HEIGHT, KEY_ANCHOR_TEXT_SHADOW_BLUR_RADIUS,
        KEY_ANCHOR_TEXT_GLOW_COLOR};
    // A key is known if the defaults already hold it or if it is one of the effect keys above.
    // Others, such as `KEY_URL`, are dropped silently.
    for (const auto& [key, value] : values) {
        if (defaults.contains(key) || std::ranges::count(effectKeys, key) > 0) {
            setDefault(key.c_str(), value);
        }
    }
}

void RichText::setDefault(const char* key, tessel::Value value) {
    // Does not compare with the old value, so setting the same one again still marks the text
    // dirty.
    defaults[key] = std::move(value);
    dirty = true;
}

void RichText::setWrapMode(WrapMode mode) {
    // Spares the text a new layout when the mode stays the same.
    if (mode != getWrapMode()) {
        setDefault(KEY_WRAP_MODE, static_cast<int>(mode));
    }
}

// The rival options share one key, so switching one on replaces another. Switching off resets the
// key only if it holds that option: with the outline on, choosing the shadow with `enabled` false
// leaves the outline alone.
void RichText::choose(const char* key, const char* value, const char* none, bool enabled) {
    if (enabled || isChosen(key, value)) {
        setDefault(key, enabled ? value : none);
    }
}

void RichText::setAnchorTextDel(bool enabled) {
    choose(KEY_ANCHOR_TEXT_LINE, VALUE_TEXT_LINE_DEL, VALUE_TEXT_LINE_NONE, enabled);
}

void RichText::setAnchorTextUnderline(bool enabled) {
    choose(KEY_ANCHOR_TEXT_LINE, VALUE_TEXT_LINE_UNDER, VALUE_TEXT_LINE_NONE, enabled);
}

void RichText::setAnchorTextOutline(bool enabled, const Color3B& color, int size) {
    choose(KEY_ANCHOR_TEXT_STYLE, VALUE_TEXT_STYLE_OUTLINE, VALUE_TEXT_STYLE_NONE, enabled);
    // Stored as a string because `getDefaultColor` parses it on the way back.
    setDefault(KEY_ANCHOR_TEXT_OUTLINE_COLOR, stringWithColor3B(color));
    setDefault(KEY_ANCHOR_TEXT_OUTLINE_SIZE, size);
}

int RichText::getAnchorTextOutlineSize() const {
    // This key has no start value, so until one is set the size is that of a plain `Style`, -1.
    return valueOr(findIn(defaults, KEY_ANCHOR_TEXT_OUTLINE_SIZE), RichElementText::Style{}.outlineSize).asInt();
}

void RichText::setAnchorTextShadow(bool enabled, const Color3B& color, const tessel::Size& offset, int blurRadius) {
    choose(KEY_ANCHOR_TEXT_STYLE, VALUE_TEXT_STYLE_SHADOW, VALUE_TEXT_STYLE_NONE, enabled);
    setDefault(KEY_ANCHOR_TEXT_SHADOW_COLOR, stringWithColor3B(color));
    setDefault(KEY_ANCHOR_TEXT_SHADOW_OFFSET_WIDTH, offset.width);
    setDefault(KEY_ANCHOR_TEXT_SHADOW_OFFSET_HEIGHT, offset.height);
    setDefault(KEY_ANCHOR_TEXT_SHADOW_BLUR_RADIUS, blurRadius);
}

tessel::Size RichText::getAnchorTextShadowOffset() const {
    const tessel::Size plain = RichElementText::Style{}.shadowOffset;
    // Each side falls back on its own: if only a width of 5 was set, the offset is 5, -2.
    return {valueOr(findIn(defaults, KEY_ANCHOR_TEXT_SHADOW_OFFSET_WIDTH), plain.width).asFloat(),
            valueOr(findIn(defaults, KEY_ANCHOR_TEXT_SHADOW_OFFSET_HEIGHT), plain.height).asFloat()};
}

void RichText::setAnchorTextGlow(bool enabled, const Color3B& color) {
    choose(KEY_ANCHOR_TEXT_STYLE, VALUE_TEXT_STYLE_GLOW, VALUE_TEXT_STYLE_NONE, enabled);
    setDefault(KEY_ANCHOR_TEXT_GLOW_COLOR, stringWithColor3B(color));
}

void RichText::openUrl(const std::string& url) const {
    // Calls a copy, so the function stays alive even if it replaces the handler or releases this
    // text while it runs.
    if (const OpenUrlHandler handler = openUrlHandler) {
        handler(url);
    } else {
        tessel::openUrl(url);
    }
}

} // namespace cc
