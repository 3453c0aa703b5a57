// How the player's plane takes hits, dies, comes back and leaves a finished level.
#include "battle/player/Player.h"
#include "data/GameRules.h"

#include "battle/collision/AttackManager.h"
#include "battle/effects/Delays.h"
#include "battle/effects/Skeletons.h"
#include "battle/flow/DungeonManager.h"
#include "battle/flow/GameLayer.h"
#include "battle/flow/Hud.h"
#include "battle/flow/Scene.h"
#include "battle/flow/Window.h"
#include "battle/player/PlayerM.h"
#include "data/GameData.h"
#include "data/PVEDataManager.h"
#include "data/util/Tools.h"
#include "qorCore/component/base/Lookup.h"
#include "qorCore/component/tools/Tools.h"
#include "qorCore/component/ui/UIManager.h"
#include "tessel/actions/Actions.h"
#include "tessel/base/Random.h"

namespace qor {
namespace {

using namespace tessel::actions;

// Upper bound on the recovery immunity when openGodLike is used alone. After recover, the
// RECOVERY_SECONDS action clears the same reason as well, and whichever fires first ends it.
constexpr int RECOVERY_LIMIT_FRAMES = 400;
constexpr float RECOVERY_SECONDS = 1;
constexpr float HIT_IMMUNITY_SECONDS = 0.5f;
constexpr int VIBRATION_MILLISECONDS = 100;
constexpr int RESTORE_SHIELD_TAG = 120;
constexpr float RESTORE_SHIELD_SECONDS = 5;
constexpr float BELOW_SCREEN = -90;
constexpr float ABOVE_SCREEN = 100;
constexpr int WAVES_PER_ENDLESS_BOX = 12;

cc::UIBase* popUp(const std::string& form) {
    return cc::UIManager::getInstance().popUpFormByName(form);
}

void clearAllBullets() {
    AttackManager::getInstance().clearPlayerBullets();
    AttackManager::getInstance().clearEnemyBullets();
}

// Null both outside a battle and when the layer has no level scene, so callers test it before
// touching the scene.
Scene* currentScene() {
    const GameLayer* layer = GameLayer::getCurrent();
    return layer ? layer->getLevelScene() : nullptr;
}

// Takes a negative count to remove lives. There is no floor: a death with 0 left brings the count
// to -1, and later gifts are added to that.
void addLives(int lives) {
    GameData::getInstance().extraLives += lives;
    GameLayer::showEndlessLifeRemian();
}

/// The lives that a beginner is given in place of a defeat.
int countFreeLives() {
    const GameData& data = GameData::getInstance();
    if (data.gameMode == BattleMode::Boss)
        return data.firstCompeteBoss ? 1 : 0;
    // Someone is a beginner until both level 1 and level 2 are passed on normal. A trial flight
    // grants nothing, so its death ends in defeat.
    const bool beginner =
        !data.getIsPassLevelMode(1, Difficulty::NORMAL) || !data.getIsPassLevelMode(2, Difficulty::NORMAL);
    return beginner && !DungeonManager::getInstance().isTrialFlight() ? 2 : 0;
}

void showEndlessResult() {
    GameData& data = GameData::getInstance();
    if (data.curWave > data.highWave)
        data.setHighWave(data.curWave);
    // The index test also keeps the division from a zero divisor. At wave 30 with index 1 this
    // gives 30 / 12 / 1 = 2 boxes, with index 2 only one. The count is fixed before the loop,
    // which changes the index.
    const int boxes = data.endlessWaveIndex > 0 ? data.curWave / WAVES_PER_ENDLESS_BOX / data.endlessWaveIndex : 0;
    if (boxes == 0)
        popUp("endleswin1");

    // Runs once for each closed form, but opens the result only when no other form is on top. The
    // result is then itself the top form, so later runs do nothing.
    const auto showResultOnceClear = [] {
        if (currentScene() && !cc::UIManager::getInstance().getTopPopUpForm())
            popUp("endleswin1");
    };
    for (int box = 0; box < boxes; ++box) {
        cc::UIBase* notice = popUp("general");
        cc::UIBase* hint = popUp("boxtip");
        // Whichever of them closes last.
        for (cc::UIBase* form : {notice, hint}) {
            // Queued rather than run inside the exit callback, so that the check comes after the
            // closing form has been dealt with.
            if (form)
                form->exitDelegate += [=](cc::UIBase*) { cc::Tools::pushFunctionToTesselThread(showResultOnceClear); };
        }
        data.setEndlessWaveIndex(-1);
    }
}

} // namespace

void Player::shakeScreen(int length, int amplitude) {
    if (GameLayer* layer = GameLayer::getCurrent())
        layer->setShakeScreen(length, amplitude);
}

// Each reason is a bit of its own, so one immunity running out leaves the others in force. A
// reason outside the set is ignored.
void Player::beginImmunity(int reason) {
    if (cc::hasIndex(immunities, reason))
        immunities.set(reason);
}

void Player::immunityEnded(int reason) {
    if (cc::hasIndex(immunities, reason))
        immunities.reset(reason);
}

// While any immunity holds, the hit is answered with false and never reaches the emitters.
bool Player::attackBy(Attacker* attacker, const b2PolygonShape& shape, const b2Transform& transform, bool bomb) {
    return !isImmune() && BulletEmitterGroup::attackBy(attacker, shape, transform, bomb);
}

// Decides what an empty hull means: a dodge, a hit swallowed by a shield, or a lost life. The
// result tells whether the plane is dead. Other emitters, and a plane already dead, change
// nothing.
bool Player::onEmitterDie(BulletEmitter* emitter) {
    if (dead || emitter != getMainEmitter())
        return dead;
    if (dodgeReady && isDodgeAtk())
        dodge();
    else if (!isShielded())
        loseLife();

    // A plane that survives goes on with a full hull. The emitter is looked up again because
    // loseLife may have removed the earlier one.
    if (BulletEmitter* hull = getMainEmitter(); hull && !dead)
        hull->setHp(hull->getMaxHp());
    return dead;
}

bool Player::isDodgeAtk() const {
    const int level = GameData::getInstance().planeDodgeLevel[planeId];
    // The roll runs from 1 to 100, so a product of 10 wins on 1 to 10, a ten percent chance. Level
    // 0 never dodges.
    return level >= 1 && DODGE_PERCENT_PER_LEVEL * level >= tessel::Random::integer(1, 100);
}

void Player::dodge() {
    dodgeReady = false;
    framesSinceDodge = 0;
    showDodgeEffect();
    recover();
}

void Player::showDodgeEffect() {
    playCaption(dodgeCaption, "miss", "en");
}

void Player::loseLife() {
    const GameData& data = GameData::getInstance();
    Tools::vibrate(VIBRATION_MILLISECONDS);
    if (data.extraLives >= 1 || data.gameMode == BattleMode::Pvp)
        ++PVEDataManager::getInstance().hitCount;

    // Tests for less than one rather than zero, since the count can fall below zero. The life
    // itself is taken later, in showNewExplodeEffect.
    if (data.extraLives < 1) {
        dead = true;
        getMainEmitter()->showDieSound();
        // A sprint is flown to its end first.
        if (!sprinting)
            onPlayerDie();
        return;
    }

    // Halves the fire level, rounding up: 5 becomes 3, 4 becomes 2, and 1 stays 1.
    if (data.gameMode == BattleMode::Endless)
        setFireLevel(planeId, (fireLevel + 1) / 2, false);
    shakeScreen(10, 10);
    if (GameLayer* layer = GameLayer::getCurrent())
        layer->setHurtScreen();
    addLives(-1);
    recover();
}

void Player::recover() {
    openGodLike();
    runAction(afterSeconds(RECOVERY_SECONDS, [this] { OnGodLikeCloseCallBack(); }));
}

// Sets the immunity with only the frame limit to end it; recover adds the shorter time limit.
void Player::openGodLike() {
    beginImmunity(IMMUNE_RECOVERY);
    runAction(afterFrames(RECOVERY_LIMIT_FRAMES, [this] { OnGodLikeCloseCallBack(); }));
}

void Player::OnGodLikeCloseCallBack() {
    immunityEnded(IMMUNE_RECOVERY);
}

void Player::onEmitterHurtBy(BulletEmitter* emitter, int, int) {
    if (emitter == getMainEmitter())
        onPlayerDie();
    // Has its own reason and timer, so its end does not cut a recovery or a sprint short.
    beginImmunity(IMMUNE_HIT);
    runAction(afterSeconds(HIT_IMMUNITY_SECONDS, [this] { OnImmunityHurtCallBack(); }));
    shakeScreen(8, 5);
}

void Player::OnImmunityHurtCallBack() {
    immunityEnded(IMMUNE_HIT);
}

// The final death, reached directly or from stopSprit when the plane died during a sprint. The
// plane and fire level are stored in PlayerM before the emitters and wingmen go, because the
// revive after the explosion reads them from there.
void Player::onPlayerDie() {
    dead = true;
    setTimedShieldRunning(false);
    GameData::getInstance().setAccHeroDieCount();
    if (BulletEmitter* hull = getMainEmitter())
        hull->setHp(0);
    shakeScreen(10, 5);
    if (Scene* scene = currentScene())
        scene->stopSpeed();

    // The super form is not carried over a death: the level held before it is put back first, so
    // that this is the one saved below.
    if (superForm) {
        fireLevel = savedFireLevel;
        // The display shows the level that a revive brings back, not the super form's.
        GameData::getInstance().setCurPowerWave(fireLevel + 1);
    }
    PlayerM::getInstance().savedPlane = planeId;
    PlayerM::getInstance().savedFireLevel = fireLevel;

    clearAllBullets();
    AttackManager::getInstance().removeAttackable(this);
    resetTransform();
    removeEmitters();
    wingmen.disband();
    setVisible(false);
    showNewExplodeEffect();
}

void Player::showNewExplodeEffect() {
    // Pays for the death even when there is no layer to show the explosion on.
    addLives(-1);
    GameLayer* layer = GameLayer::getCurrent();
    if (!layer)
        return;
    // Touch stays off during the explosion; onExplosionOver turns it on again, except in a trial
    // flight.
    hud::setTouchEnabled(false);
    tessel::Node* explosion = createInterlude("bomb1", "0bomb1", onExplosionOver);
    explosion->setPosition(getPosition());
    layer->addChild(explosion, GameLayer::Z_SKELETONS);
}

// Uses nothing of the plane itself, only the managers, and chooses between scoring the run, a free
// revive and defeat.
void Player::onExplosionOver() {
    // The player may have left the battle meanwhile.
    if (!currentScene())
        return;
    // Not null here, since currentScene finds a scene only through the current layer.
    GameLayer* layer = GameLayer::getCurrent();
    const BattleMode mode = GameData::getInstance().gameMode;
    if (mode != BattleMode::Normal && mode != BattleMode::Boss) {
        // These runs are scored, however they end.
        layer->gameEnd(true);
        if (mode == BattleMode::Pvp)
            PVEDataManager::getInstance().raceRunning = false;
    } else if (const int lives = countFreeLives()) {
        // Added to a count that the death has already lowered. From 0 lives, death gives -1 and a
        // beginner's 2 bring it to 1, so one spare life remains after the revive.
        addLives(lives);
        layer->reviveHero(PlayerM::getInstance().savedPlane, PlayerM::getInstance().savedFireLevel);
    } else {
        layer->gameEnd(false);
    }
    if (!DungeonManager::getInstance().isTrialFlight())
        hud::setTouchEnabled(true);
}

// Brings the plane back into a battle that was stopped: bullets go, the attack loop and scene
// speed resume, and the plane flies in from below under a five-second shield.
void Player::showNewRestoreEffect() {
    setVisible(true);
    clearAllBullets();
    AttackManager::getInstance().startLoop();
    // Must come before showNewOpEffect, which sets the entry immunity that this would otherwise
    // wipe.
    immunities.reset();
    if (Scene* scene = currentScene())
        scene->resumeSpeed();
    resume(PAUSE_RESTORE);
    showNewOpEffect(1);

    restoreShield = true;
    addShieldBubble(RESTORE_SHIELD_TAG);
    runAction(afterSeconds(RESTORE_SHIELD_SECONDS, [this] {
        restoreShield = false;
        removeChildByTag(RESTORE_SHIELD_TAG);
    }));
}

void Player::showNewOpEffect(int kind) {
    setPosition(windowCentre().x, BELOW_SCREEN);
    // The jump to the start position was held back from the wingmen like any other move; this
    // applies it at once, so they enter beside the plane.
    regroupWingmen();
    beginImmunity(IMMUNE_ENTRY);
    const bool quick = kind == 1;
    // From y -90 the quick entry climbs to 160 in two seconds, the slow one to 310 in three, after
    // a delay of 0.3 or 5 seconds.
    auto* climb = quick ? ease(moveBy(2, {0, 250}), tessel::Easing::PowerOut, 2)
                        : ease(moveBy(3, {0, 400}), tessel::Easing::PowerInOut, 10);
    runAction(sequence({delay(quick ? 0.3f : 5), climb, call([this] { onOpEffectReady(); })}));
}

void Player::onOpEffectReady() {
    immunityEnded(IMMUNE_ENTRY);
    resumeEnemy();
    nudge(0.1f);
}

// Freezes the plane and the attack loop, then flies it off the top before the result appears. In
// endless mode the result comes at once.
void Player::showEdEffect() {
    pauses.set(PAUSE_LEVEL_OVER);
    pauseAllBulletEmitter();
    onMouseDragEnded();
    AttackManager::getInstance().pauseLoop();
    // Has to precede the exit flight, which is an action too and would be stopped with the rest.
    stopAllActions();
    if (GameData::getInstance().gameMode == BattleMode::Endless)
        onEdEffectReady();
    else
        runAction(sequence({moveTo(1, {getPositionX(), windowSize().height + ABOVE_SCREEN}), call(onEdEffectReady)}));
}

void Player::onEdEffectReady() {
    GameData& data = GameData::getInstance();
    const DungeonManager& dungeon = DungeonManager::getInstance();
    // Handled before the switch, so a trial flight shows no result form and leaves the win streak
    // alone.
    if (dungeon.isTrialFlight()) {
        if (GameLayer* layer = GameLayer::getCurrent())
            layer->leaveTrialFlight();
        return;
    }

    switch (data.gameMode) {
    case BattleMode::Normal:
        // Levels count from 1 and the array from 0, so level 1 reads entry 0. A nonzero entry
        // keeps this win out of the streak.
        if (data.levelReviveStage[dungeon.curLevel - 1] == 0)
            ++data.winStreak;
        popUp("win1");
        break;
    case BattleMode::Boss: popUp("bosswin"); break;
    case BattleMode::Endless: showEndlessResult(); break;
    case BattleMode::Pvp: popUp("pvp_end"); break;
    case BattleMode::Activity: popUp("sdj_js"); break;
    }
}

} // namespace qor
