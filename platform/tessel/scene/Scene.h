#pragma once

#include "tessel/scene/Node.h"

#include <vector>

namespace tessel {

class Camera;

/// The root of a tree that the Director can run. From construction it has the window's size and a default camera.
class Scene : public Node {
public:
    static Scene* create();
    Scene();
    ~Scene() override;

    /// Looks straight at the window, so that a unit at depth 0 is a design unit. It is not among the children.
    Camera* getDefaultCamera() const;
    /// Visits the tree once for each visible camera, the default one last.
    virtual void render(Renderer& renderer);
    /// Exits, if it is on stage, and cleans up.
    void leaveStage();

private:
    friend class Camera;

    Ref<Camera> defaultCamera;
    /// The others that are on stage in this tree, in order of entering.
    std::vector<Camera*> cameras;
};

} // namespace tessel
