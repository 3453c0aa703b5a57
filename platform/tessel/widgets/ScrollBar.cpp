/*
 * Draws a mark for each scrollable axis from the view's current sizes and container position, as
 * opaque as the time left, which is refilled while scrolling and runs down afterwards.
 */
#include "tessel/widgets/ScrollBar.h"

#include "tessel/render/Renderer.h"
#include "tessel/widgets/ScrollView.h"

#include <algorithm>

namespace tessel {
namespace {

constexpr float LINGER_SECONDS = 0.8f;
constexpr float FADE_SECONDS = 0.3f;
constexpr float THICKNESS = 4;
constexpr float SHORTEST = 16;
constexpr float OPACITY = 0.5f;

} // namespace

void ScrollBar::advance(float seconds, bool scrolling) {
    secondsLeft = scrolling ? LINGER_SECONDS : std::max(0.f, secondsLeft - seconds);
}

void ScrollBar::draw(Renderer& renderer, const Mat4& transform) {
    if (secondsLeft <= 0)
        return;
    // Full strength until the last 0.3 seconds; 0.15 left gives half.
    const float opacity = getDisplayedOpacity() * OPACITY * std::min(1.f, secondsLeft / FADE_SECONDS);
    const Vec2 window = view.getContentSize().toVec2();
    const Vec2 content = view.getInnerContainerSize().toVec2();
    for (const int axis : {0, 1}) {
        const auto crossing = axis == 0 ? ScrollView::Direction::Vertical : ScrollView::Direction::Horizontal;
        if (content[axis] <= window[axis] || view.getDirection() == crossing)
            continue;
        const float track = window[axis] - 2 * margin.y;
        // The divisor is below zero, as content that fits was skipped. A window of 100 on content
        // of 300 at -50 gives 0.25, counted from the left or the bottom.
        const float passed = std::clamp(view.getInnerContainerPosition()[axis] / (window - content)[axis], 0.f, 1.f);
        Vec2 extent(THICKNESS);
        extent[axis] = std::max(SHORTEST, track * window[axis] / content[axis]);
        Vec2 corner = Vec2(window.x - margin.x, margin.x) - THICKNESS / 2;
        corner[axis] = margin.y + (track - extent[axis]) * passed;
        renderer.fillRect({corner, Size(extent)}, Color4B(getDisplayedColor(), static_cast<int>(opacity)), transform);
    }
}

} // namespace tessel
