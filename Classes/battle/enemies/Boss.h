#pragma once

#include "battle/enemies/GameObject.h"

namespace qor {

class BossHpBar;

/// The enemy of a boss wave. It runs its AI machine every frame, shows its hit points on the battle screen, loses
/// only a quarter of them to a bomb, and takes three seconds of explosions and slow motion to die.
class Boss : public GameObject {
public:
    static Boss* create(const BulletEmitterGroupM* model, int objectID);
    ~Boss() override;

    bool isBoss() override { return true; }
    int getBombCostHp(BulletEmitter* emitter) override;
    void onEmitterHurtBy(BulletEmitter* emitter, int hp, int maxHp) override;
    void onDie() override;
    void doDropLogic() override;
    using GameObject::createDeadEffect;
    virtual void createDeadEffect(cc::AniPlayer* body, float scale);
    /// A dying boss stays silent.
    void resumeAllBulletEmitter() override;
    /// Null when no bar is shown.
    BossHpBar* getHpBar() const { return hpBar; }

    void update(float seconds) override;
    void onEnter() override;
    void onExit() override;

protected:
    void onDropEffectReady() override;

private:
    Boss(const BulletEmitterGroupM* model, int objectID);

    void showHpBar();
    void startExplosions();
    void startSlowMotion();
    void changeFrame(float seconds);
    void showBossBombAndThrowCoinEffect();
    void showBossFinalBombEffect();

    tessel::Ref<BossHpBar> hpBar;
    tessel::Rect deathRect;
    float slowMotionRate = 0;
    bool dying = false;
};

} // namespace qor
