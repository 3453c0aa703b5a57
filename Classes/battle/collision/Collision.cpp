/*
 * Turns the objects' shapes into placed polygons and asks Box2D where two of them touch. The
 * overloads that take an owner and an index first fetch the shape, then hand it to the polygon
 * versions. An owner without that shape leaves the fresh polygon untouched, which then yields
 * empty bounds or no contact instead of an error.
 */
#include "battle/collision/Collision.h"

#include "battle/collision/ShapeDelegate.h"

#include <box2d/b2_collision.h>

namespace qor {
namespace {

constexpr float RADIANS_PER_DEGREE = 0.017453292f;

bool isShape(const b2PolygonShape& polygon) {
    return polygon.m_count >= 3;
}

tessel::Vec2 toVec2(const b2Vec2& vector) {
    return {vector.x, vector.y};
}

} // namespace

PlacedShape PlacedShape::of(ShapeDelegate& owner, int index) {
    PlacedShape shape;
    owner.getShapeAndTrans(index, shape.polygon, shape.transform);
    return shape;
}

void placeBox(b2PolygonShape& polygon, b2Transform& transform, const tessel::Vec2& halfSize,
              const tessel::Vec2& position, float rotation, const tessel::Vec2& centre) {
    // SetAsBox builds the box around the origin, so the centroid and each vertex are then shifted
    // by the centre. The edge normals stay valid, because a shift does not turn them.
    polygon.SetAsBox(halfSize.x, halfSize.y);
    polygon.m_centroid.Set(centre.x, centre.y);
    for (int i = 0; i < polygon.m_count; ++i)
        polygon.m_vertices[i] += polygon.m_centroid;
    // Box2D turns counter-clockwise in radians, hence the sign: 90 degrees becomes about -1.57.
    transform.Set(b2Vec2(position.x, position.y), -rotation * RADIANS_PER_DEGREE);
}

AABB boundsOf(const b2PolygonShape& polygon, const b2Transform& transform, float margin) {
    AABB bounds;
    if (isShape(polygon)) {
        for (int i = 0; i < polygon.m_count; ++i)
            bounds.merge(AABB::around(toVec2(b2Mul(transform, polygon.m_vertices[i])), {margin, margin}));
    }
    return bounds;
}

AABB boundsOf(ShapeDelegate& owner, int index, float margin) {
    const PlacedShape shape = PlacedShape::of(owner, index);
    return boundsOf(shape.polygon, shape.transform, margin);
}

std::optional<Contact> findContact(const b2PolygonShape& first, const b2Transform& firstTransform,
                                   const b2PolygonShape& second, const b2Transform& secondTransform) {
    // Must come before the collision call, which reads vertices and normals that an empty polygon
    // has never set.
    if (!isShape(first) || !isShape(second))
        return std::nullopt;
    b2Manifold manifold;
    b2CollidePolygons(&manifold, &first, firstTransform, &second, secondTransform);
    if (manifold.pointCount < 1)
        return std::nullopt;

    b2WorldManifold world;
    world.Initialize(&manifold, firstTransform, first.m_radius, secondTransform, second.m_radius);
    // With a single manifold point the second world point is not filled in, so it must not enter
    // the average. Two points at (2, 0) and (4, 0) give (3, 0).
    const b2Vec2 point = manifold.pointCount == 1 ? world.points[0] : 0.5f * (world.points[0] + world.points[1]);
    return Contact{toVec2(point), toVec2(world.normal)};
}

std::optional<Contact> findContact(ShapeDelegate& owner, int index, const b2PolygonShape& other,
                                   const b2Transform& otherTransform) {
    const PlacedShape own = PlacedShape::of(owner, index);
    return findContact(own.polygon, own.transform, other, otherTransform);
}

} // namespace qor
