/*
 * Turns an emitter's settings into fire: waves of timed shots, each shot either one laser or a fan
 * of bullets. emitOneWave draws the wave's shot count and calls emitOneBullet, which schedules the
 * following shot, or after the last one the following wave, before it fires. The chain therefore
 * lives in tagged actions on the emitter node and in the counters shotsFired, shotsInWave and
 * wavesFired. Bullets go into bulletParent, which findBulletParent sets up once; lasers hang on
 * the emitter itself.
 */
#include "battle/bullets/BulletEmitter.h"
#include "data/GameRules.h"

#include "battle/bullets/Angles.h"
#include "battle/bullets/BulletPoolManager.h"
#include "battle/bullets/Laser.h"
#include "battle/bullets/Missile.h"
#include "battle/bullets/MissilePoolManager.h"
#include "battle/collision/AttackManager.h"
#include "battle/effects/Delays.h"
#include "battle/effects/FrameBasedAction.h"
#include "battle/flow/GameLayer.h"
#include "battle/flow/SceneObject.h"
#include "data/GameData.h"
#include "data/util/Arithmetic.h"
#include "data/util/Tools.h"
#include "qorCore/component/animation/AniPlayer.h"
#include "qorCore/component/sound/SoundManager.h"
#include "qorCore/component/tools/Tools.h"
#include "tessel/actions/Actions.h"
#include "tessel/render/SpriteFrameCache.h"

