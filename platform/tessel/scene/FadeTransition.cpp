/*
 * Runs two scenes inside a third: time moves the progress from 0 to 1, and drawing picks the scene
 * and the darkness from it. At the end the Director is asked to run the incoming scene. `handOver`
 * must come before `onExit` and `cleanup`, or these would also take that scene off stage.
 */
#include "tessel/scene/FadeTransition.h"

#include "tessel/loop/Director.h"
#include "tessel/render/Renderer.h"
#include "tessel/scene/Camera.h"

#include <cmath>

namespace tessel {
namespace {

/// Seconds; N frames of 1/60 reach N/60 whatever the rounding.
constexpr double TOLERANCE = 1e-4;
/// The progress at which the screen is black.
constexpr float MIDPOINT = 0.5f;

} // namespace

FadeTransition* FadeTransition::create(float duration, Scene* incoming) {
    return incoming ? autoreleased(new FadeTransition(duration, incoming)) : nullptr;
}

void FadeTransition::handOver(const Scene& successor) {
    if (incoming == &successor)
        incoming = nullptr;
}

void FadeTransition::onEnter() {
    Scene::onEnter();
    scheduleUpdate();
    if (!incoming->isRunning())
        incoming->onEnter();
}

void FadeTransition::onExit() {
    for (Scene* scene : {outgoing, incoming}) {
        if (scene && scene->isRunning())
            scene->onExit();
    }
    Scene::onExit();
}

void FadeTransition::cleanup() {
    for (Scene* scene : {outgoing, incoming}) {
        if (scene)
            scene->cleanup();
    }
    Scene::cleanup();
}

float FadeTransition::getProgress() const {
    // The end is a literal 1, so comparing with 1 is exact. A duration of 0 ends here too, before
    // the division.
    return elapsed + TOLERANCE >= duration ? 1.0f : static_cast<float>(elapsed / duration);
}

void FadeTransition::update(float dt) {
    elapsed += dt;
    // A scene that was asked for during the fade wins over the incoming one.
    Director& director = Director::instance();
    if (getProgress() == 1 && director.getRunningScene() == this && !director.getNextScene())
        director.replaceScene(incoming);
}

void FadeTransition::render(Renderer& renderer) {
    if (Scene* shown = getProgress() < MIDPOINT ? outgoing : incoming)
        shown->render(renderer);
    // Progress 0.25 gives 1 - 0.25 / 0.5 = 0.5, and 0.5 gives full black, which hides the change
    // of scene.
    const float darkness = 1 - std::abs(getProgress() - MIDPOINT) / MIDPOINT;
    // A camera's pass leaves its own projection in the renderer, so the black cover sets one
    // again.
    renderer.setProjection(getDefaultCamera()->getViewProjection());
    renderer.fillRect({{0, 0}, getContentSize()}, Color4F(0, 0, 0, darkness).toBytes(), Mat4(1.0f));
}

void FadeTransition::visit(Renderer& renderer, const Mat4& parentTransform) {
    if (incoming)
        incoming->visit(renderer, parentTransform);
}

} // namespace tessel
