#pragma once

#include "tessel/widgets/Widget.h"

namespace tessel {

/// A widget that holds others, anchored at its lower left corner. It can cut them off at its edges, by scissor.
class Layout : public Widget {
public:
    static Layout* create();
    Layout();

    /// Off at first, except in scroll views.
    void setClippingEnabled(bool enabled) { clips = enabled; }
    bool isClippingEnabled() const override { return clips; }

    void visit(Renderer& renderer, const Mat4& parentTransform) override;

private:
    bool clips = false;
};

} // namespace tessel
