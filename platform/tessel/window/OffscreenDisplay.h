#pragma once

#include "tessel/base/Geometry.h"

#include <memory>

namespace tessel {

/// Real GL with no display: a surface in memory, for screenshots and tests. While it lives, the Director's frames are
/// drawn into it.
class OffscreenDisplay {
public:
    /// Installs a view with a frame of that many pixels. Null, and a log line, when there is no GL to be had.
    static std::unique_ptr<OffscreenDisplay> open(const Size& frameSize);
    ~OffscreenDisplay();

private:
    struct Context;

    explicit OffscreenDisplay(std::unique_ptr<Context> context);

    std::unique_ptr<Context> context;
};

} // namespace tessel
