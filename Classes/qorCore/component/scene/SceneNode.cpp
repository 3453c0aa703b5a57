/*
 * Applies the stored place and z-order after the callback and before the base visit, so what the
 * callback stores already counts for that drawing.
 */
#include "qorCore/component/scene/SceneNode.h"

#include "qorCore/component/base/CallIfSet.h"
#include "qorCore/component/tools/Tools.h"

namespace cc {

void SceneNode::visit(tessel::Renderer& renderer, const tessel::Mat4& parentTransform) {
    callIfSet(beforeDrawing);
    setPosition(Tools::ConvertPointToGL(screenPosition));
    if (forcedZOrder && *forcedZOrder != getLocalZOrder()) {
        setLocalZOrder(*forcedZOrder);
    }
    Node::visit(renderer, parentTransform);
}

} // namespace cc
