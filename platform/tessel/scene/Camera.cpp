#include "tessel/scene/Camera.h"

#include "tessel/loop/Director.h"
#include "tessel/render/Renderer.h"
#include "tessel/scene/Scene.h"

#include <glm/ext/matrix_clip_space.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

namespace tessel {
namespace {

/// A facing camera stands its area's height divided by this away, which is a field of view of about 60 degrees.
constexpr float HEIGHT_PER_DISTANCE = 1.1566f;
/// Nothing can be projected from the eye itself.
constexpr float NEAREST_PLANE = 1;
/// In distances of a facing camera: far enough for anything that is tilted or pushed back.
constexpr float FACING_FAR_PLANE = 16;

} // namespace

Camera* Camera::createPerspective(float fieldOfView, float aspectRatio, float nearPlane, float farPlane) {
    return autoreleased(new Camera(
        glm::perspective(toRadians(fieldOfView), aspectRatio, std::max(nearPlane, NEAREST_PLANE), farPlane)));
}

Camera* Camera::createFacing(const Size& area) {
    const float distance = area.height / HEIGHT_PER_DISTANCE;
    const Vec2 half = area.toVec2() / 2.0f;
    const Vec2 slope = half / distance * NEAREST_PLANE;
    auto* camera = autoreleased(new Camera(glm::frustum(-slope.x, slope.x, -slope.y, slope.y, NEAREST_PLANE,
                                                        NEAREST_PLANE + distance * FACING_FAR_PLANE)));
    camera->setPosition3D({half, distance});
    return camera;
}

Camera* Camera::getDefaultCamera() {
    const Scene* running = Director::instance().getRunningScene();
    return running ? running->getDefaultCamera() : nullptr;
}

Mat4 Camera::getViewProjection() const {
    return projection * getWorldToNodeTransform();
}

Vec2 Camera::project(const Vec3& worldPoint) const {
    const Vec4 clip = getViewProjection() * Vec4(worldPoint, 1);
    return (Vec2(clip) / clip.w + 1.0f) / 2.0f * Director::instance().getWinSize().toVec2();
}

void Camera::render(Renderer& renderer, Node& root) {
    if (!isVisible())
        return;
    Camera* const outer = std::exchange(visiting, this);
    renderer.setProjection(getViewProjection());
    root.visit(renderer, Mat4(1.0f));
    visiting = outer;
}

void Camera::onEnter() {
    scene = getScene();
    if (scene)
        scene->cameras.push_back(this);
    Node::onEnter();
}

void Camera::onExit() {
    if (Scene* left = std::exchange(scene, nullptr))
        std::erase(left->cameras, this);
    Node::onExit();
}

} // namespace tessel
