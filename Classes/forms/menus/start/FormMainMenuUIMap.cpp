// The main menu's level map. Only four of its pieces exist: one that scrolls out is moved to the other end and
// refilled.
#include "battle/flow/GameManager.h"
#include "data/GameData.h"
#include "data/GameRules.h"
#include "forms/menus/start/FormMainMenuUI.h"
#include "forms/menus/start/LevelItem.h"
#include "forms/menus/start/LineItem.h"
#include "qorCore/component/animation/Spine.h"
#include "qorCore/component/ui/UIScrollView.h"
#include "tessel/actions/Actions.h"
#include "tessel/loop/Director.h"
#include "tessel/scene/Sprite.h"
#include "tessel/tilemap/TileMap.h"

#include <algorithm>
#include <cmath>

namespace qor {

using tessel::memberOf;
using tessel::TileMap;
using tessel::Vec2;

namespace {

constexpr int LEVELS_PER_PIECE = 5;
constexpr int PIECE_COUNT = 4;
constexpr float PIECE_HEIGHT = DESIGN_HEIGHT;
constexpr float BASE_HEIGHT = 230;
constexpr float MAP_HEIGHT = BASE_HEIGHT + PIECE_HEIGHT * (LEVEL_COUNT / LEVELS_PER_PIECE);
// Where the container stands once the map's top edge meets the top of a view of one piece's
// height. Scroll positions run from 0 at the bottom down to this negative value.
constexpr float TOP_SCROLL = PIECE_HEIGHT - MAP_HEIGHT;
/// Nearer to the bottom than this, the lowest piece is in place already.
constexpr float RECYCLING_SCROLL = -600;
// The height above the view's bottom at which initLevelPos places the current level.
constexpr float CURRENT_LEVEL_HEIGHT = DESIGN_WIDTH / 2 + 200;
constexpr float ITEM_LIFT = 80;
constexpr float SIGN_LIFT = 100;
// Level items and path items are children of the same piece, so this offset keeps their tags
// apart: place 3 is tag 3 for the level and tag 103 for its path.
constexpr int PATH_TAGS = 100;
constexpr int UNUSED_ITEM_KIND = 2;

constexpr int Z_LEVEL = 10;
constexpr int Z_VIEW = 10;
constexpr int Z_MARKER = 100;
constexpr int Z_ARROW = 999;
constexpr int Z_SIGN = 5000;

/// Calls `visit(place, spot)` for each of the piece's objects that has the key; places count from 1.
template <class Visit>
void forEachSpot(const TileMap& piece, const char* key, Visit visit) {
    const auto* group = piece.getObjectGroup("obj");
    if (!group)
        return;
    int place = 0;
    for (const tessel::ValueMap& spot : group->objects) {
        if (spot.contains(key))
            visit(++place, spot);
    }
}

Vec2 pairOf(const tessel::ValueMap& spot, const char* first, const char* second) {
    return {memberOf(spot, first).asFloat(), memberOf(spot, second).asFloat()};
}

void addItem(TileMap& piece, tessel::Node* item, const tessel::ValueMap& spot, int zOrder, int tag) {
    if (!item)
        return;
    item->setPosition(pairOf(spot, "x", "y") + Vec2{0, ITEM_LIFT});
    piece.addChild(item, zOrder, tag);
}

float heightOf(const TileMap* piece) {
    return piece->getContentSize().height;
}

float worldBottomOf(const TileMap* piece) {
    return piece->convertToWorldSpace({0, 0}).y;
}

tessel::Node* createBobbingArrow(Vec2 marker) {
    using namespace tessel::actions;
    auto* arrow = tessel::Node::create();
    arrow->setPosition(marker + Vec2{7, 0});
    if (auto* sprite = tessel::Sprite::createWithSpriteFrameName("img/dibiao.png")) {
        sprite->setPosition({-8, 70});
        arrow->addChild(sprite, Z_LEVEL);
    }
    // The two moves cancel out, so the arrow does not drift however long it repeats.
    arrow->runAction(repeatForever(sequence({moveBy(0.7f, {0, 10}), moveBy(0.7f, {0, -10})})));
    return arrow;
}

} // namespace

// Needs initNormalModeUI first, since the map hangs in the normal panel. Without that panel no
// view is made here, and initLevelPos checks for that.
void FormMainMenuUI::initTileMap() {
    if (!normalPanel)
        return;
    mapContainer = tessel::Node::create();
    float baseHeight = BASE_HEIGHT;
    if (auto* base = TileMap::create("background/map0.tmx")) {
        mapContainer->addChild(base);
        baseHeight = heightOf(base);
    }

    // Starts at most one piece below the one with the top level, so there is map on both sides of
    // it. Top level 12 gives 12 / 5 - 1 = 1, so pieces 1 to 4 with levels 6 to 25 are built; top
    // level 3 would give -1 and is raised to 0.
    const int lowest = std::max(0, std::min(topLevel, LEVEL_COUNT) / LEVELS_PER_PIECE - 1);
    // The pieces below the lowest one are not built, but their room is kept, so a level has the
    // same height whichever pieces exist.
    float y = std::trunc(baseHeight + PIECE_HEIGHT * static_cast<float>(lowest));
    lastScrollY = -y;
    for (int number = lowest; number < lowest + PIECE_COUNT; ++number) {
        // The scenery repeats every four pieces: number 5 uses the same file as number 1. A piece
        // that moves from one end of four to the other changes its number by four and so keeps the
        // right picture.
        auto* piece = TileMap::create(numbered("background/map", number % PIECE_COUNT + 1) + ".tmx");
        if (piece) {
            piece->setPositionY(y);
            // The number goes in as the tag, which addMapItems reads to work out its levels, so
            // the piece has to be added first.
            mapContainer->addChild(piece, static_cast<int>(pieces.size()), number);
            pieces.push_back(piece);
            addMapItems(*piece);
            updateTmxMapInfo(piece, number);
        }
        // A piece that fails to load still takes up its height, so those above it stay in place.
        y = std::trunc(y + (piece ? heightOf(piece) : PIECE_HEIGHT));
    }
    addMapView();
}

void FormMainMenuUI::addMapItems(TileMap& piece) {
    const int levelsBelow = piece.getTag() * LEVELS_PER_PIECE;
    forEachSpot(piece, "wintype", [&](int place, const tessel::ValueMap& spot) {
        // The tag is the place within the piece and not the level, so it stays valid when the
        // piece gets a new number.
        addItem(piece, LevelItem::create(this, levelsBelow + place, UNUSED_ITEM_KIND), spot, Z_LEVEL, place);
    });
    forEachSpot(piece, "sp", [&](int place, const tessel::ValueMap& spot) {
        auto* path =
            LineItem::create(levelsBelow + place, memberOf(spot, "sp").asString(), memberOf(spot, "id").asInt(), this);
        addItem(piece, path, spot, 0, PATH_TAGS + place);
    });
}

void FormMainMenuUI::addMapView() {
    const tessel::Size offset = GameManager::getInstance().getDesignOffset();
    mapView =
        cc::UIScrollView::create(tessel::Director::instance().getVisibleSize(), cc::UIScrollView::Direction::Vertical);
    mapView->setPosition({offset.width, -offset.height});
    mapView->setAutoLayout(false);
    // The container has the height of the whole map, though only four pieces fill it at a time.
    mapView->setInnerContainerSize({DESIGN_WIDTH, MAP_HEIGHT});
    mapView->setScrollBarEnabled(false);

    auto* view = mapView->getInnerScrollView();
    // The window cuts it off anyway, and in a wide one the scenery may reach past the map's left edge.
    view->setClippingEnabled(false);
    view->jumpToBottom();
    view->addEventListener(getWatcher().guard([this](tessel::ScrollView& scrolled, tessel::ScrollView::Event event) {
        if (event == tessel::ScrollView::Event::ContainerMoved)
            scrollViewDidScroll(&scrolled);
    }));
    mapView->addChild(mapContainer);
    normalPanel->addChild(mapView, Z_VIEW);
}

// Gives a piece its number and passes the new levels on to its items. The piece must be at its
// final height before the call, because the rectangles are stored in map coordinates.
void FormMainMenuUI::updateTmxMapInfo(TileMap* piece, int number) {
    piece->setTag(number);
    const int levelsBelow = number * LEVELS_PER_PIECE;
    forEachSpot(*piece, "wintype", [&](int place, const tessel::ValueMap& spot) {
        const Vec2 corner = pairOf(spot, "x", "y");
        const Vec2 size = pairOf(spot, "width", "height");
        // The rectangle is twice the object's size and centred on its x. An object at (100, 50) of
        // size 40 by 30, in a piece at height 1000, gives the corner (60, 1050), the size 80 by 60
        // and the middle (100, 1080).
        levelRects[levelsBelow + place] = {corner + Vec2{-size.x, piece->getPositionY()}, tessel::Size(2.0f * size)};
        if (auto* item = dynamic_cast<LevelItem*>(piece->getChildByTag(place)))
            item->setLevelId(levelsBelow + place, UNUSED_ITEM_KIND);
    });
    forEachSpot(*piece, "sp", [&](int place, const tessel::ValueMap&) {
        if (auto* path = dynamic_cast<LineItem*>(piece->getChildByTag(PATH_TAGS + place)))
            path->setLineIndex(levelsBelow + place);
    });
}

/// A position that is set here comes back as an event of its own.
void FormMainMenuUI::scrollViewDidScroll(tessel::ScrollView* view) {
    const Vec2 position = view->getInnerContainerPosition();
    // One axis is put right at a time. From (5, 8) the container goes to (0, 8), and the event of
    // that move brings it to (0, 0).
    if (position.x > 0 || position.y > 0) {
        view->setInnerContainerPosition(position.x > 0 ? Vec2{0, position.y} : Vec2{position.x, 0});
        return;
    }
    if (position.y < TOP_SCROLL)
        view->setInnerContainerPosition({0, TOP_SCROLL});

    // A negative step means that the container moves down and higher levels come into view.
    const float step = position.y - lastScrollY;
    if (!pieces.empty()) {
        // Going up, the lowest piece is free once its top edge is below the window. Going down,
        // the highest is needed below once its bottom is more than three piece heights up, for
        // then the lowest of four equal pieces has left the window's bottom edge.
        if (step < 0 && worldBottomOf(pieces.front()) + heightOf(pieces.front()) < 0)
            bottomToTopTmxMap();
        else if (step > 0 && position.y < RECYCLING_SCROLL &&
                 worldBottomOf(pieces.back()) > (PIECE_COUNT - 1) * heightOf(pieces.back()))
            topTobottomTmxMap();
    }
    lastScrollY = position.y;
    showComing();
}

void FormMainMenuUI::bottomToTopTmxMap() {
    TileMap* moved = pieces.front();
    const TileMap* highest = pieces.back();
    moved->setPositionY(highest->getPositionY() + heightOf(highest));
    // The new height is set before this, as the rectangles depend on it. Pieces 1 to 4 become 2 to
    // 5, and the moved one now shows levels 26 to 30.
    updateTmxMapInfo(moved, highest->getTag() + 1);
    // The list stays sorted from the lowest piece to the highest, which the scroll handler relies
    // on for both ends.
    std::rotate(pieces.begin(), pieces.begin() + 1, pieces.end());
    restackPieces();
}

void FormMainMenuUI::topTobottomTmxMap() {
    TileMap* moved = pieces.back();
    const TileMap* lowest = pieces.front();
    // Piece 0 rests on the base, so nothing can go below it.
    if (lowest->getTag() == 0)
        return;
    moved->setPositionY(lowest->getPositionY() - heightOf(moved));
    updateTmxMapInfo(moved, lowest->getTag() - 1);
    std::rotate(pieces.begin(), pieces.end() - 1, pieces.end());
    restackPieces();
}

void FormMainMenuUI::restackPieces() {
    int zOrder = 0;
    for (TileMap* piece : pieces)
        piece->setLocalZOrder(++zOrder);
}

void FormMainMenuUI::initLevelPos() {
    if (!mapView)
        return;
    if (const auto* current = findLevelControl(topLevel, "or5")) {
        // The ring and the arrow hang in the container and not in the piece, so they stay at their
        // level when the piece is moved.
        const Vec2 marker = mapContainer->convertToNodeSpace(current->convertToWorldSpace({0, 0}));
        if (auto* ring = cc::Spine::create("dibiao")) {
            ring->setAnimation(0, isBossLevel(topLevel) ? "kulouxuanzhuan" : "quedingxhuanzhuan", true);
            ring->setPosition(marker);
            mapContainer->addChild(ring, Z_MARKER);
        }
        mapContainer->addChild(createBobbingArrow(marker), Z_ARROW);
    }
    // A level without a rectangle has height 0, which gives a position above 0 that the scroll
    // handler sets back to the bottom.
    mapView->setInnerContainerPosition({0, CURRENT_LEVEL_HEIGHT - levelHeight(topLevel)});
    showComing();
}

// Runs at every scroll step, but does nothing until the last level has been laid out, and nothing
// more once the sign exists.
void FormMainMenuUI::showComing() {
    if (comingSign || !levelRects.contains(LEVEL_COUNT))
        return;
    const bool chinese = GameData::getInstance().language == "cn";
    comingSign = tessel::Sprite::createWithSpriteFrameName(chinese ? "img/coming_cn.png" : "img/coming.png");
    if (!comingSign)
        return;
    comingSign->setAnchorPoint({0.5f, 0});
    comingSign->setPosition({DESIGN_WIDTH / 2, levelHeight(LEVEL_COUNT) + SIGN_LIFT});
    mapContainer->addChild(comingSign, Z_SIGN);
}

TileMap* FormMainMenuUI::findPiece(int level) const {
    // Without this check level 0 would find piece 0, since -1 / 5 is cut to 0.
    if (level < 1)
        return nullptr;
    // Levels 1 to 5 belong to piece 0 and level 6 to piece 1. The result is null for a level whose
    // piece is not among the current ones.
    const auto found = std::ranges::find(pieces, (level - 1) / LEVELS_PER_PIECE, &TileMap::getTag);
    return found == pieces.end() ? nullptr : *found;
}

cc::UIBase* FormMainMenuUI::findLevelControl(int level, const char* name) const {
    TileMap* piece = findPiece(level);
    auto* item = piece ? dynamic_cast<LevelItem*>(piece->getChildByTag((level - 1) % LEVELS_PER_PIECE + 1)) : nullptr;
    return item ? Controls(item->getPicture()).control(name) : nullptr;
}

float FormMainMenuUI::levelHeight(int level) const {
    const auto found = levelRects.find(level);
    return found == levelRects.end() ? 0 : found->second.getMidY();
}

} // namespace qor
