#pragma once

#include "battle/bullets/BulletBase.h"
#include "tessel/base/Ref.h"
#include "tessel/scene/Node.h"

#include <vector>

namespace tessel {
class Texture;
}

namespace qor {

/// A beam, the child of its emitter, that reaches off the screen or to the first body that it touches and hurts that
/// body every frame. It runs along its own y axis. A turning laser follows the nearest target.
class Laser : public tessel::Node, public BulletBase {
public:
    static Laser* create(BulletEmitter* emitter);
    ~Laser() override;

    /// Units a frame by which the texture runs along the beam.
    void setScrollSpeed(float value) { scrollSpeed = value; }
    /// Off, the beam is neither seen nor felt.
    void setFiring(bool firing);
    /// The height on the screen at which the beam ends.
    int getReach() const { return reach; }
    /// In the laser's own space.
    float getLength() const;

    int getAttack() override;
    bool canAttackMulti() override { return false; }
    /// Tries the targets from the lowest up.
    void attackLogic(TargetList& targets) override;
    void onAttackedTarget(Attackable* target, const tessel::Vec2& point, const tessel::Vec2& normal) override;
    bool attackBy(Attacker* attacker, const b2PolygonShape& shape, const b2Transform& transform, bool bomb) override;
    void onDie(const tessel::Vec2& position, int rotation) override;
    /// One box serves for every index.
    void getShapeAndTrans(int index, b2PolygonShape& shape, b2Transform& transform) override;
    void getAABB(int index, AABB& box) override;
    float getPosX() override { return getPositionX(); }
    float getPosY() override { return getPositionY(); }

    void onEnter() override;
    void onExit() override;
    void update(float seconds) override;
    void draw(tessel::Renderer& renderer, const tessel::Mat4& transform) override;

private:
    explicit Laser(BulletEmitter& emitter);

    static int fullReach();
    bool turns() const { return model->kind == BulletKind::TurningLaser; }
    float getHalfWidth() const;
    void addEndEffect();

    tessel::Ref<tessel::Texture> texture;
    float scrollSpeed = 0;
    float scroll = 0;
    int reach = fullReach();
    tessel::Node* endEffect = nullptr;
    /// Each target's height and place; kept to spare an allocation a frame.
    std::vector<std::pair<float, std::size_t>> targetsByHeight;
};

} // namespace qor
