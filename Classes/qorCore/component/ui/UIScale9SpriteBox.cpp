/*
 * Assembles the box from independent parts: a dimming layer, touch catching and the nine-slice
 * sprite. A missing picture leaves the sprite null while the other parts still work. The sprite
 * first takes the size of the layout rectangle, and `onFormReadyLogic` sizes it again once the
 * form's scaling applies.
 */
#include "qorCore/component/ui/UIScale9SpriteBox.h"

#include "qorCore/component/shaders/ShaderManager.h"
#include "qorCore/component/ui/UIControlFields.h"
#include "qorCore/component/ui/UIManager.h"
#include "tessel/files/FileSystem.h"
#include "tessel/render/ProgramState.h"
#include "tessel/render/TextureCache.h"
#include "tessel/scene/ColorLayer.h"

namespace cc {
namespace {

enum Field { ENTER_ACTION = 0, IMAGE = 2, LEFT, RIGHT, TOP, BOTTOM, DIMMER_COLOR, TOUCH_MODE, OUTSIDE_ACTION };

constexpr float DIMMER_SCALE = 10'000;

} // namespace

UIScale9SpriteBox::UIScale9SpriteBox(const std::string& form, const std::string& element,
                                     const UISourceControlData& data) {
    const UIControlFields fields(data);
    initFromBlock(form, element);
    readActionIds(fields, ENTER_ACTION);
    if (fields.hasColor(DIMMER_COLOR)) {
        addDimmer(fields.color(DIMMER_COLOR));
    }
    // Visibility is passed as a function, so that the current state can be asked for instead of
    // the one at construction.
    catchTouches(fields.choice<CatchMode>(TOUCH_MODE), fields.number(OUTSIDE_ACTION),
                 [this] { return isVisibleInTree(); });
    if (tessel::FileSystem::instance().isFileExist(fields.text(IMAGE))) {
        addSprite(fields);
    }
    hideIfBlockIsHidden();
}

void UIScale9SpriteBox::addDimmer(const tessel::Color4B& color) {
    tessel::ColorLayer* dimmer = tessel::ColorLayer::create(color);
    dimmer->setIgnoreAnchorPointForPosition(false);
    // Anchored in its middle, the layer grows evenly to all sides, so it reaches past the screen
    // edges wherever the box sits.
    dimmer->setAnchorPoint({0.5f, 0.5f});
    dimmer->setScale(DIMMER_SCALE);
    // The negative order puts the layer behind the picture, which is added with the default order.
    addChild(dimmer, -1);
}

void UIScale9SpriteBox::addSprite(const UIControlFields& fields) {
    sprite = tessel::NineSliceSprite::create(fields.text(IMAGE));
    if (!sprite) {
        return;
    }
    sprite->setInsets(fields.decimal(LEFT), fields.decimal(RIGHT), fields.decimal(TOP), fields.decimal(BOTTOM));
    sprite->setContentSize(layoutRect.size);
    if (getBlockValue(FormDataType::Dissolve) == 1) {
        prepareDissolve();
    }
    addChild(sprite);
}

void UIScale9SpriteBox::prepareDissolve() {
    tessel::ProgramState* state = ShaderManager::getInstance().getOrCreateWithGLProgram("shader/dissolve.fsh", false);
    // Without the shader the picture keeps its normal program and is shown undissolved.
    if (!state) {
        return;
    }
    state->setUniformTexture("_DissolveMap", tessel::TextureCache::instance().addImage("CodeUse/dissolve.png"));
    state->setUniformFloat("_DissolveThreshold", 0);
    state->setUniformVec4("_Color", {0, 0, 0, 0});
    sprite->setProgramState(state);
}

// Hands out the state whose uniforms `prepareDissolve` has set, so that callers can change them
// later.
tessel::ProgramState* UIScale9SpriteBox::getBaseGLProgramState() const {
    return sprite ? sprite->getProgramState() : nullptr;
}

void UIScale9SpriteBox::onFormReadyLogic() {
    // `placeScaled` comes first in the condition, so the box is placed even when it has no
    // picture.
    if (!placeScaled() || !sprite) {
        return;
    }
    const UIManager& manager = UIManager::getInstance();
    const tessel::Size unscaled = manager.getBlockRect(getFormName(), getElementName()).size;
    const float largerFactor = std::max(manager.getLayoutScale().x, manager.getLayoutScale().y);
    // `Cover` scales both sides by the larger factor and so keeps the proportions: 100 by 50 with
    // factors 2 and 1.5 becomes 200 by 100, not 200 by 75.
    sprite->setContentSize(getPlacement() == Placement::Cover ? unscaled * largerFactor : layoutRect.size);
}

} // namespace cc
