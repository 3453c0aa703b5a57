#pragma once

#include "qorCore/component/base/CreateSimpleT.h"
#include "tessel/scene/ClippingNode.h"

namespace cc {

/// A clipping node that shows everything, not nothing, while it has no stencil.
class ClippingNode : public CreateSimpleT<ClippingNode, tessel::ClippingNode> {
public:
    void visit(tessel::Renderer& renderer, const tessel::Mat4& parentTransform) override {
        if (getStencil()) {
            tessel::ClippingNode::visit(renderer, parentTransform);
        } else {
            Node::visit(renderer, parentTransform);
        }
    }
};

} // namespace cc
