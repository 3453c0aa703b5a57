/*
 * Builds a control around one sprite whose texture rectangle is as large as the layout rectangle,
 * leaving the texture's wrap modes to fill whatever the image does not cover. If the image cannot
 * be loaded, the control stays without a sprite.
 */
#include "qorCore/component/ui/UIBGSprite.h"

#include "qorCore/component/base/Lookup.h"
#include "qorCore/component/ui/UIControlFields.h"
#include "tessel/render/Image.h"
#include "tessel/render/Texture.h"
#include "tessel/scene/Sprite.h"

#include <array>
#include <optional>

namespace cc {
namespace {

using tessel::Wrap;

// This control has no anchor type field: the enter action is field 0 and the out action field 1,
// read together by readActionIds().
enum Field { ENTER_ACTION = 0, IMAGE = 2, HORIZONTAL_WRAP, VERTICAL_WRAP, BORDER_COLOR };

Wrap toWrap(int number) {
    // The position in the table is the number in the control data, so the order must stay. A
    // number outside 0 to 3 means Repeat.
    static constexpr std::array MODES{Wrap::Repeat, Wrap::MirroredRepeat, Wrap::ClampToEdge, Wrap::ClampToBorder};
    return valueOr(findAt(MODES, number), Wrap::Repeat);
}

std::string withoutOuterSpaces(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text.erase(0, text.find_first_not_of(' '));
}

} // namespace

UIBGSprite::UIBGSprite(const std::string& form, const std::string& element, const UISourceControlData& data) {
    const UIControlFields fields(data);
    initFromBlock(form, element);
    setAnchorPoint({0.5f, 0.5f});
    readActionIds(fields, ENTER_ACTION);
    addSprite(fields);
    hideIfBlockIsHidden();
}

// The wrap modes and the border belong to the texture, so this sprite has a texture of its own rather than the one
// that the cache shares with every other sprite of the image.
void UIBGSprite::addSprite(const UIControlFields& fields) {
    const std::optional<tessel::Image> image = tessel::Image::load(withoutOuterSpaces(fields.text(IMAGE)));
    tessel::Texture* own = image ? tessel::Texture::create(*image) : nullptr;
    tessel::Sprite* sprite = own ? tessel::Sprite::createWithTexture(own) : nullptr;
    if (!sprite) {
        return;
    }
    tessel::Texture& texture = *sprite->getTexture();
    texture.setFilter(tessel::Filter::Linear);
    texture.setWrap(toWrap(fields.number(HORIZONTAL_WRAP)), toWrap(fields.number(VERTICAL_WRAP)));
    texture.setBorderColor(fields.color(BORDER_COLOR));
    const tessel::Size& size = layoutRect.size;
    // Centres the image. A 100 x 100 texture in a 300 x 200 rectangle starts at (-100, -50), so
    // the wrap modes fill the space on all four sides; a larger texture is cropped to its middle.
    sprite->setTextureRect({(texture.getContentSize() - size).toVec2() / 2.0f, size});
    sprite->setPosition(size.toVec2() / 2.0f);
    addChild(sprite);
}

} // namespace cc
