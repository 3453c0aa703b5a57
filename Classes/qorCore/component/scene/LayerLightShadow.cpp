/*
 * Repaints a black render texture about ten times a second and clears a hole in it for each light,
 * all with one shared sprite. The lights come from three lists: objects, which are followed as
 * they move, fixed screen points, and flashes, which shrink and drop out. Nothing is painted until
 * the redraw that init schedules first runs.
 */
#include "qorCore/component/scene/LayerLightShadow.h"

#include "qorCore/component/scene/GameCameraManager.h"

#include <cstdlib>

namespace cc {
namespace {

constexpr float REDRAW_SECONDS = 0.1f;
/// The flicker swings between -1 and 1 in steps of 0.05.
constexpr int STEPS_TO_FULL_FLICKER = 20;
const tessel::Vec2 OBJECT_LIGHT_LIFT{0, 80};
const tessel::Vec2 OBJECT_LIGHT_SCALE{18, 20};
const tessel::Vec2 FIXED_LIGHT_SCALE{5, 9};

} // namespace

LayerLightShadow::LayerLightShadow(const tessel::Size& size, std::string lightImage)
    : lightImage(std::move(lightImage)) {
    setContentSize(size);
}

bool LayerLightShadow::init() {
    const glm::ivec2 pixels = getContentSize().toVec2();
    darkness = tessel::RenderTexture::create(pixels.x, pixels.y, tessel::PixelFormat::RGBA4444);
    light = tessel::Sprite::create(lightImage);
    if (!darkness || !light) {
        return false;
    }
    // The sprite adds no colour; it multiplies what is already there by 1 minus its alpha, so an
    // opaque pixel clears the darkness fully.
    light->setBlendFunc({tessel::BlendFactor::Zero, tessel::BlendFactor::OneMinusSrcAlpha});
    darkness->setPosition(getContentSize().toVec2() / 2.0f);
    addChild(darkness);
    schedule([this](float) { redraw(); }, REDRAW_SECONDS, "redraw");
    return true;
}

void LayerLightShadow::redraw() {
    flickerSteps += flickerDirection;
    if (std::abs(flickerSteps) == STEPS_TO_FULL_FLICKER) {
        flickerDirection = -flickerDirection;
    }
    const float flicker = static_cast<float>(flickerSteps) / STEPS_TO_FULL_FLICKER;
    // Goes before the drawing loop, so that the subtraction there leaves a scale above 0: scale 1
    // with step 0.25 is drawn at 0.75, 0.5 and 0.25, then erased.
    std::erase_if(tempLights, [](const TempLight& flash) { return flash.scale <= flash.step; });

    darkness->beginWithClear(tessel::Color4B::BLACK);
    for (const BaseObject* object : objects) {
        shine(object->getObjectScreenPosition() + OBJECT_LIGHT_LIFT, OBJECT_LIGHT_SCALE + flicker);
    }
    for (const tessel::Vec2& point : fixedLights) {
        shine(point, FIXED_LIGHT_SCALE + flicker);
    }
    for (TempLight& flash : tempLights) {
        flash.scale -= flash.step;
        shine(flash.point - GameCameraManager::getInstance().getCameraOffset(), tessel::Vec2(flash.scale));
    }
    darkness->end();
}

void LayerLightShadow::shine(tessel::Vec2 point, tessel::Vec2 extent) {
    light->setPosition(point);
    light->setScale(extent.x, extent.y);
    light->visitNow();
}

} // namespace cc
