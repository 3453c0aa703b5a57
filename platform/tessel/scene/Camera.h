#pragma once

#include "tessel/scene/Node.h"

namespace tessel {

/// A perspective eye that looks along its own negative z axis. One that is on stage makes its scene be visited once
/// more each frame, drawing the nodes whose camera mask has its flag.
class Camera : public Node {
public:
    static constexpr unsigned short DEFAULT_FLAG = DEFAULT_CAMERA_MASK;

    /// The field of view is the upright one, in degrees.
    static Camera* createPerspective(float fieldOfView, float aspectRatio, float nearPlane, float farPlane);
    /// Stands over the middle of an area at depth 0 and sees exactly that area.
    static Camera* createFacing(const Size& area);

    /// The camera whose pass is under way; null outside a scene's pass.
    static Camera* getVisitingCamera() { return visiting; }
    /// That of the running scene, or null.
    static Camera* getDefaultCamera();

    void setCameraFlag(unsigned short value) { flag = value; }
    unsigned short getCameraFlag() const { return flag; }

    /// From the world to clip space.
    Mat4 getViewProjection() const;
    /// Where a world point appears in the window, in design units with y up.
    Vec2 project(const Vec3& worldPoint) const;
    /// Visits a tree as this camera sees it.
    void render(Renderer& renderer, Node& root);

    void onEnter() override;
    void onExit() override;

private:
    explicit Camera(const Mat4& projection) : projection(projection) {}

    static inline Camera* visiting = nullptr;

    Mat4 projection;
    unsigned short flag = DEFAULT_FLAG;
    Scene* scene = nullptr;
};

} // namespace tessel
