#pragma once

#include "qorCore/component/base/SingletonT.h"
#include "tessel/base/Geometry.h"
#include "tessel/base/Value.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class b2PolygonShape;
struct b2Transform;

namespace qor {

class BulletImageInfo;

/// Knows the size of each bullet's hit box, the table of bullet images, and where the screen ends. The window's size
/// is taken once, on first use.
class ShapeManager : public cc::SingletonT<ShapeManager> {
public:
    ShapeManager();

    /// A missing file gives no shapes.
    bool initWithFile(const char* name);
    bool initWithDictionary(const tessel::ValueMap& dictionary);
    void initBulletImageInfo();

    /// Ids count from 1; null out of range.
    BulletImageInfo* getBulletImageInfo(int id) const;
    /// Half the width and height of an image's box: as listed, else of its sprite frame, else zero.
    tessel::Size getShapeSize(const char* name);
    const tessel::Rect& getScreenRect() const { return screen; }

    // Each test answers true for "outside". A point on an edge is inside.
    bool checkOutScreen(const tessel::Vec2& point) const { return isOutside(point, 0, 0); }
    bool checkOutScreen64(const tessel::Vec2& point) const { return isOutside(point, 64, 64); }
    /// Only the way down counts, so that enemies may wait above and beside the screen.
    bool checkOutScreen256(const tessel::Vec2& point) const { return point.y < -FAR_MARGIN; }
    bool checkOutScreen512(const tessel::Vec2& point) const { return isOutside(point, FAR_MARGIN, FAR_MARGIN); }
    bool checkOutScreenRelax(const tessel::Vec2& point) const { return checkOutScreen512(point); }
    /// Outside the centre column, which is as wide as the design area.
    bool specialScreen(const tessel::Vec2& point) const { return isOutside(point, -columnInset, 0); }

    bool checkOutScreen(const b2PolygonShape* shape, const b2Transform& transform) const;
    bool checkOutScreen64(const b2PolygonShape* shape, const b2Transform& transform) const;
    bool checkOutScreen96(const b2PolygonShape* shape, const b2Transform& transform) const;
    bool checkOutScreen128(const b2PolygonShape* shape, const b2Transform& transform) const;
    bool specialScreen(const b2PolygonShape* shape, const b2Transform& transform) const;

    /// The way back into the centre column: each part is 1 at the lower edge, -1 at the upper one, else 0.
    tessel::Vec2 getScreenPos(const tessel::Vec2& point) const;

private:
    static constexpr float FAR_MARGIN = 256;

    bool isOutside(const tessel::Vec2& point, float marginX, float marginY) const {
        return !(point.x >= -marginX && point.x <= screen.size.width + marginX && point.y >= -marginY &&
                 point.y <= screen.size.height + marginY);
    }
    bool isOutside(const b2PolygonShape* shape, const b2Transform& transform, const tessel::Vec2& margin) const;

    tessel::Rect screen;
    float columnInset = 0;
    std::map<std::string, tessel::Size, std::less<>> halfSizes;
    std::vector<std::shared_ptr<BulletImageInfo>> imageInfos;
};

} // namespace qor
