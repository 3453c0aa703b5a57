#pragma once

#include "qorCore/component/base/CreateSimpleT.h"
#include "tessel/scene/Node.h"

#include <functional>
#include <optional>

namespace cc {

/// A node that is placed in the editor's coordinates, and keeps that place and its z-order whatever else moves it.
class SceneNode : public CreateSimpleT<SceneNode, tessel::Node> {
public:
    void setScreenPosition(tessel::Vec2 point) { screenPosition = point; }
    tessel::Vec2 getScreenPosition() const { return screenPosition; }
    void setForcedZOrder(int order) { forcedZOrder = order; }
    /// Runs before each drawing.
    void setCallback(std::function<void()> callback) { beforeDrawing = std::move(callback); }

    void visit(tessel::Renderer& renderer, const tessel::Mat4& parentTransform) override;

private:
    tessel::Vec2 screenPosition{0, 0};
    std::optional<int> forcedZOrder;
    std::function<void()> beforeDrawing;
};

} // namespace cc
