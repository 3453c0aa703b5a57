#pragma once

#include "battle/collision/AABB.h"

class b2PolygonShape;
struct b2Transform;

namespace qor {

/// The numbers by which an object is asked for one of its shapes.
enum ShapeIndex : int {
    ATTACK_SHAPE = 0,    ///< What an attacker hits with.
    BODY_SHAPE = 1,      ///< What can be hit; for a pick-up, what the hero must touch.
    PICK_UP_SHAPE = 2,   ///< The hero's reach for pick-ups.
    NEAR_MISS_SHAPE = 3, ///< The zone around the hero in which a passing bullet counts as a near miss.
    WIDE_SHAPE = 6,      ///< A large square around an emitter.
};

/// Anything in the battle that has collision shapes. A shape is a polygon around the object's centre with a
/// transform that places it in the world; one with fewer than three vertices stands for no shape.
class ShapeDelegate {
public:
    virtual ~ShapeDelegate() = default;

    /// Leaves both arguments as they are when the object has no such shape.
    virtual void getShapeAndTrans(int index, b2PolygonShape& shape, b2Transform& transform) = 0;
    virtual void getAABB(int index, AABB& box) = 0;
    /// The hero has touched this pick-up.
    virtual void onShapeCollide() {}
};

} // namespace qor
