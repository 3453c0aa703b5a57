#pragma once

#include "tessel/scene/Node.h"

namespace tessel {

class ScrollView;

/// The thin marks at the right and lower edge of a scroll view that show which part of the content is in view. They
/// appear while it scrolls and fade soon after.
class ScrollBar : public Node {
public:
    /// To be made a child of the view.
    explicit ScrollBar(const ScrollView& view) : view(view) {}

    void setMargin(Vec2 value) { margin = value; }
    /// Called every tick.
    void advance(float seconds, bool scrolling);
    void draw(Renderer& renderer, const Mat4& transform) override;

private:
    const ScrollView& view;
    /// From the edge that a mark runs along, and from the view's corners.
    Vec2 margin{6, 6};
    float secondsLeft = 0;
};

} // namespace tessel
