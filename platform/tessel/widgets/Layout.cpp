/*
 * Draws its children through the base widget, inside a scissor rectangle of its own size when
 * clipping is on and it is visible.
 */
#include "tessel/widgets/Layout.h"

#include "tessel/render/Renderer.h"

namespace tessel {

Layout* Layout::create() {
    return autoreleased(new Layout);
}

Layout::Layout() {
    setAnchorPoint({0, 0});
}

void Layout::visit(Renderer& renderer, const Mat4& parentTransform) {
    // Decided once, so that push and pop stay paired even if a child changes clipping or
    // visibility during the visit.
    const bool cuts = clips && isVisible();
    if (cuts)
        renderer.pushScissor({{0, 0}, getContentSize()}, transformWithin(parentTransform));
    Widget::visit(renderer, parentTransform);
    if (cuts)
        renderer.popScissor();
}

} // namespace tessel
