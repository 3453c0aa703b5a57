/*
 * Sets up a tree's root at the window's size, renders it through its cameras and takes it off
 * stage.
 */
#include "tessel/scene/Scene.h"

#include "tessel/loop/Director.h"
#include "tessel/scene/Camera.h"

namespace tessel {

Scene* Scene::create() {
    return autoreleased(new Scene);
}

Scene::Scene() : defaultCamera(Camera::createFacing(Director::instance().getWinSize())) {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::instance().getWinSize());
}

Scene::~Scene() = default;

Camera* Scene::getDefaultCamera() const {
    return defaultCamera;
}

void Scene::render(Renderer& renderer) {
    // Goes by index and reads the size each time, so the loop holds no iterator that a growing
    // list would invalidate.
    for (std::size_t i = 0; i < cameras.size(); ++i)
        cameras[i]->render(renderer, *this);
    defaultCamera->render(renderer, *this);
}

void Scene::leaveStage() {
    if (isRunning())
        onExit();
    cleanup();
}

} // namespace tessel
