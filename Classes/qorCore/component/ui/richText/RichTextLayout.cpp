/*
 * Lays out the elements of a rich text as rows of child nodes. Visiting a visible text lays it out
 * again if the dirty flag is set: formatText drops the children and hands each element to the
 * handler for its type, the handlers fill the rows and use up roomLeft, and formarRenderers then
 * positions the nodes and works out the size. With ignoresSize the text runs on one line of any
 * width; without it, rows wrap at givenSize.width.
 */
#include "qorCore/component/ui/richText/RichText.h"

#include "qorCore/component/ui/richText/ListenerComponent.h"
#include "qorCore/component/ui/richText/RichElementCustomNode.h"
#include "qorCore/component/ui/richText/RichElementImage.h"
#include "qorCore/component/ui/richText/RichElementText.h"
#include "tessel/files/FileSystem.h"
#include "tessel/scene/Sprite.h"
#include "tessel/text/Label.h"
#include "tessel/text/Utf8.h"

#include <algorithm>
#include <cctype>

namespace cc {
namespace {

using tessel::Color4B;
using tessel::Label;
using Text = std::u32string_view;

constexpr char32_t LAST_ASCII = 127;

bool isWordCharacter(char32_t character) {
    // The range is checked first because std::isalnum is only defined for values that fit an
    // unsigned char. Characters beyond ASCII therefore count as no part of a word, so a row may
    // break before any Chinese character.
    return character <= LAST_ASCII && std::isalnum(static_cast<int>(character));
}

bool isSpace(char32_t character) {
    return character <= LAST_ASCII && std::isspace(static_cast<int>(character));
}

/// The most characters that are no wider than `room`, measured in the label's font. The search starts small, so a
/// row costs the same however much text follows it.
std::size_t countFitting(Label& ruler, Text text, float room) {
    const auto fits = [&](std::size_t count) {
        ruler.setString(tessel::encodeUtf8(text.substr(0, count)));
        return ruler.getContentSize().width <= room;
    };
    // Throughout the search, fitting characters are known or taken to fit and tooMany are not. If
    // 5 of 100 characters fit, the counts measured are 1, 3, 7, 5 and 6.
    std::size_t fitting = 0;
    std::size_t tooMany = text.size() + 1;
    while (fitting + 1 < tooMany) {
        const std::size_t count = std::min(2 * fitting + 1, (fitting + tooMany) / 2);
        (fits(count) ? fitting : tooMany) = count;
    }
    return fitting;
}

/// Splits before a character that is no letter or digit, though never before the last one.
std::size_t findSplitPositionForWord(Text text, std::size_t fitting, bool rowIsEmpty) {
    // One unbroken word has no place to split: it goes whole on an empty row, and otherwise 0
    // sends it to the next. Empty text also ends here, so the subtraction below cannot wrap round.
    if (std::ranges::all_of(text, isWordCharacter)) {
        return rowIsEmpty ? text.size() : 0;
    }
    const Text candidates = text.substr(0, text.size() - 1);
    // Searches backwards, starting at fitting itself, since a break there still leaves only
    // fitting characters before it. For "hello world foo" with 7 fitting, positions 7 and 6 are
    // letters and 5 is the space, so "hello" stays on the row.
    for (std::size_t position = std::min(fitting + 1, candidates.size()); position-- > 0;) {
        if (!isWordCharacter(text[position])) {
            return position;
        }
    }
    // No break lies within the room. An empty row takes the word up to the first break beyond the
    // room, although it sticks out; a row with content gets 0, so that the word is tried on a
    // fresh row.
    return rowIsEmpty ? std::ranges::find_if_not(candidates, isWordCharacter) - candidates.begin() : 0;
}

Label* createStyledLabel(const RichElementText::Style& style) {
    const bool hasFontFile = tessel::FileSystem::instance().isFileExist(style.fontName);
    Label* label = hasFontFile ? Label::createWithTTF("", style.fontName, style.fontSize)
                               : Label::createWithSystemFont("", style.fontSize);
    // handleTextRenderer makes its ruler first and skips the element on null; createLabel makes
    // its label in the same style and relies on that check.
    if (!label) {
        return nullptr;
    }
    using Switch = std::pair<RichElementText::Flag, void (Label::*)()>;
    for (const auto& [flag, enable] : {Switch{RichElementText::ITALICS_FLAG, &Label::enableItalics},
                                       Switch{RichElementText::BOLD_FLAG, &Label::enableBold},
                                       Switch{RichElementText::UNDERLINE_FLAG, &Label::enableUnderline},
                                       Switch{RichElementText::STRIKETHROUGH_FLAG, &Label::enableStrikethrough}}) {
        if (style.flags & flag) {
            (label->*enable)();
        }
    }
    if (style.flags & RichElementText::OUTLINE_FLAG && style.outlineSize > 0) {
        label->enableOutline(Color4B(style.outlineColor), static_cast<float>(style.outlineSize));
    }
    if (style.flags & RichElementText::SHADOW_FLAG) {
        label->enableShadow(Color4B(style.shadowColor), style.shadowOffset.toVec2(),
                            static_cast<float>(style.shadowBlurRadius));
    }
    if (style.flags & RichElementText::GLOW_FLAG) {
        label->enableGlow(Color4B(style.glowColor));
    }
    return label;
}

tessel::Size measureRow(const std::vector<tessel::Node*>& row) {
    tessel::Size size;
    for (const tessel::Node* node : row) {
        size = {size.width + node->getContentSize().width, std::max(size.height, node->getContentSize().height)};
    }
    return size;
}

} // namespace

void RichText::ignoreContentAdaptWithSize(bool ignore) {
    dirty |= std::exchange(ignoresSize, ignore) != ignore;
}

void RichText::setContentSize(const tessel::Size& size) {
    // The given size is kept apart from the size passed to Widget, which on one line is textSize.
    // Only a real change asks for a new layout, so formarRenderers can call this with givenSize to
    // publish textSize without setting the flag again.
    dirty |= std::exchange(givenSize, size) != size;
    Widget::setContentSize(ignoresSize ? textSize : givenSize);
}

void RichText::visit(tessel::Renderer& renderer, const tessel::Mat4& parentTransform) {
    // The layout has to come before Widget::visit, so that this frame draws the new children. A
    // hidden text keeps its dirty flag and is laid out once it is shown.
    if (isVisible()) {
        formatText();
    }
    Widget::visit(renderer, parentTransform);
}

void RichText::formatText() {
    if (!std::exchange(dirty, false)) {
        return;
    }
    // Without clean-up, since a custom node comes back and must go on playing.
    removeAllChildrenWithCleanup(false);
    // The handlers place nodes into rows.back() or rows.front(), so a row must exist before the
    // first element.
    addNewLine();
    for (const RichElement* element : elements) {
        switch (element->getType()) {
        case RichElement::Type::TEXT: handleTextRenderer(static_cast<const RichElementText&>(*element)); break;
        case RichElement::Type::IMAGE: handleImageRenderer(static_cast<const RichElementImage&>(*element)); break;
        case RichElement::Type::CUSTOM:
            handleCustomRenderer(static_cast<const RichElementCustomNode&>(*element).getNode());
            break;
        case RichElement::Type::NEWLINE: addNewLine(); break;
        }
    }
    formarRenderers();
    // The rows hold plain pointers for this pass only. Left in place, they would be positioned
    // again, together with the new rows, by the next layout.
    rows.clear();
}

void RichText::addNewLine() {
    rows.emplace_back();
    roomLeft = givenSize.width;
}

void RichText::place(tessel::Node* node) {
    place(node, rows.back());
}

void RichText::place(tessel::Node* node, Row& row) {
    addChild(node);
    row.push_back(node);
    roomLeft -= node->getContentSize().width;
}

void RichText::makeLink(tessel::Node* node, const std::string& url) {
    ListenerComponent::create(node, url, watcher.guard([this](const std::string& target) { openUrl(target); }));
}

Label* RichText::createLabel(const RichElementText& element, const std::string& text) {
    Label* label = createStyledLabel(element.getStyle());
    label->setString(text);
    label->setTextColor(Color4B(element.getColor()));
    label->setOpacity(element.getOpacity());
    if (element.getStyle().flags & RichElementText::URL_FLAG) {
        makeLink(label, element.getStyle().url);
    }
    return label;
}

void RichText::handleTextRenderer(const RichElementText& element) {
    Label* ruler = createStyledLabel(element.getStyle());
    if (!ruler) {
        return;
    }
    // Splitting works on whole code points, since a cut in the UTF-8 bytes could fall in the
    // middle of a character.
    const std::u32string characters = tessel::decodeUtf8(element.getText());
    // One-line text is all on the first row, whatever line breaks come before it.
    if (ignoresSize) {
        if (!characters.empty()) {
            place(createLabel(element, tessel::encodeUtf8(characters)), rows.front());
        }
        return;
    }
    for (Text rest = characters; !rest.empty();) {
        // Exact comparison works because addNewLine assigns this very value and place only
        // subtracts widths from it.
        const bool rowIsEmpty = roomLeft == givenSize.width;
        std::size_t split = countFitting(*ruler, rest, roomLeft);
        const bool allFits = split == rest.size();
        if (!allFits && getWrapMode() == WrapMode::PerWord) {
            split = findSplitPositionForWord(rest, split, rowIsEmpty);
        }
        // What cannot be split on an empty row could not be on the next one either.
        if (allFits || (split == 0 && rowIsEmpty && !isSpace(rest.front()))) {
            place(createLabel(element, tessel::encodeUtf8(rest)));
            return;
        }
        // A split of 0 places nothing, and the same text is tried again with the full width of the
        // next row.
        if (split > 0) {
            place(createLabel(element, tessel::encodeUtf8(rest.substr(0, split))));
        }
        addNewLine();
        // One space at the break is dropped, so "hello world" split at 5 goes on with "world".
        // This also moves the loop forward when an empty row has no room for a leading space,
        // where the split is 0.
        rest.remove_prefix(split < rest.size() && isSpace(rest[split]) ? split + 1 : split);
    }
}

void RichText::handleImageRenderer(const RichElementImage& element) {
    tessel::Sprite* sprite = tessel::Sprite::create(element.getFilePath());
    if (!sprite) {
        return;
    }
    // A negative side keeps the picture's own length, while 0 is taken as given.
    const auto side = [](int given, float natural) { return given < 0 ? natural : static_cast<float>(given); };
    const tessel::Size natural = sprite->getContentSize();
    sprite->setContentSize({side(element.getWidth(), natural.width), side(element.getHeight(), natural.height)});
    makeLink(sprite, element.getUrl());
    handleCustomRenderer(sprite);
}

void RichText::handleCustomRenderer(tessel::Node* node) {
    if (!node) {
        return;
    }
    // A node cannot be split, so one that is too wide for the room left moves to a new row and is
    // placed there even if it is wider than that.
    if (!ignoresSize && node->getContentSize().width > roomLeft) {
        addNewLine();
    }
    place(node);
}

void RichText::formarRenderers() {
    textSize = {};
    float bottom = ignoresSize ? 0 : givenSize.height;
    for (const Row& row : rows) {
        const tessel::Size size = measureRow(row);
        if (!ignoresSize) {
            // Wrapped rows go down from the top edge. With a height of 100, a vertical space of 4
            // and rows 20 and 30 high, the bottoms are at 76 and 42, and a node 10 high in the
            // first row is centred at 81.
            bottom -= size.height + getVerticalSpace();
        }
        float x = 0;
        for (tessel::Node* node : row) {
            node->setAnchorPoint({0, 0});
            node->setPosition(x, ignoresSize ? bottom : bottom + (size.height - node->getContentSize().height) / 2);
            x += node->getContentSize().width;
        }
        if (ignoresSize) {
            bottom -= size.height;
        }
        textSize.width = ignoresSize ? textSize.width + size.width : std::max(textSize.width, size.width);
        textSize.height += size.height;
    }
    rowCount = ignoresSize ? 1 : static_cast<int>(rows.size());
    setContentSize(givenSize);
}

} // namespace cc
