/*
 * Checks which points and polygons the shape manager calls outside the screen, and which size it
 * gives for an image. Each outside test is tried just within and just beyond its margin, so a
 * shifted limit or a changed comparison shows up as another mark or count.
 */
#include "battle/collision/ShapeManager.h"

#include "battle/collision/Collision.h"
#include "tessel/render/SpriteFrameCache.h"
#include "tests/battle/Arena.h"

namespace qor {
namespace {

/// The window is 640 x 854, so the centre column runs from 80 to 560.
class Shapes : public support::Arena {
protected:
    Shapes() : Arena({.frameSize = {640, 854}}) {}

    ShapeManager& shapes = ShapeManager::getInstance();
};

TEST_F(Shapes, EachTestOfAPointHasItsOwnMargin) {
    // Outside the screen, its margins of 64 and 256, the bottom for enemies, and the centre column.
    const std::pair<tessel::Vec2, std::string> cases[] = {
        {{80, 854}, "-----"},  {{79, 400}, "----x"},   {{640, 0}, "----x"},    {{704, 400}, "x---x"},
        {{300, 919}, "xx--x"}, {{300, -256}, "xx--x"}, {{300, -257}, "xxxxx"}, {{-257, 400}, "xxx-x"},
    };
    for (const auto& [point, expected] : cases) {
        std::string found;
        // The marks stand in the order of these calls: the third is checkOutScreen512 and the
        // fourth checkOutScreen256. The third changes between -256 and -257, so a point exactly on
        // a margin is still inside. The fourth ignores a point 257 to the left and reacts only
        // below.
        for (bool outside :
             {shapes.checkOutScreen(point), shapes.checkOutScreen64(point), shapes.checkOutScreen512(point),
              shapes.checkOutScreen256(point), shapes.specialScreen(point)})
            found += outside ? 'x' : '-';
        EXPECT_EQ(found, expected) << point.x << ", " << point.y;
    }
    // Each axis gives a sign that points back inside: 1 at the left or bottom edge, -1 at the
    // right or top, 0 between. A point on the edge already counts here, though the tests above
    // call it inside.
    EXPECT_THAT(shapes.getScreenPos({80, 854}), support::IsAt(1, -1));
    EXPECT_THAT(shapes.getScreenPos({560, 0}), support::IsAt(-1, 1));
    EXPECT_THAT(shapes.getScreenPos({81, 1}), support::IsAt(0, 0));
}

TEST_F(Shapes, EachTestOfAPolygonHasItsOwnMargin) {
    // The polygon's lower edge lies 10 below its place.
    for (const auto& [above, outsideCount] : {std::pair{9.0f, 0}, {11, 1}, {61, 2}, {75, 3}, {107, 4}, {139, 5}}) {
        PlacedShape box;
        // The lower edge is at 844 + above. With 75 it lies 65 over the top of the screen, past
        // the margin of 64 but not that of 96, so three tests say outside.
        placeBox(box.polygon, box.transform, {10, 10}, {300, 854 + above}, 0);
        const b2PolygonShape* shape = &box.polygon;
        EXPECT_EQ(shapes.checkOutScreen(shape, box.transform) + shapes.specialScreen(shape, box.transform) +
                      shapes.checkOutScreen64(shape, box.transform) + shapes.checkOutScreen96(shape, box.transform) +
                      shapes.checkOutScreen128(shape, box.transform),
                  outsideCount);
    }
}

// The box takes its listed 3.5 x 4. The circle ignores the same numbers and gets half its frame,
// 30 x 12, not half of the 32 x 32 texture. A name known nowhere has size zero.
TEST_F(Shapes, AnUnlistedImageHasTheSizeOfItsFrame) {
    using tessel::ValueMap;
    const auto element = [](const char* name, int type) {
        return ValueMap{{"src", name}, {"shape", ValueMap{{"type", type}, {"width_half", 3.5}, {"height_half", 4}}}};
    };
    shapes.initWithDictionary({{"shapes", tessel::ValueVector{element("box", 0), element("circle", 1)}}});
    tessel::SpriteFrameCache::instance().addSpriteFrame(
        tessel::SpriteFrame::createWithTexture(tessel::Texture::createBlank(32, 32), {0, 0, 30, 12}), "circle");
    EXPECT_EQ(shapes.getShapeSize("box"), tessel::Size(3.5f, 4));
    EXPECT_EQ(shapes.getShapeSize("circle"), tessel::Size(15, 6));
    EXPECT_EQ(shapes.getShapeSize("nothing"), tessel::Size());
    EXPECT_EQ(shapes.getBulletImageInfo(0), nullptr);
    EXPECT_EQ(shapes.getBulletImageInfo(999), nullptr);
}

} // namespace
} // namespace qor
