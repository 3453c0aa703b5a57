#pragma once

#include "tessel/scene/Node.h"

namespace tessel {

/// Shows its children only where its stencil draws, or, inverted, only where it does not. The stencil is a tree of its
/// own in this node's space: it is never seen, and it enters and leaves the stage with this node.
/// Without a visible stencil nothing shows, or everything when inverted.
class ClippingNode : public Node {
public:
    static ClippingNode* create(Node* stencil = nullptr);

    void setStencil(Node* value);
    Node* getStencil() const { return stencil; }
    void setInverted(bool value) { inverted = value; }
    bool isInverted() const { return inverted; }
    /// Only the stencil's pixels of a greater alpha count. At 1, the default, all its pixels do.
    void setAlphaThreshold(float value) { alphaThreshold = value; }
    float getAlphaThreshold() const { return alphaThreshold; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void setCameraMask(unsigned short mask, bool applyToChildren = true) override;
    void visit(Renderer& renderer, const Mat4& parentTransform) override;

private:
    Ref<Node> stencil;
    float alphaThreshold = 1;
    bool inverted = false;
};

} // namespace tessel
