#pragma once

#include "battle/collision/ShapeDelegate.h"

namespace tessel {
class Node;
class ParticleSystem;
} // namespace tessel

namespace qor {

class Player;

/// What power-ups and jewels share: a box that the hero can touch once, a short flight to the hero, and the
/// handing over. It leaves the attack manager by itself when it is destroyed.
class PickUp : public ShapeDelegate {
public:
    ~PickUp() override;

    /// Starts the fall, at whose end the pick-up removes itself.
    virtual void spreadAndMoveToScreen() = 0;
    /// One box serves for every index. It is centred on the node's local origin.
    void getShapeAndTrans(int index, b2PolygonShape& shape, b2Transform& transform) override;
    void getAABB(int index, AABB& box) override;
    void onShapeCollide() override;
    /// Hands the content to a living hero.
    void onMoveEnded();

    /// Puts the sparkle of pick-ups behind the middle of a picture.
    static tessel::ParticleSystem* addGlow(tessel::Node& picture);

protected:
    /// Attaches the node to the battle's scheduler.
    explicit PickUp(tessel::Node& node);

    /// Between these two the hero can collect it.
    void offer();
    void withdraw();
    virtual tessel::Vec2 getHalfSize() const = 0;
    virtual void giveTo(Player& hero) = 0;

private:
    tessel::Node& node;
    bool offered = false;
};

} // namespace qor
