/*
 * Holds what the kinds of background layer share: one batch node for one image, and the tiles in
 * it. initBatch must have returned true before the other methods here are called, since they use
 * the batch unchecked.
 */
#include "battle/flow/MapLayer.h"

#include "battle/flow/GameManager.h"
#include "battle/flow/Window.h"
#include "tessel/scene/Sprite.h"
#include "tessel/scene/SpriteBatchNode.h"

namespace qor {

enum Anchor { CENTRED = 1, RIGHT = 2 };

bool MapLayer::initBatch(const std::string& image, int startDelay, bool shown) {
    attachToBattle(this);
    delay = startDelay;
    isActive = shown;
    setVisible(shown);
    batch = tessel::SpriteBatchNode::create(image);
    if (batch)
        addChild(batch);
    return batch != nullptr;
}

// Anchored at its lower left corner, so y is the tile's bottom edge.
void MapLayer::addTile(float y) {
    tessel::Sprite* tile = tessel::Sprite::createWithTexture(batch->getTexture());
    tile->setAnchorPoint({0, 0});
    tile->setPositionY(y);
    batch->addChild(tile);
}

tessel::Size MapLayer::getImageSize() const {
    return batch->getTexture()->getContentSize();
}

// Flips just the tiles that exist now, so it has to come after they are added.
void MapLayer::setFlipX(bool flipped) {
    for (tessel::Node* tile : batch->getChildren())
        static_cast<tessel::Sprite*>(tile)->setFlippedX(flipped);
}

// The batch's x is the image's left edge. In a window centred on 320, an image 301 wide is placed
// at 170, as half the width is cut to 150.
void MapLayer::setAnchor(int anchor) {
    const int width = batch->getTexture()->getPixelsWide();
    if (anchor == CENTRED)
        batch->setPositionX(windowCentre().x - static_cast<float>(width / 2));
    else if (anchor == RIGHT)
        batch->setPositionX(windowSize().width - width);
}

} // namespace qor
