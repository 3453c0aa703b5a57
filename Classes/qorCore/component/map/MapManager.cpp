/*
 * Turns loaded map data into nodes, moves some of them with the camera and answers queries about
 * tiles. initWithFile loads the data and drops the earlier nodes, then createMapLayer builds the
 * layers and sorts them into a back and a front container. For a layer that follows the camera in
 * its own way, applyProperties stores a function in layerMovers, which doLogic runs. These
 * functions start from the layer's home position, so their moves do not add up from frame to
 * frame.
 */
#include "qorCore/component/map/MapManager.h"

#include "qorCore/component/animation/PieceTransform.h"
#include "qorCore/component/base/GlobleConfig.h"
#include "qorCore/component/base/Lookup.h"
#include "qorCore/component/map/MapGroundLayerCheckDirty.h"
#include "qorCore/component/scene/GameCameraManager.h"
#include "qorCore/component/tools/Tools.h"
#include "tessel/scene/Sprite.h"

namespace cc {
namespace {

constexpr int BACK_Z_ORDER = -1000;
constexpr int FRONT_Z_ORDER = 1000;

// Layer properties. A parallax is the percentage of the camera's way that the layer goes along.
constexpr int PINNED_TO_SCREEN = 1;
constexpr int PARALLAX_X = 2;
constexpr int PARALLAX_Y = 3;
constexpr int IN_FRONT = 4;
constexpr int DEPTH = 5;

tessel::Node* createGroup() {
    tessel::Node* node = tessel::Node::create();
    node->setCascadeColorEnabled(true);
    node->setCascadeOpacityEnabled(true);
    return node;
}

tessel::Vec2 cameraOffset() {
    return GameCameraManager::getInstance().getCameraOffset();
}

} // namespace

// Dropping the containers makes the next createMapLayer build anew, and the old movers must go
// because they hold the old layers. The map file is read first, as the paths of the item and build
// files come from it. If one of the three fails, the whole map is cleared.
void MapManager::initWithFile(const std::string& path) {
    back = front = nullptr;
    layerMovers.clear();
    if (map.initWithFile(path) && map.initMapItemDataWithFile(map.getItemFilePath()) &&
        map.initBuildItemDataWithFile(map.getBuildFilePath())) {
        map.initUsedTexture();
    } else {
        map.clear();
    }
}

const MulitLayerData* MapManager::getMapLayerDataByIndex(int index) const {
    return findAt(map.layers, index);
}

int MapManager::getPhyDataValueByTile(int x, int y) const {
    // The values lie row by row: in a map 10 tiles wide, tile (3, 2) is entry 23.
    return map.hasTile(x, y) ? map.physics[y * map.width + x] : 0;
}

int MapManager::getPhyDataValueByScenePosition(tessel::Vec2 point) const {
    if (map.tileWidth == 0 || map.tileHeight == 0) {
        return -1;
    }
    const tessel::Vec2 tile = glm::trunc(point / tessel::Vec2(map.tileWidth, map.tileHeight));
    const tessel::Vec2 count(map.width, map.height);
    // Comparing as floats, before the cast to int, turns away NaN and values too large for an int.
    // With tiles of 32 by 32 pixels, point (70, 40) is in tile (2, 1).
    const bool inside = tile.x >= 0 && tile.y >= 0 && tile.x < count.x && tile.y < count.y;
    return inside ? getPhyDataValueByTile(static_cast<int>(tile.x), static_cast<int>(tile.y)) : -1;
}

void MapManager::createMapLayer(tessel::Node* parent) {
    // Layers are built once per loaded map. A later call only moves the two containers to the new
    // parent, and the references keep them alive in between.
    if (!back) {
        back = tessel::Node::create();
        front = tessel::Node::create();
        for (int index = 0; const MulitLayerData& layer : map.layers) {
            // The index also rises for a layer that gives no node, so that it stays in step with
            // map.layers.
            if (tessel::Node* node = createMapLayerByIndex(index++)) {
                (layer.properties.contains(IN_FRONT) ? front : back)->addChild(node, layer.index);
            }
        }
    }
    for (const auto& [container, order] : {std::pair{back, BACK_Z_ORDER}, {front, FRONT_Z_ORDER}}) {
        container->removeFromParent();
        parent->addChild(container, order);
    }
}

tessel::Node* MapManager::createMapLayerByIndex(int index) {
    const MulitLayerData* layer = getMapLayerDataByIndex(index);
    tessel::Node* node = nullptr;
    if (layer && layer->kind == MulitLayerData::Kind::Build) {
        node = createGroup();
        for (const MulitLayerData::BuildPoint& point : layer->buildPoints) {
            if (tessel::Node* build = createBuild(*layer, point)) {
                node->addChild(build);
            }
        }
    } else if (layer && !layer->isEmptyGroundLayer()) {
        node = MapGroundLayerCheckDirty::create(map, *layer);
        node->setPosition(Tools::ConvertPointToGL({0, getMapHeightByPixel()}));
    }
    if (node) {
        applyProperties(node, layer->properties);
    }
    return node;
}

tessel::Node* MapManager::createBuild(const MulitLayerData& layer, const MulitLayerData::BuildPoint& point) const {
    const MapData::BIData* build = findAt(map.builds, point.build);
    if (!build) {
        return nullptr;
    }
    tessel::Node* node = createGroup();
    for (const MapData::BIChildData& child : *build) {
        if (tessel::Node* piece = createBuildPiece(child)) {
            node->addChild(piece);
        }
    }
    // A point without an entry gets the defaults: no rotation, 100 percent scale, white, no
    // offset. The key of point (2, 3) is 2 * 65536 + 3 = 131075.
    const MulitLayerData::BuildExData& extra = orEmpty(findIn(layer.buildExtras, point.key()));
    const tessel::Vec2 corner(point.x * map.tileWidth, point.y * map.tileHeight);
    node->setPosition(Tools::ConvertPointToGL(corner + extra.offset));
    node->setRotation(static_cast<float>(extra.rotation));
    node->setScale(extra.scalePercent.x / 100, extra.scalePercent.y / 100);
    node->setColor(extra.color.rgb());
    node->setOpacity(extra.color.a);
    return node;
}

tessel::Node* MapManager::createBuildPiece(const MapData::BIChildData& child) const {
    const MapData::ModuleData* piece = findAt(map.buildSheets.modules, child.module);
    tessel::Texture* texture = piece ? map.findTexture(map.buildSheets, piece->texture) : nullptr;
    if (!texture) {
        return nullptr;
    }
    // The filter is set on the texture, not on the sprite, and follows the setting as it stands
    // when a piece is built.
    texture->setFilter(sUseAntialiasTextures_ ? tessel::Filter::Linear : tessel::Filter::Nearest);
    const PieceTransform transform = PieceTransform::ofCode(child.transform);
    tessel::Sprite* sprite = tessel::Sprite::createWithTexture(texture, piece->rect);
    sprite->setFlippedX(transform.flipped);
    sprite->setRotation(static_cast<float>(transform.rotation));
    sprite->setPosition(transform.centerOf({child.x, -child.y}, piece->rect.size));
    return sprite;
}

// The handlers run before the home position is taken, so a position that they set is kept. Pinning
// wins over depth and parallax, which are then ignored.
void MapManager::applyProperties(tessel::Node* node, const std::map<int, int>& properties) {
    for (const PropertyHandler& handler : propertyHandlers) {
        handler(node, properties);
    }
    const tessel::Ref<tessel::Node> layer = node;
    const tessel::Vec2 home = node->getPosition();
    if (properties.contains(PINNED_TO_SCREEN)) {
        layerMovers.emplace_back([=] { layer->setPosition(home + cameraOffset()); });
        return;
    }
    const auto value = [&](int key) { return static_cast<float>(valueOr(findIn(properties, key), 0)); };
    if (properties.contains(DEPTH)) {
        node->setPositionZ(value(DEPTH));
    }
    if (properties.contains(PARALLAX_X) || properties.contains(PARALLAX_Y)) {
        const tessel::Vec2 share = tessel::Vec2(value(PARALLAX_X), value(PARALLAX_Y)) / 100.0f;
        const tessel::Vec2 design = GlobleConfig::getInstance().getDesignResolutionSize().toVec2();
        // The room is how far the map exceeds the design area, and 0 for a smaller map, whose
        // layers then stay at home. With a map 2000 wide and a design of 1280 it is 720: a camera
        // offset of 900 counts as 720, and a parallax of 50 moves the layer by 360.
        const tessel::Vec2 room = glm::max(tessel::Vec2(getMapWidthByPixel(), getMapHeightByPixel()) - design, 0.0f);
        layerMovers.emplace_back([=] { layer->setPosition(home + glm::clamp(cameraOffset(), -room, room) * share); });
    }
}

void MapManager::doLogic() {
    if (!back) {
        return;
    }
    for (const auto& move : layerMovers) {
        move();
    }
}

} // namespace cc
