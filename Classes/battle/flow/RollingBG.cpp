/*
 * Fills a batch with evenly spaced tiles and moves it in whole tile steps against the scroll, so
 * that a finite column keeps covering the window.
 */
#include "battle/flow/RollingBG.h"

#include "battle/flow/Window.h"
#include "qorCore/component/base/CreateSimpleT.h"
#include "tessel/scene/SpriteBatchNode.h"

#include <algorithm>
#include <cstdlib>

namespace qor {

RollingBG* RollingBG::create(const std::string& image, int overlap, int delay, bool visible) {
    auto* strip = new RollingBG;
    return cc::autoreleaseIf(strip, strip->initWithFile(image, overlap, delay, visible));
}

bool RollingBG::initWithFile(const std::string& image, int overlap, int delay, bool visible) {
    if (!initBatch(image, delay, visible))
        return false;
    // At least 1, since setPosition takes a remainder by it.
    tileStep = std::max(1, static_cast<int>(getImageSize().height) - overlap);
    // A window of 960 and a step of 200 give 6.795, so the loop adds 7 tiles.
    const float tiles = (windowSize().height + 2 * tileStep - 1) / tileStep;
    for (int i = 0; i < tiles; ++i)
        addTile(i * tileStep);
    return true;
}

void RollingBG::setPosition(const tessel::Vec2& position) {
    MapLayer::setPosition(position);
    // A y of -450 with a step of 200 puts the batch at 400.
    const int scrolled = std::abs(static_cast<int>(position.y));
    if (isActive)
        batch->setPositionY(scrolled - scrolled % tileStep);
}

} // namespace qor
