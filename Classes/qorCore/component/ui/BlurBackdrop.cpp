/*
 * Shows a blurred picture of the scene while the real scene fades out, and reverses this on
 * leaving. The picture is drawn into one render texture, which is kept and drawn into again at
 * each appearance, then blurred in place.
 */
#include "qorCore/component/ui/BlurBackdrop.h"

#include "qorCore/component/scene/GameObjectManager.h"
#include "qorCore/component/shaders/SpriteBlur.h"
#include "qorCore/component/tools/Tools.h"
#include "tessel/actions/Actions.h"
#include "tessel/scene/Sprite.h"

namespace cc {
namespace {

namespace actions = tessel::actions;

constexpr float BLUR_RADIUS = 16;
constexpr float BLUR_SAMPLES = 4;
constexpr float FADE_IN_SECONDS = 0.3f;
constexpr float FADE_OUT_SECONDS = 0.2f;

/// A render texture's rows run bottom to top.
void coverWindowUpright(tessel::Sprite& sprite) {
    sprite.setRotationSkewX(180);
    // A sprite is placed by its centre, so half its size puts its lower left corner at the origin.
    sprite.setPosition(sprite.getContentSize().toVec2() / 2.0f);
}

void fadeIn(tessel::Node& node) {
    // A fade-out still running would otherwise go on to hide the node.
    node.stopAllActions();
    node.setVisible(true);
    node.runAction(actions::fadeIn(FADE_IN_SECONDS));
}

void fadeAway(tessel::Node& node) {
    node.stopAllActions();
    // Hidden at the end, so that a fully faded node is no longer drawn.
    node.runAction(actions::sequence({actions::fadeOut(FADE_OUT_SECONDS), actions::hide()}));
}

} // namespace

void BlurBackdrop::appear() {
    // Must come before the world starts to fade, or the picture would show it fading.
    takePicture();
    setOpacity(0);
    fadeIn(*this);
    if (tessel::Node* world = GameObjectManager::getInstance().getSceneNode()) {
        fadeAway(*world);
    }
}

void BlurBackdrop::disappear() {
    if (isVisible()) {
        fadeAway(*this);
    }
    if (tessel::Node* world = GameObjectManager::getInstance().getSceneNode(); world && !world->isVisible()) {
        fadeIn(*world);
    }
}

void BlurBackdrop::takePicture() {
    tessel::Node& layer = *getParent();
    const bool wasVisible = layer.isVisible();
    // Hidden just for the picture, so that neither the pop-ups nor the backdrop itself is in it.
    layer.setVisible(false);
    if (picture) {
        Tools::screenShot(picture, false, {}, nullptr);
    } else {
        const auto keep = [this](tessel::RenderTexture* texture, const std::string&) { picture = texture; };
        Tools::screenShot(false, keep, nullptr, tessel::PixelFormat::RGBA8888);
    }
    layer.setVisible(wasVisible);
    // Without a texture from the first screenshot there is nothing to blur or show.
    if (!picture) {
        return;
    }
    blurPicture();
    // The sprite is made once. Later pictures go into the same texture, so it shows them too.
    if (getChildrenCount() == 0) {
        auto* sprite = tessel::Sprite::createWithTexture(picture->getTexture());
        coverWindowUpright(*sprite);
        addChild(sprite);
    }
}

void BlurBackdrop::blurPicture() {
    // If no blur sprite can be made, the picture stays sharp.
    if (auto* blur = SpriteBlur::createWithTexture(picture->getTexture(), BLUR_RADIUS, BLUR_SAMPLES)) {
        coverWindowUpright(*blur);
        picture->begin();
        blur->visitNow();
        picture->end();
    }
}

} // namespace cc
