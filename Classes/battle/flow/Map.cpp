/*
 * Builds a background from the layer records of a map id and drives its scrolling. Each layer is
 * added inactive and activated when its delay has passed. Scrolling is separate: setSpeed gives
 * each layer an endless move, which pausing and resuming act on.
 */
#include "battle/flow/Map.h"

#include "battle/effects/Delays.h"
#include "battle/effects/DynamicMoveBy.h"
#include "battle/flow/Decoration.h"
#include "battle/flow/GameManager.h"
#include "battle/flow/MapManager.h"
#include "battle/flow/RollingBG.h"
#include "qorCore/component/base/CreateSimpleT.h"
#include "qorCore/component/base/Lookup.h"

#include <algorithm>

namespace qor {
namespace {

constexpr int SCROLL_TAG = 10000;

MapLayer* createLayer(const MapM& record) {
    switch (record.kind) {
    case MapM::STRIP: return RollingBG::create(record.image, record.overlap, record.delay, record.visible);
    case MapM::DECORATION: return Decoration::create(record.image, record.delay, record.visible);
    default: return nullptr;
    }
}

} // namespace

Map* Map::create(int id) {
    auto* map = new Map;
    return cc::autoreleaseIf(map, map->initWithId(id));
}

bool Map::initWithId(int id) {
    attachToBattle(this);
    for (const MapM& record : cc::orEmpty(MapManager::getInstance().getMap(id))) {
        MapLayer* layer = createLayer(record);
        if (!layer)
            continue;
        addChild(layer, 0, record.tag);
        layers.push_back(layer);
        layer->setFlipX(record.flipped);
        layer->setAnchor(record.anchor);
        // Records hold hundredths: -150 becomes -1.5 units per frame.
        layer->setSpeed(record.speed / 100);
        // Overrides the active state the layer took from its visible flag, so a visible layer is
        // drawn at once but stays inactive until its delay ends.
        layer->inActive();
        // A delay of 0 still waits one frame.
        runAction(afterFrames(std::max(1, layer->getDelay()), [this, layer] { start(layer); }));
    }
    return true;
}

void Map::setSpeed(float factor) {
    for (MapLayer* layer : layers) {
        // The old scroll has to go first, or the two would add up and the layer would move at the
        // sum of both speeds.
        layer->stopActionByTag(SCROLL_TAG);
        tessel::Action* scroll = DynamicMoveBy::create(DynamicMoveBy::FOREVER, {0, layer->getSpeed() * factor});
        scroll->setTag(SCROLL_TAG);
        layer->runAction(scroll);
    }
}

void Map::pauseSpeed() {
    for (MapLayer* layer : layers)
        layer->pause();
}

void Map::resumeSpeed() {
    for (MapLayer* layer : layers)
        layer->resume();
}

// An unknown tag yields null, which the cast in start turns into no action.
void Map::showMapItem(int tag) {
    start(getChildByTag(tag));
}

void Map::hideMapItem(int tag) {
    if (auto* layer = dynamic_cast<MapProtocol*>(getChildByTag(tag)))
        layer->inActive();
}

void Map::start(tessel::Node* node) {
    if (auto* layer = dynamic_cast<MapProtocol*>(node))
        layer->active();
}

} // namespace qor