namespace qor {
namespace {

using namespace tessel::actions;

constexpr float ENEMY_SPEED_FACTOR = 0.85f;
constexpr float FIRE_RETRY_SECONDS = 1;
constexpr int LASER_Z = -2;
constexpr float LASER_ROTATION = 90;
/// Far above any real pattern; they keep a broken file from stalling a frame.
constexpr int MAX_FAN = 3600;
constexpr int MAX_SOUND_REPEATS = 1000;

// Models name an effect by its number, so the order here is part of the data format. A number
// outside the list starts nothing.
enum BulletEffect { BLINK, SPIN, PULSE, SHRINK_IN, GROW_IN, STRETCH_IN, FADE, SPIN_FAST };

/// `scale` is what the three entrances end at.
void startEffect(Bullet& bullet, int effect, const tessel::Vec2& scale) {
    constexpr float ENTRANCE = 0.3f;
    const auto enterFrom = [&](float x, float y) {
        bullet.setScale(x, y);
        bullet.runAction(scaleTo(ENTRANCE, scale.x, scale.y));
    };
    switch (effect) {
    case BLINK:
        bullet.runAction(repeatForever(
            sequence({tintTo(0.1f, 160, 160, 160), delay(0.1f), tintTo(0.1f, 255, 255, 255), delay(0.1f)})));
        break;
    case SPIN: bullet.runAction(repeatForever(rotateBy(1, 360))); break;
    case PULSE: bullet.runAction(repeatForever(sequence({scaleTo(0.3f, 2), scaleTo(0.3f, 0.5f)}))); break;
    case SHRINK_IN: enterFrom(2 * bullet.getScaleX(), 2 * bullet.getScaleY()); break;
    case GROW_IN: enterFrom(0, 0); break;
    case STRETCH_IN: enterFrom(0, bullet.getScaleY()); break;
    case FADE: bullet.runAction(fadeOut(0.5f)); break;
    case SPIN_FAST: bullet.runAction(repeatForever(rotateBy(1, 720))); break;
    }
}

Bullet* takeBullet(BulletKind kind) {
    if (kind == BulletKind::Missile)
        return MissilePoolManager::getInstance().getMissile();
    return BulletPoolManager::getInstance().getBullet(Bullet::SPECIAL);
}

} // namespace

void BulletEmitter::runTagged(tessel::Action* action, ActionTag tag) {
    action->setTag(tag);
    runAction(action);
}

void BulletEmitter::emitOneWave() {
    findBulletParent();
    shotsFired = 0;
    shotsInWave = model->getEmitBulletCount(settings.bulletsPerWave);
    // Drawn once here, the angle stays the same for the whole wave even if the emitter turns
    // between shots. Without the flag fireFan draws a new one for each shot.
    if (model->has(BulletEmitterM::ANGLE_PER_WAVE))
        waveAngle = drawFanAngle();

    // A failed roll runs the whole method again a second later, with a new shot count and angle;
    // wavesFired does not move, so the failure uses up no wave.
    if (rollsToFire())
        emitOneBullet();
    else
        runTagged(afterSeconds(FIRE_RETRY_SECONDS, [this] { emitOneWave(); }), FIRST_WAVE_TAG);
    playEmitBullutSoundEffect();
}

// The parent is made once and kept. Without an environment node or a bullet image it stays null,
// and fireFan then shows its flash but fires no bullets.
void BulletEmitter::findBulletParent() {
    if (bulletParent || !envNode || model->bulletImage.empty())
        return;
    if (auto* layer = dynamic_cast<GameLayer*>(envNode)) {
        bulletParent = layer->getBulletBatchNode(model->bulletImage, envZ, model->has(BulletEmitterM::ADDITIVE));
    } else {
        bulletParent = tessel::Node::create();
        envNode->addChild(bulletParent, envZ);
    }
    if (!model->firesLaser() && model->imageInfoId < 1)
        bulletFrame = tessel::SpriteFrameCache::instance().getSpriteFrameByName(model->bulletImage);
}

bool BulletEmitter::rollsToFire() {
    return isPlayerGroup() || baseInfo(sceneObjectID, ObjectKey::FiresByChance) == 0 ||
           Tools::canHappen(baseInfo(sceneObjectID, ObjectKey::FireChance), 100);
}

float BulletEmitter::drawFanAngle() {
    const float rotation = model->has(BulletEmitterM::AIMED) ? Tools::getGlobalRotation(this) : getRotation();
    return model->getEmitBeginAngle(std::trunc(rotation));
}

// The list holds the file, then optionally a repeat count and a gap in frames. With a count of 3
// and a gap of 6 the sound plays three times, waiting 6 / FRAMES_PER_SECOND seconds before each.
// Without a gap the repeats all start at once, and a count below 1 is silent.
void BulletEmitter::playEmitBullutSoundEffect() {
    const std::vector<std::string>& sound = model->fireSound;
    if (sound.empty())
        return;
    const int count = sound.size() > 1 ? std::min(cc::Tools::toInt(sound[1]), MAX_SOUND_REPEATS) : 1;
    const float seconds = sound.size() > 2 ? cc::Tools::toFloat(sound[2]) / FRAMES_PER_SECOND : 0;
    // The closure points into the model's own list, so the model has to outlive the running
    // action.
    const auto play = [file = &sound[0]] { cc::SoundManager::getInstance().playSound(*file); };
    if (seconds > 0 && count > 0) {
        runAction(repeat(afterSeconds(seconds, play), count));
    } else {
        for (int i = 0; i < count; ++i)
            play();
    }
}

void BulletEmitter::restartOneWave() {
    if (settings.waveCount != BulletEmitterM::ENDLESS && wavesFired >= settings.waveCount)
        return;
    runTagged(afterFrames(model->getEmitIntevalPerWave(settings.waveInterval), [this] { emitOneWave(); }),
              NEXT_WAVE_TAG);
}

void BulletEmitter::restartOneBullet() {
    if (shotsFired >= shotsInWave)
        return;
    runTagged(afterFrames(model->getEmitIntevalPerBullet(settings.bulletInterval), [this] { emitOneBullet(); }),
              NEXT_SHOT_TAG);
}

void BulletEmitter::emitOneBullet() {
    // The next step is scheduled before firing, so the early return for an empty shot below cannot
    // break the chain. With 3 shots in the wave, two calls schedule a shot and the third closes
    // the wave.
    if (++shotsFired < shotsInWave) {
        restartOneBullet();
    } else {
        ++wavesFired;
        restartOneWave();
    }
    playFireAction();

    const int count = model->getEmitCount(settings.shotsPerFire);
    if (count < 1)
        return;
    // Speeds are stored in tenths: a drawn 50 becomes 5.
    const float speed = BulletEmitterM::getRandomValue(settings.bulletSpeed, model->speed) / 10;
    if (model->firesLaser())
        fireLaser(speed);
    else
        fireFan(std::min(count, MAX_FAN), speed);
}

void BulletEmitter::playFireAction() {
    if (!body || model->fireAction == BulletEmitterM::NO_ACTION)
        return;
    const int earlierAction = getBodyAction();
    // If the fire action is already showing, there would be no other action to go back to.
    if (earlierAction == model->fireAction)
        return;
    // A looping clip never reports its end, so the fire action is played once.
    playBodyAction(model->fireAction, true);
    const auto goBack = watcher.guard([this, earlierAction] {
        if (getBodyAction() == model->fireAction)
            playBodyAction(earlierAction, false);
    });
    body->setPlayOverFunction([goBack](void*) { cc::Tools::pushFunctionToTesselThread(goBack); });
}

void BulletEmitter::fireLaser(float speed) {
    Laser* laser = Laser::create(this);
    laser->setScrollSpeed(speed);
    laser->setOwnerID(sceneObjectID);
    laser->setScale(settings.scaleX, settings.scaleY);
    applyColor(*laser);
    laser->setRotation(LASER_ROTATION);
    addChild(laser, LASER_Z, LASER_TAG);
}

Laser* BulletEmitter::getLaser() {
    return dynamic_cast<Laser*>(getChildByTag(LASER_TAG));
}

void BulletEmitter::removeLaser() {
    // Each laser shot adds a child under the same tag, so several can be present; removing one
    // lets the next lookup find another.
    while (Laser* laser = getLaser())
        laser->removeFromParent();
}

void BulletEmitter::fireFan(int count, float speed) {
    const float middle = model->has(BulletEmitterM::ANGLE_PER_WAVE) ? waveAngle : drawFanAngle();
    // Dividing by the count, not by the gaps between bullets, keeps a full circle even: 360
    // degrees and 4 bullets give steps of 90, with no two bullets in one direction.
    const float step = model->getEmitAngleRange(settings.angleRange) / static_cast<float>(count);

    tessel::Vec2 origin = model->kind == BulletKind::FromPlayer ? getHeroPosition() : convertToWorldSpace({0, 0});
    // Off the ring, all bullets share one start point that is shifted here. On the ring,
    // fireBullet shifts each bullet along its own direction instead.
    if (!model->has(BulletEmitterM::START_ON_RING)) {
        const float angle =
            model->has(BulletEmitterM::AIMED) ? Tools::getGlobalRotation(this) : settings.startOffsetAngle;
        origin += Tools::angleSpeed2CoorSpeed(truncateToInt(angle), settings.startDistance);
    }
    showEmitEffect(origin, settings.startOffsetAngle);
    if (!bulletParent)
        return;

    // Centres the fan on the middle: 3 bullets, a range of 90 and a middle of 180 give a step of
    // 30 and the angles 150, 180 and 210.
    const float first = middle - static_cast<float>(count - 1) / 2 * step;
    const float scale = group ? Tools::getGlobalScale(this) : 1;
    for (int i = 0; i < count; ++i)
        fireBullet(origin, std::fmod(first + static_cast<float>(i) * step, 360.0f), speed, scale);
}

void BulletEmitter::fireBullet(const tessel::Vec2& origin, float angle, float speed, float scale) {
    Bullet* bullet = takeBullet(model->kind);
    if (!bullet)
        return;
    // The enemy factor shortens the direction vector itself, so it reaches both the motion and the
    // start on the ring: a distance of 100 counts as 85.
    const tessel::Vec2 direction = directionOf(angle) * (isPlayerGroup() ? 1 : ENEMY_SPEED_FACTOR);
    const int distance = model->has(BulletEmitterM::START_ON_RING) ? settings.startDistance : 0;
    bullet->initWith(bulletFrame, this);
    bullet->setPosition(origin + direction * static_cast<float>(distance));
    bullet->setRotation(angle);
    bullet->setMotion(speed, direction);
    if (model->kind == BulletKind::Missile)
        static_cast<Missile*>(bullet)->moveToTarget();
    bullet->scheduleUpdate();
    bullet->calculateStatics();

    bullet->setOwnerID(sceneObjectID);
    bullet->setScale(settings.scaleX * scale, settings.scaleY * scale);
    applyColor(*bullet);
    bulletParent->addChild(bullet);
    if (model->kind == BulletKind::LockAtOnce)
        bullet->lockOnNearestTarget();
    // Effects come after setScale, because SHRINK_IN and STRETCH_IN read the bullet's present
    // scale for their starting value.
    for (int effect : model->bulletEffects)
        startEffect(*bullet, effect, {settings.scaleX, settings.scaleY});
}

void BulletEmitter::applyColor(tessel::Node& node) const {
    if (settings.color == BulletEmitterM::NO_TINT)
        return;
    // The colour is packed as opacity, red, green and blue from the top byte down: 0x80FF4000
    // gives red 255, green 64, blue 0 and opacity 128.
    const auto channel = [this](int shift) { return static_cast<std::uint8_t>(settings.color >> shift); };
    node.setColor({channel(16), channel(8), channel(0)});
    node.setOpacity(channel(24));
}

void BulletEmitter::showEmitEffect(const tessel::Vec2& position, float angle) {
    GameLayer* layer = GameLayer::getCurrent();
    if (model->emitEffectAction == BulletEmitterM::NO_ACTION || !layer)
        return;
    cc::AniPlayer* flash =
        cc::AniPlayer::create(model->animationFile, model->emitEffectAction, 0, true, cc::AniPlayState::Once);
    if (!flash)
        return;
    flash->setPlayOverFunction([flash](void*) {
        if (!GameData::getInstance().leavingBattle)
            cc::Tools::removeFromParentLater(flash);
    });
    flash->setPosition(position);
    flash->setRotation(angle);
    layer->addChild(flash, GameLayer::Z_SKELETONS);
}

} // namespace qor
