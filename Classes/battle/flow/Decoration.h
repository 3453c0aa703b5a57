#pragma once

#include "battle/flow/MapLayer.h"

namespace qor {

/// One picture of the background that passes by and comes back from above after a random gap.
class Decoration : public MapLayer {
public:
    /// Null when the image is missing.
    static Decoration* create(const std::string& image, int delay, bool visible);
    bool initWithFile(const std::string& image, int delay, bool visible);

    using MapLayer::setPosition;
    void setPosition(const tessel::Vec2& position) override;

private:
    /// How far up the picture is in the layer.
    float offset = 0;
};

} // namespace qor
