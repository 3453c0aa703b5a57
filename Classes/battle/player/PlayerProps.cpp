// What helps the player's plane: shields, props, the sprint and pick-ups.
#include "battle/player/Player.h"
#include "data/GameRules.h"

#include "battle/collision/AttackManager.h"
#include "battle/effects/FBProgressFromTo.h"
#include "battle/effects/Skeletons.h"
#include "battle/effects/SoundManager.h"
#include "battle/flow/GameLayer.h"
#include "battle/flow/GameManager.h"
#include "battle/flow/Map.h"
#include "data/GameData.h"
#include "data/util/Tools.h"
#include "qorCore/component/animation/Spine.h"
#include "qorCore/component/particles/ExtendParticleDataManager.h"
#include "qorCore/component/particles/Particle.h"
#include "qorCore/component/particles/ParticleGroup.h"
#include "tessel/actions/Actions.h"
#include "tessel/events/EventDispatcher.h"
#include "tessel/particles/ParticleSystem.h"
#include "tessel/scene/Sprite.h"
#include "tessel/widgets/ProgressTimer.h"

#include <algorithm>

namespace qor {
namespace {

using namespace tessel::actions;
using Sound = SoundManager::SoundEffect;

// removeChildByTag and getChildByTag find these children by number, so the tags must differ from
// each other and from the restore shield's.
enum ChildTag { PROP_SHIELD_TAG = 1, TIMED_SHIELD_TAG = 2, SPRINT_TAG = 3 };

/// Undoes the scale at which the plane flies.
constexpr float SHIELD_SCALE = 1.66f;
constexpr float SHIELD_BAR_Y = 100;
constexpr int TIMED_SHIELD_FRAMES = 300;
constexpr float TIMED_SHIELD_PERIOD = 30;
constexpr const char* TIMED_SHIELD_TIMER = "timedShield";

constexpr float SPRINT_HEIGHT = 500;
constexpr int SPRINT_WAVES = 6;
constexpr float SPRINT_MAP_SPEED = 20;
constexpr float SPRINT_SWEEP_PERIOD = 0.2f;
constexpr const char* SPRINT_TIMER = "sprint";

constexpr int CAPTION_Z = 10;
constexpr int PARTICLES_Z = 100;

/// A missing frame gives an empty sprite, since the bar is also the shield's clock.
tessel::Sprite* createBarSprite(const std::string& frame) {
    tessel::Sprite* sprite = tessel::Sprite::createWithSpriteFrameName(frame);
    return sprite ? sprite : tessel::Sprite::create();
}

void addParticleGroup(tessel::Node& parent, const std::string& name) {
    if (tessel::Node* group = cc::ExtendParticleDataManager::getInstance().createParticleGroupByName(name))
        parent.addChild(group);
}

// Null when no layer is current, in which case a sprint leaves the map speed alone.
Map* currentMap() {
    const GameLayer* layer = GameLayer::getCurrent();
    return layer ? layer->getMap() : nullptr;
}

void clearScreen() {
    AttackManager::getInstance().clearEnemyBullets();
    AttackManager::getInstance().clearAllEnemys();
}

} // namespace

// The fixed point at the left and the horizontal change rate make the bar shrink towards its left
// end while its height stays.
tessel::ProgressTimer* Player::createBarTimer(tessel::Sprite* sprite) {
    tessel::ProgressTimer* timer = tessel::ProgressTimer::create(sprite);
    timer->setType(tessel::ProgressTimer::Type::Bar);
    timer->setMidpoint({0, 0});
    timer->setBarChangeRate({1, 0});
    timer->setAnchorPoint({0, 0});
    return timer;
}

void Player::playParticles(const std::string& file) {
    if (tessel::ParticleSystem* particles = cc::Particle::create(file)) {
        attachToBattle(particles);
        particles->setPosition(0, 0);
        particles->setAutoRemoveOnFinish(true);
        addChild(particles, PARTICLES_Z);
    }
}

// Creates the skeleton on first use and keeps it in the caller's field. When the animation
// completes it is only hidden, so the next call can play it again. If creation fails the field
// stays null and the next call tries once more.
void Player::playCaption(cc::Spine*& caption, const std::string& skeleton, const std::string& skin) {
    if (!caption) {
        caption = cc::Spine::create(skeleton);
        if (!caption)
            return;
        // Captures a copy of the pointer, since caption is a reference to the caller's field.
        caption->setCompleteListener([node = caption](auto&&) { node->setVisible(false); });
        addChild(caption, CAPTION_Z);
    }
    caption->setSkin(skin);
    caption->setVisible(true);
    caption->setAnimation(0, "jinchang", false);
}

void Player::showMaxPowerSpine() {
    playCaption(fullPowerCaption, "max", getLanguageSkin());
}

// Asked by onEmitterDie: while any of the three shields is up, an emptied hull is refilled and
// costs no life.
bool Player::isShielded() const {
    return propShield.up || timedShield.up || restoreShield;
}

void Player::addShieldBubble(int tag) {
    // Renewing a shield that is still up keeps its bubble instead of stacking a second one.
    if (getChildByTag(tag))
        return;
    if (cc::Spine* bubble = addLoopingSkeleton(*this, "hudun", "hudun_stand_02", 0, tag))
        bubble->setScale(SHIELD_SCALE);
}

// The bar is the shield's clock as well as its picture: it runs from 100 to 0 over the given
// frames, and reaching 0 calls onEmpty, which drops the shield. Of a 300-frame shield, 50 percent
// is left after 150 frames. Calling it again reuses the bar and starts from full.
void Player::startShieldBar(Shield& shield, int frames, bool freezes, std::function<void()> onEmpty) {
    if (!shield.bar) {
        shield.bar = createBarSprite("img/jindutiao_di_03.png");
        shield.bar->setScale(SHIELD_SCALE);
        shield.bar->setPositionY(SHIELD_BAR_Y);
        addChild(shield.bar, 1);
        shield.timer = createBarTimer(createBarSprite("img/jindutiao_03.png"));
        if (freezes)
            attachToBattle(shield.timer);
        shield.bar->addChild(shield.timer);
    }
    // Without this the earlier countdown would go on and drop the renewed shield at its old end.
    shield.timer->stopAllActions();
    shield.timer->setPercentage(100);
    shield.timer->runAction(FBProgressFromTo::create(frames, 100, 0, call(std::move(onEmpty))));
}

// Also fine to call when the shield is not up: the bubble is removed by tag and the bar only if
// there is one.
void Player::dropShield(Shield& shield, int bubbleTag) {
    removeChildByTag(bubbleTag);
    if (shield.bar) {
        // The drop often comes from the countdown's own callback, which runs on a child of this
        // bar. Keeping the bar until the frame ends stops it from being destroyed while that
        // action is still running.
        tessel::keepUntilFrameEnd(shield.bar);
        shield.bar->removeFromParent();
    }
    // Clears the flag and the pointers to the removed nodes together, so the next start builds a
    // new bar.
    shield = {};
}

void Player::showAccShieldEffect() {
    propShield.up = true;
    setShiledRemainTime();
    addShieldBubble(PROP_SHIELD_TAG);
}

void Player::setShiledRemainTime() {
    startShieldBar(propShield, SHIELD_TIME * FRAMES_PER_SECOND, true, [this] { hideAccShieldEffect(); });
}

void Player::hideAccShieldEffect() {
    dropShield(propShield, PROP_SHIELD_TAG);
}

void Player::showHardessShieldEffect() {
    timedShield.up = true;
    addShieldBubble(TIMED_SHIELD_TAG);
}

void Player::setHardessShiledRemainTime() {
    startShieldBar(timedShield, TIMED_SHIELD_FRAMES, false, [this] { hideHardessShieldEffect(); });
}

void Player::hideHardessShieldEffect() {
    dropShield(timedShield, TIMED_SHIELD_TAG);
}

// Starting raises the shield at once and again every 30 seconds. Stopping cancels the repeats and
// also drops a shield that is up at the moment.
void Player::setTimedShieldRunning(bool running) {
    if (!running) {
        unschedule(TIMED_SHIELD_TIMER);
        hideHardessShieldEffect();
        return;
    }
    // Each raise refills the countdown, whose end takes the shield down until the next one.
    const auto raise = [this](float) {
        setHardessShiledRemainTime();
        showHardessShieldEffect();
    };
    raise(0);
    schedule(raise, TIMED_SHIELD_PERIOD, TIMED_SHIELD_TIMER);
}

void Player::useBomb() {
    if (GameLayer* layer = GameLayer::getCurrent())
        layer->addCentredSpineEffect("bomb1", "1bomb2");
    shakeScreen(10, 5);
    clearScreen();
}

void Player::useSuperPower() {
    setFireLevel(planeId, SUPER_LEVEL, false);
    SoundManager::playSound(Sound::MaxPower);
}

// A sprint with a frame limit. A plane below y 500 is first lifted to it in half a second, so from
// 160 it rises 340; a higher one stays where it is.
void Player::designerSprit(int frames) {
    sprintFrameLimit = frames;
    sprintFrames = 0;
    if (getPositionY() < SPRINT_HEIGHT)
        runAction(ease(moveBy(0.5f, {0, SPRINT_HEIGHT - getPositionY()}), tessel::Easing::PowerInOut, 5));
    useSprit();
}

// Starts or renews a sprint: shield and immunity protect the plane, the map speeds up, and a
// repeating sweep clears enemies and their bullets. What is set here has its counterpart in
// stopSprit.
void Player::useSprit() {
    showAccShieldEffect();
    if (!getChildByTag(SPRINT_TAG))
        addLoopingSkeleton(*this, "spinetx", "00chongci2", 0, SPRINT_TAG);
    beginImmunity(IMMUNE_SPRINT);
    sprinting = true;
    // Set afresh on every call, so a second sprint picked up during the first gets the full number
    // of waves.
    sprintWavesLeft = SPRINT_WAVES;
    if (Map* map = currentMap())
        map->setSpeed(SPRINT_MAP_SPEED);
    schedule(useSpritCallBack, SPRINT_SWEEP_PERIOD, SPRINT_TIMER);
    pause(PAUSE_SCRIPT);
}

void Player::useSpritCallBack(float) {
    clearScreen();
}

void Player::nextWava() {
    // The count is tested before it is lowered: starting from 6, six waves bring it to 0 and the
    // seventh ends the sprint. Outside a sprint it is not touched.
    if (sprinting && sprintWavesLeft-- == 0)
        stopSprit();
}

// Undoes what useSprit set up, and then carries out a death that loseLife put off until the
// sprint's end.
void Player::stopSprit() {
    // Read and cleared in one step, so a second call finds no sprint and cannot run the death
    // again.
    const bool wasSprinting = std::exchange(sprinting, false);
    sprintFrames = -1;
    unschedule(SPRINT_TIMER);
    hideAccShieldEffect();
    immunityEnded(IMMUNE_SPRINT);
    resumeEnemy();
    removeChildByTag(SPRINT_TAG);
    if (Map* map = currentMap())
        map->resetSpeed();
    resume(PAUSE_SCRIPT);
    // Comes last, so the plane dies with the sprint's shield, immunity, sweep and map speed
    // already undone.
    if (dead && wasSprinting)
        onPlayerDie();
}

void Player::pauseEnemy() {
    getEventDispatcher()->dispatchCustomEvent("PauseEnemy");
}

void Player::resumeEnemy() {
    getEventDispatcher()->dispatchCustomEvent("ResumeEnemy");
}

void Player::pickBuff(int type, int value, int) {
    // The files count from 1 and the types from 0, so type 0 plays item1.
    playParticles("particles/item" + std::to_string(type + 1) + ".plist");
    switch (type) {
    case PICK_FIRE: raiseFireLevel(); break;
    case PICK_SUPER: useSuperPower(); break;
    case PICK_PLANE:
        // Only one plane carries the timed shield, so changing to any other stops it. The fire
        // level is passed on to the new plane.
        setTimedShieldRunning(value == TIMED_SHIELD_PLANE);
        setFireLevel(value, fireLevel, false);
        SoundManager::playSound(Sound::ChangePlane);
        break;
    case PICK_PVP_ATTACK: attackOpponent(); break;
    default: break;
    }
}

void Player::raiseFireLevel() {
    // In the super form the gain goes to the level underneath, where it counts once that level is
    // brought back. Both branches stop at the cap.
    if (superForm)
        savedFireLevel = std::min(savedFireLevel + 1, fireCap());
    else
        setFireLevel(planeId, std::min(fireLevel + 1, fireCap()), false);
    SoundManager::playSound(Sound::PowerUp);
}

// Sends a shot from the plane to a randomly chosen row of the race display. With no layer or no
// row to attack, the pick-up has no further effect.
void Player::attackOpponent() {
    GameLayer* layer = GameLayer::getCurrent();
    const auto rows = layer ? layer->getRace().getAttackableRows() : std::vector<tessel::Node*>{};
    if (rows.empty())
        return;
    // Needs at least one row, which the check above ensures.
    const tessel::Node* row = rows[Tools::nextValue(static_cast<int>(rows.size()))];

    tessel::Node* shot = tessel::Node::create();
    shot->setPosition(getPosition());
    addParticleGroup(*shot, "attack1");
    layer->addChild(shot, GameLayer::Z_OVERLAY);
    constexpr float BURST_SECONDS = 2;
    // The row's position is relative to its parent, so it is converted to world space before the
    // shot flies there. One second of flight and two of burst, then the shot removes itself.
    shot->runAction(
        sequence({moveTo(1, row->getParent()->convertToWorldSpace(row->getPosition())),
                  call([shot] { addParticleGroup(*shot, "attack2"); }), delay(BURST_SECONDS), removeSelf()}));
}

void Player::pickJewel(int kind) {
    GameData& data = GameData::getInstance();
    // Outside a PvP match every jewel counts as one bell, whatever its kind.
    if (data.gameMode != BattleMode::Pvp) {
        SoundManager::playSound(Sound::Bell);
        addParticleGroup(*this, "sdj");
        ++data.battleBellCount;
        return;
    }
    SoundManager::playSound(kind == 0 ? Sound::SmallJewel : Sound::LargeJewel);
    addParticleGroup(*this, kind == 0 ? "PVP_baoshi1" : "PVP_baoshi2");
    if (GameLayer* layer = GameLayer::getCurrent())
        layer->showJewelScore(kind);
}

} // namespace qor
