/*
 * Runs a boss from its entry to its death. Entry stamps the emitters with the object id, opens the
 * hit point bar and builds the AI machine, which update then steps. Death is a timed chain: onDie
 * silences the boss and starts blasts and slow motion, a delayed action breaks up the body and
 * calls doDropLogic, and that queues onDropEffectReady, which takes the boss out. The blasts run
 * on the game layer, while the other delayed steps run as actions of the boss itself.
 */
#include "battle/enemies/Boss.h"

#include "battle/collision/AttackManager.h"
#include "battle/effects/Delays.h"
#include "battle/effects/Explosions.h"
#include "battle/enemies/BossHpBar.h"
#include "battle/flow/GameLayer.h"
#include "battle/flow/Hud.h"
#include "battle/player/Player.h"
#include "data/GameData.h"
#include "data/GameRules.h"
#include "data/util/Tools.h"
#include "qorCore/component/animation/AniPlayer.h"
#include "qorCore/component/ui/UIBase.h"
#include "tessel/loop/Director.h"

namespace qor {
namespace {

constexpr int BOMBS_TO_KILL = 4;
// Frames after death at which a blast goes off: one every 20 frames, nine in all.
constexpr std::array EXPLOSION_FRAMES{10, 30, 50, 70, 90, 110, 130, 150, 170};
constexpr int VIBRATION_MILLISECONDS = 100;
constexpr float DYING_SECONDS = 3;
constexpr int FRAMES_TO_FINAL_BLAST = 10;
constexpr DebrisFlight DEBRIS{1, 2, 100, 300, 0.6f, 0.8f};

/// Frames a second: the slow motion starts at the step and gains one every second, until past the game's own rate.
constexpr float RATE_STEP = 20;
constexpr const char* SLOW_MOTION_KEY = "slowMotion";

cc::UIBase* findHpBarHolder() {
    return hud::control("or3");
}

} // namespace

Boss* Boss::create(const BulletEmitterGroupM* model, int objectID) {
    return tessel::autoreleased(new Boss(model, objectID));
}

Boss::Boss(const BulletEmitterGroupM* model, int objectID) : GameObject(model, objectID) {}

Boss::~Boss() = default;

void Boss::onEnter() {
    GameObject::onEnter();
    // onDie clears this boss's bullets by object id, so the emitters must carry it before they
    // fire.
    giveEmittersObjectID();
    if (info(ObjectKey::HideHpBar) == 0)
        showHpBar();
    refreshAI();
}

void Boss::showHpBar() {
    cc::UIBase* holder = findHpBarHolder();
    if (!holder)
        return;
    holder->setVisible(true);
    // GameObject::onEnter has already added the percentage bonuses, so the maximum read here
    // includes them.
    hpBar = BossHpBar::create(getMaxHp(), info(ObjectKey::HpBarSegments));
    if (hpBar)
        holder->addChild(hpBar);
}

void Boss::onExit() {
    if (cc::UIBase* holder = findHpBarHolder())
        holder->setVisible(false);
    // What is left of this bar would show through the next boss's.
    if (hpBar)
        hpBar->removeFromParent();
    hpBar = nullptr;
    GameObject::onExit();
}

void Boss::update(float seconds) {
    GameObject::update(seconds);
    doAILogic();
}

int Boss::getBombCostHp(BulletEmitter* emitter) {
    // A boss with 1000 maximum hit points loses 250 to a bomb, or all 1000 if its link type clears
    // the screen.
    return emitter->getMaxHp() / (info(ObjectKey::LinkType) == LINK_TYPE_CLEARS_SCREEN ? 1 : BOMBS_TO_KILL);
}

void Boss::onEmitterHurtBy(BulletEmitter* emitter, int hp, int maxHp) {
    // Hits on the other guns leave the bar alone; it follows the hull.
    if (hpBar && emitter == getMainEmitter())
        hpBar->showHp(hp, maxHp, info(ObjectKey::HpBarSegments));
}

void Boss::resumeAllBulletEmitter() {
    // The ResumeEnemy listener reaches this override through a virtual member pointer, so the
    // check also keeps that event from waking the guns during the dying seconds.
    if (!dying)
        GameObject::resumeAllBulletEmitter();
}

void Boss::onDie() {
    dying = true;
    if (Player* hero = GameLayer::getCurrentHero())
        hero->resume(Player::PAUSE_SCRIPT);
    GameData& data = GameData::getInstance();
    data.setDailyNumManager(DailyTaskType::BeatBoss, 1);
    // Bosses have a counter of their own. battleKills, which the first-kill gift in
    // GameObject::doDropLogic reads, is not raised here.
    ++data.battleBossKills;
    data.setAccBeatBossCount();
    AttackManager::getInstance().removeAttacker(this);
    AttackManager::getInstance().clearEmitterBullets(getObjID());

    // The group forgets its hull as soon as this returns.
    const BulletEmitter* hull = getMainEmitter();
    // The Ref is captured by the delayed action below and keeps the body alive until the debris
    // needs it. The scale is copied for the same reason.
    const tessel::Ref<cc::AniPlayer> body = hull ? hull->getBody() : nullptr;
    const float scale = hull ? hull->getScale() : 1;
    deathRect = body ? body->getCollisionBox() : tessel::Rect();
    // Moves the box to the hull's place in the world, as the blasts are placed at random points
    // inside it.
    deathRect.origin += hull ? hull->getBodyWorldPosition() : getPosition();
    startExplosions();

    pauseAllBulletEmitter();
    // Stops the AI, and also the off-screen check in GameObject::update, which could remove the
    // boss before its drops.
    unscheduleUpdate();
    // Must come before the runAction below, or it would cancel the step that finishes the death.
    stopAllActions();
    startSlowMotion();
    runAction(afterSeconds(DYING_SECONDS, [this, body, scale] {
        createDeadEffect(body, scale);
        if (GameLayer* layer = GameLayer::getCurrent())
            layer->wave(getPosition(), 600, 5, 0);
        doDropLogic();
    }));
}

void Boss::startExplosions() {
    GameLayer* layer = GameLayer::getCurrent();
    if (!layer)
        return;
    layer->wave(getPosition(), 300, 1, 0);
    layer->setShakeScreen(20, 5);
    // These actions belong to the layer and not to the boss, so the callback, which uses the boss,
    // goes through the watcher's guard.
    for (int frames : EXPLOSION_FRAMES)
        layer->runAction(afterFrames(frames, watcher.guard([this] { showBossBombAndThrowCoinEffect(); })));
}

void Boss::showBossBombAndThrowCoinEffect() {
    showExplosion(Explosion::Large, Tools::getRandomPosInRect(deathRect));
    Tools::vibrate(VIBRATION_MILLISECONDS);
}

void Boss::startSlowMotion() {
    slowMotionRate = RATE_STEP;
    tessel::Director::instance().setAnimationInterval(1 / slowMotionRate);
    schedule([this](float seconds) { changeFrame(seconds); }, 1.0f, SLOW_MOTION_KEY);
}

void Boss::changeFrame(float /*seconds*/) {
    // The rate is applied before it is raised. With a game rate of 60 the ticks set 20, 40 and 60,
    // and the schedule ends when the field reaches 80.
    tessel::Director::instance().setAnimationInterval(1 / slowMotionRate);
    slowMotionRate += RATE_STEP;
    if (slowMotionRate > FRAMES_PER_SECOND)
        unschedule(SLOW_MOTION_KEY);
}

void Boss::createDeadEffect(cc::AniPlayer* body, float scale) {
    scatterDebris(body, *this, scale, DEBRIS);
}

void Boss::doDropLogic() {
    GameObject::doDropLogic();
    dropDiamonds();
    // The boss has to stay in the scene for these frames, since the action runs on it.
    runAction(afterFrames(FRAMES_TO_FINAL_BLAST, [this] { onDropEffectReady(); }));
}

void Boss::onDropEffectReady() {
    GameObject::onDropEffectReady();
    showBossFinalBombEffect();
}

void Boss::showBossFinalBombEffect() {
    GameLayer* layer = GameLayer::getCurrent();
    if (!layer)
        return;
    layer->addParticleEffect("particles/baozhasuipian_boss.plist", getPosition());
    showSkeletonEffect("bossdie", "dabaozha", getPosition());
    if (GameData::getInstance().gameMode == BattleMode::Activity)
        layer->addExtParticleEffect("shengdan", getPosition());
}

} // namespace qor
