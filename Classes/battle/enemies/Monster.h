#pragma once

#include "battle/enemies/GameObject.h"
#include "battle/enemies/ImpactBehavior.h"

namespace qor {

/// The ordinary enemy. It may ram the player's plane once one of its scripts has raised its ram trigger.
class Monster : public GameObject {
public:
    static Monster* create(const BulletEmitterGroupM* model, int objectID);

    void onEmitterHurtBy(BulletEmitter* emitter, int hp, int maxHp) override;
    void doDropLogic() override;

    /// The bar's parent is kept below the monster and leaves the scene with it.
    void setHpBar(tessel::Node* bar) { hpBar = bar; }
    void updateHpBarPos();
    void hideHpBar(float seconds);

    using GameObject::setPosition;
    void setPosition(const tessel::Vec2& position) override;
    void update(float seconds) override;
    void onEnter() override;
    void onExit() override;

private:
    Monster(const BulletEmitterGroupM* model, int objectID);

    tessel::Node* getHpBarHolder() const;

    tessel::Ref<tessel::Node> hpBar;
    ImpactBehavior ram;
};

} // namespace qor
