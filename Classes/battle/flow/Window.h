#pragma once

#include "tessel/base/Geometry.h"
#include "tessel/loop/Director.h"

namespace qor {

/// In design units; at least 480 x 854.
inline tessel::Size windowSize() {
    return tessel::Director::instance().getWinSize();
}

inline tessel::Vec2 windowCentre() {
    return windowSize().toVec2() / 2.0f;
}

} // namespace qor
