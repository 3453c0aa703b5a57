/*
 * Answers two kinds of question: how large an image's hit box is, and whether a shape lies off the
 * screen. Box sizes come from a property list first, and sprite frames fill in names it lacks. The
 * shape tests all go through one routine, which collides the shape with a box the size of the
 * screen plus a margin.
 */
#include "battle/collision/ShapeManager.h"

#include "battle/bullets/BulletImageInfo.h"
#include "battle/collision/Collision.h"
#include "data/GameRules.h"
#include "qorCore/component/base/Lookup.h"
#include "qorCore/component/editorData/EditorDataManager.h"
#include "tessel/files/PropertyList.h"
#include "tessel/loop/Director.h"
#include "tessel/render/SpriteFrameCache.h"

namespace qor {
namespace {

constexpr int BOX_SHAPE = 0;
constexpr float TALL_MARGIN = 50;

// An edge itself counts as outside here: between 0 and 480, the value 0 gives 1, 480 gives -1 and
// 200 gives 0.
float inwardSign(float value, float low, float high) {
    return low >= value ? 1.0f : (high <= value ? -1.0f : 0.0f);
}

} // namespace

// The inset is computed from the screen, so the screen must stay declared before it. A window 100
// wider than the design area gives an inset of 50.
ShapeManager::ShapeManager()
    : screen({0, 0}, tessel::Director::instance().getWinSize()), columnInset((screen.size.width - DESIGN_WIDTH) / 2) {}

bool ShapeManager::initWithFile(const char* name) {
    return initWithDictionary(tessel::readPropertyList(name).asMap());
}

// Shapes of other types are skipped, and a later entry with the same name replaces the earlier
// one.
bool ShapeManager::initWithDictionary(const tessel::ValueMap& dictionary) {
    for (const tessel::Value& element : tessel::memberOf(dictionary, "shapes").asVector()) {
        const tessel::Value& shape = element["shape"];
        if (shape["type"].asInt() == BOX_SHAPE)
            halfSizes[element["src"].asString()] = {shape["width_half"].asFloat(), shape["height_half"].asFloat()};
    }
    return true;
}

// Rows are added in order because ids are looked up by position: row 0 answers to id 1. Don't keep
// a pointer from getBulletImageInfo across this call, which drops the list's hold on the old
// entries.
void ShapeManager::initBulletImageInfo() {
    imageInfos.clear();
    for (int row = 0; row < cc::EditorDataManager::getInstance().getDataCountByType(BulletImageInfo::TABLE); ++row)
        imageInfos.push_back(std::make_shared<BulletImageInfo>(row));
}

BulletImageInfo* ShapeManager::getBulletImageInfo(int id) const {
    // Widened before the subtraction, so that even the lowest int cannot overflow.
    const auto* info = cc::findAt(imageInfos, std::int64_t{id} - 1);
    return info ? info->get() : nullptr;
}

tessel::Size ShapeManager::getShapeSize(const char* name) {
    if (const tessel::Size* size = cc::findIn(halfSizes, std::string_view(name)))
        return *size;
    const tessel::SpriteFrame* frame = tessel::SpriteFrameCache::instance().getSpriteFrameByName(name);
    // Only a found frame is remembered, so a name that fails now can still succeed once its frame
    // is loaded.
    return frame ? halfSizes[name] = frame->getOriginalSize() / 2 : tessel::Size{};
}

// The centre doubles as the half size: a 480 by 800 screen with margin 64 gives half sizes 304 and
// 464. A null or empty shape counts as outside.
bool ShapeManager::isOutside(const b2PolygonShape* shape, const b2Transform& transform,
                             const tessel::Vec2& margin) const {
    PlacedShape area;
    placeBox(area.polygon, area.transform, screen.getCenter() + margin, screen.getCenter(), 0);
    return !shape || !findContact(area.polygon, area.transform, *shape, transform);
}

bool ShapeManager::checkOutScreen(const b2PolygonShape* shape, const b2Transform& transform) const {
    return isOutside(shape, transform, {0, 0});
}

bool ShapeManager::checkOutScreen64(const b2PolygonShape* shape, const b2Transform& transform) const {
    return isOutside(shape, transform, {64, 64});
}

bool ShapeManager::checkOutScreen96(const b2PolygonShape* shape, const b2Transform& transform) const {
    return isOutside(shape, transform, {96, 96});
}

bool ShapeManager::checkOutScreen128(const b2PolygonShape* shape, const b2Transform& transform) const {
    return isOutside(shape, transform, {128, 128});
}

bool ShapeManager::specialScreen(const b2PolygonShape* shape, const b2Transform& transform) const {
    return isOutside(shape, transform, {0, TALL_MARGIN});
}

tessel::Vec2 ShapeManager::getScreenPos(const tessel::Vec2& point) const {
    return {inwardSign(point.x, columnInset, screen.size.width - columnInset),
            inwardSign(point.y, 0, screen.size.height)};
}

} // namespace qor
