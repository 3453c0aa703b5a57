#pragma once

#include "battle/bullets/Bullet.h"
#include "battle/bullets/BulletEmitterGroup.h"
#include "battle/flow/GameLayer.h"
#include "battle/flow/SceneObject.h"
#include "tests/support/game/Battle.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <map>

namespace support {

MATCHER_P2(IsAt, x, y, "") {
    return std::abs(arg.x - x) < 0.05f && std::abs(arg.y - y) < 0.05f;
}

/// The models that a test makes. They outlive the battle, as those of the bullet files do.
struct ArenaModels {
    std::deque<qor::BulletEmitterM> emitters;
    std::deque<qor::BulletEmitterGroupM> groups;
};

/// An empty battle over the fixture pack, with a silent hero in the bottom left corner, and the means to put guns and
/// enemies of the test's own making into it.
class Arena : public ::testing::Test, private ArenaModels, public Battle {
protected:
    using Condition = qor::BulletScriptM::Condition;
    static constexpr int OBJECT = 1;

    explicit Arena(EngineOptions options = {});

    /// Fires one 10 x 10 bullet of attack 10 to the right at 5 units a frame, once, in its first frame.
    qor::BulletEmitterM& gun();
    /// The same gun, firing a shot of the bullet image table.
    qor::BulletEmitterM& gun(const std::string& shot);
    /// A body of 40 x 40 with an attack box of 60 x 60.
    qor::BulletEmitterM& hull(int hp = 100);
    qor::BulletEmitterGroupM& group(const qor::BulletEmitterM& main,
                                    std::vector<qor::BulletEmitterGroupM::Entry> subs = {});
    /// Sets the property at once in that frame.
    static qor::BulletScriptM atFrame(int frame, short prop, float value);

    /// A gun without a group.
    static qor::BulletEmitter* place(const qor::BulletEmitterM& model, tessel::Vec2 position, bool playerSide = true);
    static qor::BulletEmitterGroup* place(const qor::BulletEmitterGroupM& model, tessel::Vec2 position,
                                          bool playerSide = false);
    template <class Enemy>
    static Enemy* spawn(const qor::BulletEmitterGroupM& model, tessel::Vec2 position, int object = OBJECT) {
        Enemy* enemy = Enemy::create(&model, object);
        enemy->setPosition(position);
        layer().addChild(enemy, qor::GameLayer::Z_ENEMY);
        return enemy;
    }
    /// Makes the scene object a plain monster that drops nothing, but for the given values.
    static void describe(const std::map<qor::ObjectKey, int>& values, int object = OBJECT);
    /// Takes that many hit points off the hull, as a bullet would.
    static void hurt(qor::BulletEmitterGroup& target, int damage);

    /// Runs the frame in which a new gun fires, and gives the newest bullet.
    qor::Bullet* fire(const qor::BulletEmitterM& model, tessel::Vec2 position, bool playerSide = true);
    /// The nodes of that class anywhere in the battle layer.
    template <class T>
    static std::vector<T*> all(const tessel::Node& root = layer()) {
        std::vector<T*> found;
        for (tessel::Node* child : root.getChildren()) {
            if (auto* match = dynamic_cast<T*>(child))
                found.push_back(match);
            std::ranges::copy(all<T>(*child), std::back_inserter(found));
        }
        return found;
    }
    static std::vector<qor::Bullet*> bullets() { return all<qor::Bullet>(); }
};

} // namespace support
