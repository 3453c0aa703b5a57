/*
 * Runs a gun from start to end. `active` clears an earlier run, copies the model's numbers into
 * `settings`, builds the body and starts the wave cycle and the frame updates. Each update then
 * ages the gun, aims it if the model asks for that and runs its scripts, which reach `settings`
 * through `getProp` and `setProp` while the shared model stays unchanged. Pausing keeps this state
 * for a resume, whereas `inActive` ends the run, and the next `active` begins again from the
 * model.
 */
#include "battle/bullets/BulletEmitter.h"

#include "battle/bullets/BulletEmitterGroup.h"
#include "battle/bullets/Laser.h"
#include "battle/collision/AttackManager.h"
#include "battle/effects/Delays.h"
#include "battle/flow/GameLayer.h"
#include "battle/flow/GameManager.h"
#include "battle/player/Player.h"
#include "data/util/Arithmetic.h"
#include "data/util/Tools.h"
#include "qorCore/component/animation/AniPlayer.h"
#include "qorCore/component/animation/BaseAniPlayer.h"
#include "qorCore/component/sound/SoundManager.h"
#include "tessel/events/EventDispatcher.h"
#include "tessel/render/SpriteFrame.h"

namespace qor {
namespace {

constexpr int BODY_Z = -1;
/// Turns a body so that its picture stands upright on a gun that points at the other side.
constexpr float BODY_TURN = 90;
constexpr int PER_MILLE = 1000;

/// Where properties RED to ALPHA lie in the colour.
int channelShift(short prop) {
    // The property has to lie from RED to ALPHA: GREEN is 23, and 23 - 22 picks entry 1, a shift
    // of 8.
    constexpr std::array SHIFTS{16, 8, 0, 24};
    return SHIFTS[prop - BulletEmitter::RED];
}

} // namespace

BulletEmitter* BulletEmitter::create(const BulletEmitterM* model, BulletEmitterGroup* group, bool deferActivate,
                                     bool noAutoFire, int baseAngle) {
    if (!model)
        return nullptr;
    auto* emitter = tessel::autoreleased(new BulletEmitter(model, group, noAutoFire, baseAngle));
    // A deferred emitter has default settings and no body until `active` or `showBody` is called.
    if (!deferActivate)
        emitter->active();
    return emitter;
}

BulletEmitter::BulletEmitter(const BulletEmitterM* model, BulletEmitterGroup* group, bool noAutoFire, int baseAngle)
    : model(model), group(group), noAutoFire(noAutoFire), baseAngle(baseAngle) {}

BulletEmitter::~BulletEmitter() = default;

void BulletEmitter::active() {
    // What is left of an earlier run would fire beside the new one.
    for (ActionTag tag : {NEXT_SHOT_TAG, NEXT_WAVE_TAG, FIRST_WAVE_TAG})
        stopAllActionsByTag(tag);
    removeLaser();

    activated = true;
    showBody();
    // The model keeps two things in one number: above 0 it is a lifetime in frames, otherwise it
    // is the hit points negated, so -500 gives 500. This has to follow `showBody`, which copies
    // the number into `settings`.
    if (group && settings.life <= 0)
        setMaxHp(saturatingSubtract(0, settings.life));

    wavesFired = 0;
    if ((settings.waveCount == BulletEmitterM::ENDLESS || settings.waveCount >= 1) && !noAutoFire)
        runTagged(afterFrames(model->firstWaveDelay, [this] { emitOneWave(); }), FIRST_WAVE_TAG);
    framesAlive = 0;
    // The emitter may be started again while its update is still scheduled, so that is taken off
    // first.
    unscheduleUpdate();
    scheduleUpdate();
}

void BulletEmitter::copyModel() {
    settings = {
        .life = model->lifeOrHp,
        .startOffsetAngle = static_cast<float>(model->startOffsetAngle),
        .startDistance = model->startDistance,
        .shotsPerFire = model->shotsPerFire.base(),
        .beginAngle = static_cast<float>(model->beginAngle.base()),
        .angleRange = static_cast<float>(model->angleRange.base()),
        .waveCount = model->waveCount,
        .waveInterval = model->waveInterval.base(),
        .bulletsPerWave = model->bulletsPerWave.base(),
        .bulletInterval = model->bulletInterval.base(),
        .imageInfo = static_cast<float>(model->imageInfoId),
        .bulletLife = model->bulletLife.base(),
        .bulletSpeed = static_cast<float>(model->speed.base()),
        .targetSpeed = model->targetSpeed,
        .planePause = model->planePause,
        .scaleX = model->scaleX,
        .scaleY = model->scaleY,
        .color = model->color,
    };
}

void BulletEmitter::showBody() {
    // The copy also discards whatever scripts have changed, which is why a restarted gun begins
    // from the model's numbers.
    copyModel();
    setRotation(settings.beginAngle + static_cast<float>(baseAngle));
    if (body)
        body->removeFromParent();
    body = nullptr;
    flashing = false;
    if (!model->animationFile.empty())
        body = cc::AniPlayer::create(model->animationFile, model->animationAction);
    if (!body)
        return;
    GameManager::getInstance().registerNodeUseCustomSchedulerAndActionManager(body);
    // A player's gun that points up stands at 270, and 90 more is a full turn; an enemy's that
    // points down stands at 90, and 90 less is 0. Either way the picture ends upright. An emitter
    // without a group keeps its picture in line with the gun.
    if (group)
        body->setRotation(isPlayerGroup() ? BODY_TURN : -BODY_TURN);
    addChild(body, BODY_Z);
}

void BulletEmitter::inActive() {
    activated = false;
    // This takes off the frame update too, so the gun stops ageing; the body stays where it is.
    unscheduleAllCallbacks();
    stopAllActions();
    removeLaser();
}

void BulletEmitter::pauseBulletEmitter() {
    pause();
    // Pausing acts on this node's own actions and updates, so the laser has to be told separately.
    if (Laser* laser = getLaser())
        laser->setFiring(false);
}

void BulletEmitter::resumeBulletEmitter() {
    resume();
    if (Laser* laser = getLaser())
        laser->setFiring(true);
}

void BulletEmitter::update(float /*seconds*/) {
    ++framesAlive;
    // A life of 60 ends the gun in its 60th update; 0 or less sets no time limit. The group is
    // told while the emitter is still on its parent, and nothing more may run for this frame once
    // it is removed.
    if (settings.life >= 1 && framesAlive >= settings.life) {
        if (group)
            group->onEmitterDie(this);
        removeFromParent();
        return;
    }
    // Aiming comes before the scripts, so a script that sets BEGIN_ANGLE in this frame has the
    // last word on the rotation.
    if (model->has(BulletEmitterM::AIMED))
        aimAtHero();
    execute();
}

void BulletEmitter::onExit() {
    ScriptHolder::onExit();
    // A hit may remove the very emitter that is taking it.
    tessel::keepUntilFrameEnd(this);
}

void BulletEmitter::leaveGroup() {
    // The side must be asked for while the group is still set; from then on `isPlayerGroup`
    // answers from this copy.
    playerSide = isPlayerGroup();
    group = nullptr;
}

tessel::Vec2 BulletEmitter::getHeroPosition() {
    const Player* hero = GameLayer::getCurrentHero();
    return hero ? hero->getPosition() : tessel::Vec2{0, 0};
}

void BulletEmitter::aimAtHero() {
    const tessel::Vec2 way = getHeroPosition() - convertToWorldSpace({0, 0});
    // The arc tangent counts counterclockwise and headings count clockwise, hence the subtraction
    // below. A hero straight below gives -90, and (360 + 90) % 360 is 90, which is down; one
    // straight above gives 270. Fractions of a degree are dropped.
    const int degrees = truncateToInt(tessel::toDegrees(std::atan2(way.y, way.x)));
    Tools::setGlobalRotation(this, static_cast<float>((360 - degrees) % 360));
}

void BulletEmitter::setBulletEnv(tessel::Node* node, int z) {
    envNode = node;
    envZ = z;
}

void BulletEmitter::showDieSound() {
    if (!model->deathSound.empty())
        cc::SoundManager::getInstance().playSound(model->deathSound);
}

void BulletEmitter::addHpByPercent(int percent) {
    // The product needs 64 bits: 30,000,000 times 100 no longer fits an int. With 2000 hit points,
    // 50 percent makes 3000, and the emitter is filled up to them. One without hit points gets
    // none.
    if (maxHp > 0)
        setMaxHp(saturate(maxHp + std::int64_t{maxHp} * percent / 100));
}

bool BulletEmitter::isPlayerGroup() {
    return group ? group->isPlayerGroup() : playerSide;
}

bool BulletEmitter::isPlayerSelf() {
    return group && group->isPlayerSelf();
}

int BulletEmitter::getBodyAction() const {
    const cc::BaseAniPlayer* player = body ? body->getPlayer() : nullptr;
    return player ? player->getActionID() : BulletEmitterM::NO_ACTION;
}

void BulletEmitter::loopBodyAction(int action) {
    if (!body)
        return;
    // Any other action also brings back a body that was hidden before.
    body->setVisible(action != BulletEmitterM::NO_ACTION);
    playBodyAction(action, false);
}

void BulletEmitter::playBodyAction(int action, bool once) {
    cc::BaseAniPlayer* player = body ? body->getPlayer() : nullptr;
    if (!player || action < 0)
        return;
    player->setActionID(action, false, 0);
    const cc::AniPlayState state = once ? cc::AniPlayState::Once : cc::AniPlayState::Loop;
    if (player->getPlayState() != state)
        player->setPlayState(state, true);
}

void BulletEmitter::playScriptedAction(float value) {
    // The small extra keeps a digit such as that of 2.3 from being cut down to the one below.
    const int action = truncateToInt(value);
    const int digit = truncateToInt((value - static_cast<float>(action)) * 10 + 0.01f);
    // A whole number such as 2.0 has the digit 0 and simply loops its action.
    if (digit < 1) {
        loopBodyAction(action);
    } else {
        playBodyAction(action, true);
        loopBodyAction(digit + 1);
    }
}

void BulletEmitter::setPlanePause(int value) {
    settings.planePause = value;
    // Any value but 1 resumes the plane; 1 also clears the bullets of both sides.
    getEventDispatcher()->dispatchCustomEvent(value == 1 ? "scriptPausePlane" : "scriptResumePlane");
    if (value == 1) {
        AttackManager::getInstance().clearEnemyBullets(false);
        AttackManager::getInstance().clearPlayerBullets();
    }
}

float BulletEmitter::getProp(int index, short prop) {
    const auto real = [](auto number) { return static_cast<float>(number); };
    switch (prop) {
    case FRAME_COUNTER: return real(getFrameCounter(index));
    case X: return getPositionX();
    case Y: return getPositionY();
    case LIFE: return real(hp);
    case START_DISTANCE: return real(settings.startDistance);
    case START_OFFSET_ANGLE: return settings.startOffsetAngle;
    case SHOTS_PER_FIRE: return real(settings.shotsPerFire);
    case BEGIN_ANGLE: return settings.beginAngle;
    case ANGLE_RANGE: return settings.angleRange;
    case WAVE_COUNT: return real(settings.waveCount);
    case WAVE_INTERVAL: return real(settings.waveInterval);
    case BULLETS_PER_WAVE: return real(settings.bulletsPerWave);
    case BULLET_INTERVAL: return real(settings.bulletInterval);
    case IMAGE_INFO: return settings.imageInfo;
    case BULLET_LIFE: return real(settings.bulletLife);
    case BULLET_SPEED: return settings.bulletSpeed;
    case TARGET_SPEED: return settings.targetSpeed;
    case PLANE_PAUSE: return real(settings.planePause);
    case BULLET_SCALE_X: return settings.scaleX;
    case BULLET_SCALE_Y: return settings.scaleY;
    case RED:
    case GREEN:
    case BLUE:
    case ALPHA: return real((settings.color >> channelShift(prop)) & 0xFF);
    case GROUP_VARIABLE: return group ? real(group->getVariable(index)) : 0;
    // Without the check, an emitter that has no hit points would divide by zero. 750 of 3000 gives
    // 250, and 64 bits keep the product from overflowing.
    case HP_PER_MILLE: return maxHp > 0 ? real(std::int64_t{hp} * PER_MILLE / maxHp) : 0;
    case SHARED_COUNTER: return group ? real(group->getSharedCounter()) : 0;
    // ANIMATION can be set but not read, so it answers 0 just as an unknown number does.
    default: return 0;
    }
}

void BulletEmitter::setProp(int index, short prop, float value, tessel::Vec2 /*vec*/) {
    // Properties kept as whole numbers drop the fraction, so 2.9 becomes 2; the angles, speeds and
    // scales below take the value as it is.
    const int whole = truncateToInt(value);
    switch (prop) {
    case FRAME_COUNTER: setFrameCounter(index, whole); break;
    case X: setPositionX(value); break;
    case Y: setPositionY(value); break;
    case LIFE: settings.life = whole; break;
    case START_DISTANCE: settings.startDistance = whole; break;
    case START_OFFSET_ANGLE: settings.startOffsetAngle = value; break;
    case SHOTS_PER_FIRE: settings.shotsPerFire = whole; break;
    case BEGIN_ANGLE:
        settings.beginAngle = value;
        // The gun turns at once, with its base angle added, while `getProp` gives back the bare
        // value.
        setRotation(value + static_cast<float>(baseAngle));
        break;
    case ANGLE_RANGE: settings.angleRange = value; break;
    case WAVE_COUNT:
    case WAVE_INTERVAL:
        (prop == WAVE_COUNT ? settings.waveCount : settings.waveInterval) = whole;
        // The waiting wave was timed with the old numbers, so it is dropped before the cycle is
        // taken up with the new ones.
        stopActionByTag(NEXT_WAVE_TAG);
        restartOneWave();
        break;
    case BULLETS_PER_WAVE: settings.bulletsPerWave = whole; break;
    case BULLET_INTERVAL: settings.bulletInterval = whole; break;
    case IMAGE_INFO: settings.imageInfo = value; break;
    case BULLET_LIFE: settings.bulletLife = whole; break;
    case BULLET_SPEED: settings.bulletSpeed = value; break;
    case TARGET_SPEED: settings.targetSpeed = value; break;
    case PLANE_PAUSE: setPlanePause(whole); break;
    case BULLET_SCALE_X: settings.scaleX = value; break;
    case BULLET_SCALE_Y: settings.scaleY = value; break;
    case RED:
    case GREEN:
    case BLUE:
    case ALPHA:
        // The channel is emptied first, since the next step can only add bits. GREEN set to 128
        // turns 0xFFFFFFFF into 0xFFFF80FF; only the low 8 bits count, so 256 gives 0.
        settings.color &= ~(0xFFu << channelShift(prop));
        settings.color |= (whole & 0xFFu) << channelShift(prop);
        break;
    case ANIMATION: playScriptedAction(value); break;
    case GROUP_VARIABLE:
        // Variables belong to the group, so without one the write is ignored and a read gives 0.
        if (group)
            group->setVariable(index, whole);
        break;
    case SHARED_COUNTER:
        if (group)
            group->setSharedCounter(whole);
        break;
    }
}

} // namespace qor
