/*
 * Masks the children by a stencil that is not one of them, so entering, leaving, clean-up, camera
 * mask and drawing are passed on to it by hand.
 */
#include "tessel/scene/ClippingNode.h"

#include "tessel/render/Renderer.h"

#include <utility>

namespace tessel {

ClippingNode* ClippingNode::create(Node* stencil) {
    auto* node = autoreleased(new ClippingNode);
    node->setStencil(stencil);
    return node;
}

void ClippingNode::setStencil(Node* value) {
    if (stencil == value)
        return;
    if (const Ref<Node> old = std::exchange(stencil, value)) {
        // The old stencil is dropped in the middle of a frame, so it is kept until the frame's
        // end.
        keepUntilFrameEnd(old);
        if (old->isRunning())
            old->onExit();
        old->cleanup();
    }
    if (stencil && isRunning() && !stencil->isRunning())
        stencil->onEnter();
}

void ClippingNode::onEnter() {
    Node::onEnter();
    // A child's `onEnter` may have set the stencil, which enters it at once; the check prevents a
    // second entry.
    if (stencil && !stencil->isRunning())
        stencil->onEnter();
}

void ClippingNode::onExit() {
    if (stencil && stencil->isRunning())
        stencil->onExit();
    Node::onExit();
}

void ClippingNode::cleanup() {
    if (stencil)
        stencil->cleanup();
    Node::cleanup();
}

void ClippingNode::setCameraMask(unsigned short mask, bool applyToChildren) {
    Node::setCameraMask(mask, applyToChildren);
    if (stencil)
        stencil->setCameraMask(mask, applyToChildren);
}

void ClippingNode::visit(Renderer& renderer, const Mat4& parentTransform) {
    if (!isVisible())
        return;
    const Mat4 transform = transformWithin(parentTransform);
    // A null stencil still opens and closes the mask, so `popStencil` has its match.
    renderer.beginStencil(inverted, alphaThreshold);
    if (stencil)
        stencil->visit(renderer, transform);
    renderer.endStencil();
    visitContent(renderer, transform);
    renderer.popStencil();
}

} // namespace tessel
