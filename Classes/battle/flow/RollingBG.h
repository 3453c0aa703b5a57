#pragma once

#include "battle/flow/MapLayer.h"

namespace qor {

/// A background strip that repeats without end: a column of tiles that hops up by one tile whenever it has scrolled
/// that far.
class RollingBG : public MapLayer {
public:
    /// Null when the image is missing.
    static RollingBG* create(const std::string& image, int overlap, int delay, bool visible);
    bool initWithFile(const std::string& image, int overlap, int delay, bool visible);

    using MapLayer::setPosition;
    void setPosition(const tessel::Vec2& position) override;

private:
    int tileStep = 1;
};

} // namespace qor
