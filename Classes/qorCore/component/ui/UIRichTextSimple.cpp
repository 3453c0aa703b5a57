/*
 * Shows markup by clearing the `RichText`, parsing the translated string and laying it out, then
 * placing the result by its measured size. `setString` is the centre of this: construction, new
 * text and late downloads all go through it, and it ends in `setAnchorType`, which positions the
 * text directly or inside the scroll list. The two extra tags are free functions that return a
 * custom node wrapped in a holder of the size the layout should reserve.
 */
#include "qorCore/component/ui/UIRichTextSimple.h"

#include "qorCore/component/animation/AniPlayer.h"
#include "qorCore/component/base/Lookup.h"
#include "qorCore/component/server/ImageDownload.h"
#include "qorCore/component/ui/UIControlFields.h"
#include "qorCore/component/ui/WeakElement.h"
#include "qorCore/component/ui/richText/RichElementCustomNode.h"
#include "qorCore/component/ui/richText/RichElementNewLine.h"
#include "tessel/render/TextureCache.h"
#include "tessel/scene/Sprite.h"

namespace cc {
namespace {

using tessel::Size;
using tessel::ValueMap;
using tessel::Vec2;

// The fields after `TEXT` count on from 3, up to 9 for `SCROLLABLE`, so their order here has to
// match the data.
enum Field { TEXT = 3, HORIZONTAL, FONT_FACE, FONT_COLOR, FONT_SIZE, VERTICAL_SPACE, SCROLLABLE };

// Marks a width or height that the tag does not give. It is passed along unchanged, so comparing
// it with `==` is exact.
constexpr float ABSENT = -1;

/// The tags belong to the process, so this is how a download finds its way back to the right label.
UIRichTextSimple* labelBeingParsed = nullptr;

float numberOr(const ValueMap& attributes, const char* name, float otherwise) {
    return valueOr(findIn(attributes, name), otherwise).asFloat();
}

// Also the result of a tag that cannot be shown, such as an animation without a name or a picture
// without a URL.
RichText::TagResult lineBreak() {
    return {{}, RichElementNewLine::create()};
}

RichText::TagResult centredInHolder(tessel::Node* content, const Size& size) {
    tessel::Node* holder = tessel::Node::create();
    holder->setCascadeOpacityEnabled(true);
    holder->setContentSize(size);
    content->setPosition(size.toVec2() / 2.0f);
    holder->addChild(content);
    return {{}, RichElementCustomNode::create(0, tessel::Color3B::WHITE, 255, holder)};
}

RichText::TagResult animationTag(const ValueMap& attributes) {
    const std::string name = memberOf(attributes, "name").asString();
    // A missing action becomes -1 and is rejected below, while 0 is a valid action.
    const int action = valueOr(findIn(attributes, "action"), -1).asInt();
    if (name.empty() || action < 0) {
        return lineBreak();
    }
    AniPlayer* player = AniPlayer::create(name, action, 0, true, AniPlayState::Loop, AniPlayType::Forward);
    if (!player) {
        return lineBreak();
    }
    const Vec2 scale(numberOr(attributes, "scaleX", 1), numberOr(attributes, "scaleY", 1));
    // The box is read before the player is scaled, so the factors are applied by hand: 100 by 50
    // with `scaleX` 0.5 reserves 50 by 50.
    const Size size(player->getCollisionBox().size.toVec2() * scale);
    player->setColor(RichText::color3BWithString(memberOf(attributes, "color").asString()));
    player->setScale(scale.x, scale.y);
    return centredInHolder(player, size);
}

// Each missing dimension is filled in by itself, without keeping proportions: a picture of 100 by
// 60 with only a width of 40 is shown at 40 by 60. Without a texture the natural size is zero.
void showPicture(tessel::Sprite& sprite, tessel::Texture* texture, const Size& wanted) {
    const Size natural = texture ? texture->getContentSize() : Size{};
    sprite.setTexture(texture);
    sprite.setTextureRect({{0, 0}, natural});
    sprite.setContentSize({wanted.width == ABSENT ? natural.width : wanted.width,
                           wanted.height == ABSENT ? natural.height : wanted.height});
}

void downloadPicture(const std::string& url, tessel::Ref<tessel::Sprite> sprite, const Size& wanted) {
    // The callback owns the sprite, so it can still be filled after the label has dropped it. The
    // label is held weakly, because it may be gone when the picture arrives.
    const auto onArrival = [sprite, wanted, label = WeakElement(labelBeingParsed)](tessel::Texture* texture) {
        if (!texture) {
            return;
        }
        showPicture(*sprite, texture, wanted);
        // A missing dimension means that the layout reserved room for another size, so the whole
        // label is built again. That parse comes back to `netImageTag`, which looks in the texture
        // cache before it downloads. With both dimensions given, the layout already fits.
        if (label && (wanted.width == ABSENT || wanted.height == ABSENT)) {
            label->setString(label->getString());
        }
    };
    downloadImage(url, onArrival);
}

RichText::TagResult netImageTag(const ValueMap& attributes) {
    const std::string url = memberOf(attributes, "url").asString();
    if (url.empty()) {
        return lineBreak();
    }
    const Size wanted{numberOr(attributes, "width", ABSENT), numberOr(attributes, "height", ABSENT)};
    tessel::TextureCache& cache = tessel::TextureCache::instance();
    tessel::Sprite* sprite = tessel::Sprite::create();
    tessel::Texture* texture = cache.getTextureForKey(url);
    // Until the download arrives, the default picture is shown if there is one, and its size fills
    // in for missing dimensions.
    if (!texture) {
        const std::string standIn = memberOf(attributes, "default").asString();
        texture = standIn.empty() ? nullptr : cache.addImage(standIn);
        downloadPicture(url, sprite, wanted);
    }
    showPicture(*sprite, texture, wanted);
    return centredInHolder(sprite, sprite->getContentSize());
}

} // namespace

UIRichTextSimple::UIRichTextSimple(const std::string& form, const std::string& element,
                                   const UISourceControlData& data) {
    const UIControlFields fields(data);
    initFromBlock(form, element);
    horizontal = fields.isOn(HORIZONTAL);
    setUpRichText(fields.decimal(VERTICAL_SPACE));
    richText->setFontFace(fields.text(FONT_FACE));
    richText->setFontSize(fields.decimal(FONT_SIZE));
    richText->setFontColor(RichText::stringWithColor3B(fields.color(FONT_COLOR).rgb()));
    // The list has to exist before `setString`, because `setAnchorType` chooses the way of placing
    // by whether there is one.
    if (fields.isOn(SCROLLABLE)) {
        createScrollList();
    } else {
        addChild(richText);
    }
    setString(fields.text(TEXT));
    readAnchorAndActionIds(fields);
    hideIfBlockIsHidden();
}

UIRichTextSimple::UIRichTextSimple(const std::string& text, const tessel::Rect& rect, bool horizontal,
                                   float verticalSpace)
    : horizontal(horizontal) {
    // There is no form block to read here, and `setUpRichText` takes its size from this rectangle.
    layoutRect = rect;
    setUpRichText(verticalSpace);
    addChild(richText);
    setString(text);
}

void UIRichTextSimple::setUpRichText(float verticalSpace) {
    richText->setContentSize(layoutRect.size);
    richText->setVerticalSpace(verticalSpace);
    // Registered before the label's first parse, so it does not matter which label is created
    // first.
    RichText::setTagDescription("aniplayer", false, animationTag);
    RichText::setTagDescription("netImage", false, netImageTag);
}

void UIRichTextSimple::createScrollList() {
    using Direction = tessel::ListView::Direction;
    scrollList = tessel::ListView::create();
    scrollList->setMagneticAllowedOutOfBoundary(false);
    scrollList->setDirection(horizontal ? Direction::Horizontal : Direction::Vertical);
    scrollList->setBounceEnabled(true);
    scrollList->setContentSize(layoutRect.size);
    // The element's origin is its centre, so the list starts half its size to the left and below:
    // 101 by 50 gives (-50, -25).
    scrollList->setPosition(-glm::trunc(layoutRect.size.toVec2() / 2.0f));
    scrollItem = tessel::Layout::create();
    scrollItem->setTouchEnabled(true);
    scrollItem->addChild(richText);
    scrollList->pushBackCustomItem(scrollItem);
    addChild(scrollList);
}

void UIRichTextSimple::setString(const std::string& text) {
    setString(text, false);
}

// The order matters: elements are parsed while `labelBeingParsed` is set, and the layout has to be
// done before the size is measured for placing.
void UIRichTextSimple::setString(const std::string& text, bool rebuildOnly) {
    richText->removeAllElement();
    labelBeingParsed = this;
    richText->initWithXML(translate(text));
    labelBeingParsed = nullptr;
    richText->ignoreContentAdaptWithSize(horizontal);
    richText->formatText();
    if (!rebuildOnly) {
        // The untranslated text is kept, so passing `getString()` back to `setString` translates
        // it again.
        storedText = text;
        // Setting the same type again moves the text to suit its new size.
        setAnchorType(getAnchorType());
    }
}

int UIRichTextSimple::getRenderElementsRowCount() const {
    return richText->getRowCount();
}

Size UIRichTextSimple::getRealSize() const {
    // One vertical space is added for each row, the last included: 3 rows with a space of 4 add
    // 12.
    return richText->getTextSize() +
           Size(0, richText->getVerticalSpace() * static_cast<float>(richText->getRowCount()));
}

void UIRichTextSimple::setAnchorType(UIAnchorType type) {
    // Only `TopLeft` without scrolling moves the origin to that corner. All other cases are placed
    // at the centre, though the base class still receives the type that was asked for.
    const bool fromTopLeft = !scrollList && type == UIAnchorType::TopLeft;
    placeAtAnchor(fromTopLeft ? type : UIAnchorType::Centre);
    UIBase::setAnchorType(type);
    richText->formatText();
    if (scrollList) {
        placeInScrollList();
    } else {
        // From the top left corner, the text's position is half the rectangle to the right and
        // down: (100, -50) for 200 by 100. From the centre, it is half the free room: text 60 high
        // in a height of 100 moves down by 20.
        const Size shift = fromTopLeft ? layoutRect.size : layoutRect.size - getRealSize();
        richText->setPosition(shift.width / 2, -shift.height / 2);
    }
}

void UIRichTextSimple::placeInScrollList() {
    const Size real = getRealSize();
    const Vec2 half = glm::trunc(layoutRect.size.toVec2() / 2.0f);
    scrollItem->setContentSize(real);
    // Aligns the top of the text's box with the top of the item. In a view 100 high, text 300 high
    // is put at y = 250, so the box reaches from 200 to 300.
    richText->setPosition(horizontal ? real.width / 2 : half.x, real.height - half.y);
    scrollList->forceDoLayout();
}

} // namespace cc
