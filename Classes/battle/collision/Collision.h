#pragma once

#include "battle/collision/AABB.h"

#include <box2d/b2_math.h>
#include <box2d/b2_polygon_shape.h>

#include <optional>

namespace qor {

class ShapeDelegate;

/// Box2D finds contact across a thin skin, so bounds that serve to skip a test are grown by this much.
inline constexpr float BOUNDS_MARGIN = 1;

/// A polygon and its place in the world. A fresh one is no shape and touches nothing.
struct PlacedShape {
    b2PolygonShape polygon;
    b2Transform transform{b2Vec2(0, 0), b2Rot(0)};

    static PlacedShape of(ShapeDelegate& owner, int index);
};

/// Where two shapes touch. The normal points from the first to the second.
struct Contact {
    tessel::Vec2 point;
    tessel::Vec2 normal;
};

/// Makes a box around `centre` in a frame that stands at `position`, turned clockwise by `rotation` degrees.
void placeBox(b2PolygonShape& polygon, b2Transform& transform, const tessel::Vec2& halfSize,
              const tessel::Vec2& position, float rotation, const tessel::Vec2& centre = {0, 0});

/// The upright bounds of a polygon, grown by `margin`; empty for no shape.
AABB boundsOf(const b2PolygonShape& polygon, const b2Transform& transform, float margin = 0);
AABB boundsOf(ShapeDelegate& owner, int index, float margin = 0);

/// The manifold's point, or the middle of its two; nothing when the polygons are apart or either is no shape.
std::optional<Contact> findContact(const b2PolygonShape& first, const b2Transform& firstTransform,
                                   const b2PolygonShape& second, const b2Transform& secondTransform);
std::optional<Contact> findContact(ShapeDelegate& owner, int index, const b2PolygonShape& other,
                                   const b2Transform& otherTransform);

} // namespace qor
