#pragma once

#include "battle/flow/MapProtocol.h"
#include "tessel/scene/Node.h"

namespace tessel {
class SpriteBatchNode;
}

namespace qor {

/// A layer of the background: sprites of one image. The node itself scrolls down for ever, and each kind of layer
/// moves its sprites back up inside it.
class MapLayer : public tessel::Node, public MapProtocol {
public:
    void active() override { isActive = true; }
    void inActive() override { isActive = false; }

    void setFlipX(bool flipped);
    /// 1 centres the image in the window, 2 puts it at the right edge; anything else leaves it at the left.
    void setAnchor(int anchor);

    int getDelay() const { return delay; }

protected:
    /// False when the image is missing.
    bool initBatch(const std::string& image, int startDelay, bool shown);
    void addTile(float y);
    tessel::Size getImageSize() const;

    tessel::SpriteBatchNode* batch = nullptr;
    bool isActive = false;

private:
    int delay = 0;
};

} // namespace qor
