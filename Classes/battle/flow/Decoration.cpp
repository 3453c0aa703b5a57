/*
 * Scrolls a single picture past at random distances. The offset is its place within the layer, and
 * each time the layer has moved beyond the picture, setPosition puts it further ahead.
 */
#include "battle/flow/Decoration.h"

#include "battle/flow/Window.h"
#include "data/util/Tools.h"
#include "qorCore/component/base/CreateSimpleT.h"
#include "tessel/scene/SpriteBatchNode.h"

#include <algorithm>
#include <cstdlib>

namespace qor {

static int randomGap() {
    return Tools::nextValue(static_cast<int>(windowSize().height));
}

Decoration* Decoration::create(const std::string& image, int delay, bool visible) {
    auto* decoration = new Decoration;
    return cc::autoreleaseIf(decoration, decoration->initWithFile(image, delay, visible));
}

bool Decoration::initWithFile(const std::string& image, int delay, bool visible) {
    if (!initBatch(image, delay, visible))
        return false;
    addTile(0);
    // Starts at least one window height away, so that the picture begins out of sight.
    offset = windowSize().height + randomGap();
    batch->setPositionY(offset);
    return true;
}

void Decoration::setPosition(const tessel::Vec2& position) {
    MapLayer::setPosition(position);
    const float height = getImageSize().height;
    // Whole-number division: with offset 1300 and height 200, a y from -1500 to -2999 gives 1. The
    // lower bound of 1 prevents division by zero.
    const bool hasPassed = std::abs(static_cast<int>(position.y)) / std::max(1, static_cast<int>(offset + height)) == 1;
    if (!hasPassed)
        return;
    offset += windowSize().height;
    if (isActive) {
        offset += randomGap() + height;
        batch->setPositionY(offset);
    }
}

} // namespace qor
