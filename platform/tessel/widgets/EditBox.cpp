/*
 * Edits one line of text as UTF-8 bytes in `text`, with a label, placeholder and caret drawn from
 * it. Typed characters pass the mode's filter, the length limit and the case rule, then go through
 * `setText` into `refresh`, which rebuilds what is seen. `setEditing` switches the caret and the
 * listener for taps elsewhere on and off together, and the `editing` flag decides whether keys
 * have any effect.
 */
#include "tessel/widgets/EditBox.h"

#include "tessel/actions/Actions.h"
#include "tessel/events/EventDispatcher.h"
#include "tessel/scene/ColorLayer.h"
#include "tessel/text/Label.h"
#include "tessel/text/Utf8.h"
#include "tessel/widgets/Layout.h"
#include "tessel/widgets/NineSliceSprite.h"

#include <algorithm>

namespace tessel {
namespace {

constexpr float PADDING = 8;
constexpr float CARET_WIDTH = 2;
constexpr float CARET_BLINK_SECONDS = 0.5f;
/// Of the box's height, until a size is given.
constexpr float FONT_SHARE = 0.55f;
constexpr char32_t PASSWORD_DOT = U'\u2022';
/// Ahead of every listener that could swallow the tap.
constexpr int OUTSIDE_TAP_PRIORITY = -1000;

// Applied to typed characters only; `setText` takes its value unfiltered. Email and URL modes
// refuse spaces and ASCII control characters but let letters beyond ASCII through. The default
// case covers `Any` and `SingleLine`, and drops line breaks along with the other control
// characters.
bool accepts(EditBox::InputMode mode, char32_t code) {
    using enum EditBox::InputMode;
    const auto isAmong = [code](std::u32string_view allowed) { return allowed.find(code) != allowed.npos; };
    switch (mode) {
    case Numeric: return isAmong(U"0123456789");
    case Decimal: return isAmong(U"0123456789.-");
    case PhoneNumber: return isAmong(U"0123456789+-*# ");
    case EmailAddress:
    case Url: return code > ' ' && code != U'\x7F';
    default: return code >= ' ' && code != U'\x7F';
    }
}

/// The character in the case that the flag asks for after `before`.
char32_t withCase(EditBox::InputFlag flag, std::u32string_view before, char32_t code) {
    using enum EditBox::InputFlag;
    // The distance between the cases holds for ASCII letters only, so the tests below leave an
    // accented letter as it was typed.
    constexpr char32_t TO_LOWER = 'a' - 'A';
    const bool startsSentence =
        before.empty() || before.ends_with(U". ") || before.ends_with(U"! ") || before.ends_with(U"? ");
    const bool upper = flag == Uppercase || (flag == CapitalizeSentences && startsSentence) ||
                       (flag == CapitalizeWords && (before.empty() || before.ends_with(' ')));
    if (upper && code >= 'a' && code <= 'z')
        return code - TO_LOWER;
    return flag == Lowercase && code >= 'A' && code <= 'Z' ? code + TO_LOWER : code;
}

} // namespace

EditBox* EditBox::create(Size size, const std::string& background) {
    // The throwaway label tests whether a system font can be had, because the constructor uses its
    // labels without checking them for null.
    return Label::createWithSystemFont("", 1) ? autoreleased(new EditBox(size, background)) : nullptr;
}

EditBox::EditBox(Size size, const std::string& background)
    : field(Layout::create()), label(Label::createWithSystemFont("", size.height * FONT_SHARE)),
      placeholder(Label::createWithSystemFont("", size.height * FONT_SHARE)),
      caret(ColorLayer::create(Color4B::WHITE)) {
    setContentSize(size);
    if (NineSliceSprite* picture = NineSliceSprite::create(background)) {
        picture->setAnchorPoint({0, 0});
        picture->setContentSize(size);
        addChild(picture);
    }
    field->setClippingEnabled(true);
    field->setPosition(PADDING, 0);
    // The padding is taken off both sides: a box 200 wide gets a field 184 wide that starts at 8.
    field->setContentSize({size.width - 2 * PADDING, size.height});
    addChild(field);
    for (Label* line : {label, placeholder}) {
        line->setAnchorPoint({0, 0.5f});
        line->setPosition(0, size.height / 2);
        field->addChild(line);
    }
    placeholder->setTextColor(Color4B(Color3B::GRAY));
    caret->setVisible(false);
    field->addChild(caret);
    listen();
}

EditBox::~EditBox() = default;

void EditBox::listen() {
    setTouchEnabled(true);
    TextInputListener* typing = TextInputListener::create();
    typing->onText = [this](const std::string& typed, Event*) {
        if (editing && isVisibleInTree())
            type(typed);
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(typing, this);

    KeyListener* keys = KeyListener::create();
    keys->onKeyPressed = [this](KeyCode key, Event*) {
        if (key == KeyCode::Enter)
            setEditing(false);
        else if (key == KeyCode::Backspace && editing && isVisibleInTree())
            eraseLast();
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
}

void EditBox::onTouch(TouchPhase phase, const Touch& touch) {
    if (phase == TouchPhase::Ended && hitTest(touch.getLocation()))
        setEditing(true);
}

void EditBox::onExit() {
    // Must run on the way out: the outside listener captures `this` and has a fixed priority
    // instead of being registered for this node, so it is removed by hand.
    setEditing(false);
    Widget::onExit();
}

void EditBox::setEditing(bool value) {
    // Besides saving work, this keeps a tap inside the box during editing from registering a
    // second outside listener over the first.
    if (editing == value)
        return;
    editing = value;
    if (!editing) {
        caret->stopAllActions();
        caret->setVisible(false);
        // The member keeps its reference after the removal. A tap elsewhere gets here from that
        // listener's own callback, which must not be destroyed while it runs.
        getEventDispatcher()->removeEventListener(outsideListener);
        return;
    }
    outsideListener = TouchListener::create();
    outsideListener->onTouchBegan = [this](Touch* touch, Event*) {
        setEditing(hitTest(touch->getLocation()));
        // The touch is not claimed, so the tap that ends editing can still reach what lies under
        // it.
        return false;
    };
    getEventDispatcher()->addEventListenerWithFixedPriority(outsideListener, OUTSIDE_TAP_PRIORITY);
    // Comes after `editing` is set, since `refresh` shows the caret only then.
    refresh();
}

// Characters are added one at a time, so that the case rule sees those just before them. With
// `CapitalizeWords`, "ab cd" typed at once into an empty box becomes "Ab Cd". The limit counts
// code points, not bytes, and what exceeds it is dropped.
void EditBox::type(std::string_view typed) {
    std::u32string codePoints = decodeUtf8(text);
    for (const char32_t code : decodeUtf8(typed))
        if (accepts(mode, code) && static_cast<int>(codePoints.size()) < maxLength)
            codePoints += withCase(flag, codePoints, code);
    setText(encodeUtf8(codePoints));
}

void EditBox::eraseLast() {
    // Decoding first removes a whole code point; cutting the last byte of "é" would leave broken
    // UTF-8.
    std::u32string codePoints = decodeUtf8(text);
    if (!codePoints.empty())
        codePoints.pop_back();
    setText(encodeUtf8(codePoints));
}

void EditBox::setText(const std::string& value) {
    text = value;
    refresh();
}

void EditBox::setPlaceHolder(const std::string& value) {
    placeholder->setString(value);
}

const std::string& EditBox::getPlaceHolder() const {
    return placeholder->getString();
}

void EditBox::setFontColor(Color4B color) {
    label->setTextColor(color);
    // The caret takes the colour without its alpha.
    caret->setColor(color.rgb());
}

void EditBox::setPlaceholderFontColor(Color4B color) {
    placeholder->setTextColor(color);
}

void EditBox::setFontSize(float size) {
    label->setFontSize(size);
    // The text's width and the caret's height both follow the font size, so both have to be placed
    // again.
    refresh();
}

void EditBox::setPlaceholderFontSize(float size) {
    placeholder->setFontSize(size);
}

void EditBox::setInputFlag(InputFlag value) {
    flag = value;
    refresh();
}

void EditBox::refresh() {
    const bool hidden = flag == InputFlag::Password;
    // One dot stands for each code point, so "né", three bytes long, shows two dots.
    label->setString(hidden ? encodeUtf8(std::u32string(decodeUtf8(text).size(), PASSWORD_DOT)) : text);
    placeholder->setVisible(text.empty());
    // A text that is too long slides left, so that its end stays in view.
    const Size room = field->getContentSize();
    // `end` is where the text stops and the caret stands. In a field 184 wide, a text of 40 ends
    // at 40 and starts at 0; a text of 250 ends at 182, which leaves room for the caret, and
    // starts at -68.
    const float end = std::min(label->getContentSize().width, room.width - CARET_WIDTH);
    label->setPositionX(end - label->getContentSize().width);
    caret->setContentSize({CARET_WIDTH, label->getFontSize()});
    caret->setPosition(end, (room.height - label->getFontSize()) / 2);
    if (editing)
        showCaret();
}

void EditBox::showCaret() {
    using namespace actions;
    // Each refresh during editing restarts the blink from its visible half, and stopping the old
    // cycle keeps two from running at once.
    caret->stopAllActions();
    caret->setVisible(true);
    caret->runAction(repeatForever(sequence({delay(CARET_BLINK_SECONDS), hide(), delay(CARET_BLINK_SECONDS), show()})));
}

} // namespace tessel
