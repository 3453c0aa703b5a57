// The player's plane: how it is made, its guns and fire level, the super form and the pauses of its fire.
#include "battle/player/Player.h"

#include "battle/bullets/BulletManager.h"
#include "battle/collision/AttackManager.h"
#include "battle/effects/FBProgressFromTo.h"
#include "battle/effects/ParticleLinker.h"
#include "battle/flow/DungeonManager.h"
#include "battle/flow/GameLayer.h"
#include "battle/flow/GameManager.h"
#include "battle/player/PlayerM.h"
#include "battle/player/Wingman.h"
#include "data/GameData.h"
#include "data/GameRules.h"
#include "data/tables/RDAirIDData.h"
#include "data/tables/RDNormalData.h"
#include "data/tables/RunDataManager.h"
#include "qorCore/component/animation/AniPlayer.h"
#include "qorCore/component/animation/BaseAniPlayer.h"
#include "qorCore/component/base/Lookup.h"
#include "qorCore/component/tools/Tools.h"
#include "tessel/actions/Actions.h"
#include "tessel/events/EventDispatcher.h"
#include "tessel/events/EventListener.h"
#include "tessel/scene/Sprite.h"
#include "tessel/widgets/ProgressTimer.h"

#include <algorithm>

namespace qor {
namespace {

constexpr float SUPER_SECONDS = 6;
constexpr int SUPER_TIMER_TAG = 2;
constexpr int LINKED_PARTICLES_TAG = 100;
constexpr int DODGE_RECHARGE_FRAMES = 180;

const BulletEmitterGroupM* findGuns(int planeId, int fireLevel) {
    return BulletManager::getInstance().getGroupM(Player::getMainModelId(planeId, fireLevel));
}

} // namespace

Player* Player::create(int planeId, bool showcase, int fireLevel, bool withParticles) {
    return tessel::autoreleased(new Player(planeId, showcase, fireLevel, withParticles));
}

Player::Player(int planeId, bool showcase, int fireLevel, bool withParticles)
    : BulletEmitterGroup(findGuns(planeId, fireLevel), true, true, showcase, true), planeId(planeId),
      showcase(showcase), withParticles(withParticles), grade(curLevelPowerAndTotalPowerCom()) {
    // The hull must be set up here too, since a plane that keeps its first guns never passes
    // through swapGuns.
    adoptHull();
    if (withParticles)
        ParticleLinker::getInstance().addLinkedGroupParticles(this, planeId, LINKED_PARTICLES_TAG);
    playParticles("particles/hurt.plist");
    if (!showcase)
        equipForBattle(fireLevel);
}

Player::~Player() = default;

void Player::equipForBattle(int level) {
    addOpenWingmen();
    // fireLevel is still 0 at this point. A start level of 0 keeps the guns from the constructor,
    // while a higher one builds them again with the cap applied.
    setFireLevel(planeId, level, false);
    PlayerM::getInstance().currentPlane = planeId;
    setTimedShieldRunning(planeId == TIMED_SHIELD_PLANE);
}

// Prepares the current main emitter and its body. A gun change brings new ones, so this has to run
// after each replacement or the end of a form change would go unnoticed.
void Player::adoptHull() {
    if (BulletEmitter* hull = getMainEmitter())
        hull->setMaxHp(1);
    if (cc::AniPlayer* animation = body())
        animation->setPlayOverFunction(watcher.guard([this](void*) { onActionOverCallback(); }));
}

void Player::onEnter() {
    BulletEmitterGroup::onEnter();
    if (showcase)
        return;
    initAttack();
    // The parameter type of react picks the overloads of pause and resume that take a reason. The
    // reaction is queued for the engine's thread instead of running inside the event's dispatch.
    const auto listen = [this](const char* event, void (Player::*react)(int)) {
        const auto work = watcher.guard([this, react] { (this->*react)(PAUSE_SCRIPT); });
        auto* listener =
            tessel::CustomListener::create(event, [work](auto*) { cc::Tools::pushFunctionToTesselThread(work); });
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    };
    listen("scriptPausePlane", &Player::pause);
    listen("scriptResumePlane", &Player::resume);
}

void Player::onExit() {
    BulletEmitterGroup::onExit();
    // onEnter registers the listeners anew, so leaving them here would make a plane that enters
    // twice react twice to one event.
    getEventDispatcher()->removeEventListenersForTarget(this);
}

void Player::update(float seconds) {
    wingmen.startFrame();
    if (!dodgeReady && ++framesSinceDodge >= DODGE_RECHARGE_FRAMES)
        dodgeReady = true;
    BulletEmitterGroup::update(seconds);
    // The request is taken even when it can't be played, so a bank asked for while the plane
    // changes into its super form is dropped, not played late.
    if (const int action = std::exchange(pendingBankAction, -1); action >= 0 && !transforming)
        playAction(body(), action, false);
    // Counting starts from 0 or more; -1 means no timed sprint. From 0 with a limit of 3, the
    // third update ends the sprint.
    if (sprintFrames >= 0 && ++sprintFrames >= sprintFrameLimit)
        stopSprit();
}

// The fire levels of a plane have consecutive group ids: if the table gives 200, level 0 is group
// 200 and level 9 is group 209.
int Player::getMainModelId(int planeId, int fireLevel) {
    return RunDataManager::table<RDAirIDData>().getGroupID(planeId) + fireLevel;
}

PowerGrade Player::curLevelPowerAndTotalPowerCom() {
    const GameData& data = GameData::getInstance();
    const int level = DungeonManager::getInstance().curLevel;
    if (data.gameMode != BattleMode::Normal || level == DungeonManager::TRIAL_LEVEL)
        return PowerGrade::None;
    const auto& levels = RunDataManager::table<RDNormalData>();
    // In the order of the difficulties: despite their names, all three columns hold a recommended
    // power. A difficulty outside them is graded against 0.
    const std::array required{levels.getAttack(level), levels.getDegree(level), levels.getMapID(level)};
    return gradePower(data.planeTotalPower(), cc::valueOr(cc::findAt(required, data.levelDifficulty), 0));
}

// Raises each emitter's attack by the player's power and then by the grade. The result is stored
// in the emitter, so replaced guns need this call again.
void Player::initAttack() {
    forEachEmitter([this](BulletEmitter& emitter) {
        emitter.setGivenAttack(
            gradedAttack(GameData::getInstance().getPowerAttack(planeId, emitter.getAttack()), grade));
    });
}

int Player::fireCap() const {
    const GameData& data = GameData::getInstance();
    const bool unlimited = data.flyingTrialPlane || DungeonManager::getInstance().isTrialFlight();
    // Limits count levels from 1, fire levels from 0: a limit of 5 allows level 4. Without a limit
    // the result is 8, one short of the super form.
    return std::min(unlimited ? SUPER_LEVEL : data.planeLevelLimit[planeId], SUPER_LEVEL) - 1;
}

// Changes plane, guns and form together. A normal level is capped, while SUPER_LEVEL passes
// uncapped. The game data gets the level counted from 1, so level 3 is stored as 4.
void Player::setFireLevel(int plane, int level, bool) {
    GameData& data = GameData::getInstance();
    Player* hero = GameLayer::getCurrentHero();
    // After a death the guns stay as they are and just the requested level is recorded.
    if (dead || (hero && hero->hasDie())) {
        data.setCurPowerWave(level + 1);
        return;
    }

    if (plane != planeId || level != fireLevel) {
        const int oldPlane = std::exchange(planeId, plane);
        // Must come before fireCap, which reads this flag: the new plane is held to its own limit.
        if (plane != oldPlane)
            data.flyingTrialPlane = false;
        if (level != SUPER_LEVEL)
            level = std::min(level, fireCap());
        // Comes before beginTransform, because the swap clears the flags of a form change and
        // would cancel one that had just begun.
        swapGuns(oldPlane, level);
    } else if (level == SUPER_LEVEL) {
        // Already in the super form on this plane, so nothing but its time is renewed.
        setRemainTime(SUPER_SECONDS, true);
    }

    // fireLevel must still hold the old level here, as beginTransform saves it for the return.
    // Were it already 9, the end of the super form would ask for level 9 again and merely restart
    // the timer.
    if ((level == SUPER_LEVEL) != superForm)
        beginTransform();
    fireLevel = level;
    PlayerM::getInstance().currentPlane = planeId;
    data.setCurPowerWave(level + 1);
}

void Player::swapGuns(int oldPlane, int level) {
    replaceEmitters(findGuns(planeId, level));
    adoptHull();
    initAttack();
    nudge(0.01f);
    // The new emitters know nothing of a pause that began before them.
    if (pauses.any())
        pauseAllBulletEmitter();
    if (withParticles && planeId != oldPlane) {
        // planeId already names the new plane, hence the old id as a parameter.
        ParticleLinker::getInstance().removeLinkedGroupParticles(this, oldPlane, LINKED_PARTICLES_TAG);
        ParticleLinker::getInstance().addLinkedGroupParticles(this, planeId, LINKED_PARTICLES_TAG);
    }

    // A change of form that the old body was playing went with it.
    formChangePending = transforming = false;
    pendingBankAction = -1;
    // The plane changed within the super form. setFireLevel will see no change of form and start
    // no transformation, so the new body gets its glow and looping action here.
    if (superForm && level == SUPER_LEVEL) {
        addTransformBG();
        playAction(body(), SUPER, false);
    }
}

void Player::playAction(cc::AniPlayer* animation, int action, bool once) {
    if (cc::BaseAniPlayer* inner = animation ? animation->getPlayer() : nullptr) {
        inner->setActionID(action, true, 0);
        inner->setPlayState(once ? cc::AniPlayState::Once : cc::AniPlayState::Loop, true);
    }
}

cc::AniPlayer* Player::body() const {
    return getMainEmitter() ? getMainEmitter()->getBody() : nullptr;
}

int Player::bodyAction() const {
    return getMainEmitter() ? getMainEmitter()->getBodyAction() : -1;
}

int Player::getActionId() const {
    if (transforming)
        return bodyAction();
    return superForm ? SUPER : LEVEL;
}

int Player::getSpineActionId() const {
    return superForm ? 2 : 0;
}

void Player::beginTransform() {
    superForm = !superForm;
    // Set on the way into the super form but not on the way out, where banking stays possible and
    // getActionId already answers LEVEL.
    transforming = superForm;
    formChangePending = true;
    playAction(body(), superForm ? ENTER_SUPER : LEAVE_SUPER, true);
    if (!superForm) {
        fadeOutTransformBG();
        return;
    }
    savedFireLevel = fireLevel;
    // A showcase gets no countdown and so doesn't leave the super form by itself.
    if (!showcase)
        setRemainTime(SUPER_SECONDS, true);
}

void Player::onActionOverCallback() {
    // The body also reports the end of other actions. The flag lets just the first end after
    // beginTransform through.
    if (!std::exchange(formChangePending, false))
        return;
    if (superForm)
        addTransformBG();
    // Cleared before getActionId is asked, which would otherwise return the entry action and loop
    // that.
    transforming = false;
    playAction(body(), getActionId(), false);
}

void Player::onSpineActionOverCallback() {
    if (!superForm && pauses.any())
        pauseAllBulletEmitter();
}

// Each plane has two consecutive effects, the looping glow and its fade: plane 3 uses 6 and 7. The
// old glow goes first, so that two never overlap.
void Player::addTransformBG() {
    removeTransformBG();
    transformBackground =
        cc::AniPlayer::create("effecting", planeId * 2, 0, true, cc::AniPlayState::Loop, cc::AniPlayType::Forward);
    if (transformBackground)
        addChild(transformBackground, Z_BEHIND);
}

void Player::fadeOutTransformBG() {
    if (cc::AniPlayer* background = transformBackground) {
        playAction(background, planeId * 2 + 1, true);
        // Removal is put off because this callback comes from the node that is to be removed.
        background->setPlayOverFunction([background](void*) { cc::Tools::removeFromParentLater(background); });
    }
}

void Player::removeTransformBG() {
    if (transformBackground)
        transformBackground->removeFromParent();
    transformBackground = nullptr;
}

// Drops the super form at once, without the leaving action. Guns and fireLevel stay untouched, and
// stopping the timer keeps its end from calling back later.
void Player::resetTransform() {
    transforming = formChangePending = superForm = false;
    playAction(body(), LEVEL, false);
    setRemainTime(0, false);
    removeTransformBG();
}

// Shows the time left as a share of the full six seconds, so 3 gives 50 percent. The bar is made
// on first use and then kept.
void Player::setRemainTime(float seconds, bool run) {
    if (!superTimer) {
        superTimer = createBarTimer(tessel::Sprite::create());
        superTimer->setPosition(-60, 70);
        attachToBattle(superTimer);
        addChild(superTimer);
    }
    const float percent = seconds * 100 / SUPER_SECONDS;
    superTimer->setPercentage(percent);
    // An earlier countdown would go on beside the new one and end the super form too soon.
    superTimer->stopAllActions();
    if (!run)
        return;
    // Even a tiny remainder runs for one frame, so that the end is still reported.
    tessel::Action* countdown =
        FBProgressFromTo::create(std::max(1, static_cast<int>(seconds * FRAMES_PER_SECOND)), percent, 0,
                                 tessel::actions::call([this] { onRemainTimeEnded(); }));
    countdown->setTag(SUPER_TIMER_TAG);
    superTimer->runAction(countdown);
}

void Player::onRemainTimeEnded() {
    if (superForm)
        transformFromSuperMan();
}

void Player::transformFromSuperMan() {
    transforming = false;
    // The saved level differs from 9, so this swaps the guns and starts the leaving action. It is
    // capped again, since the plane may have changed meanwhile.
    setFireLevel(planeId, savedFireLevel, false);
}

// Each reason holds its own bit and the guns wait for the last one: with a script pause and a
// restore pause set, resuming the script alone keeps them silent.
void Player::pause(int reason) {
    if (cc::hasIndex(pauses, reason))
        pauses.set(reason);
    pauseAllBulletEmitter();
    const GameLayer* layer = GameLayer::getCurrent();
    if (layer && layer->getLevelScene() && !dead && !sprinting)
        AttackManager::getInstance().clearAllMonster();
}

void Player::resume(int reason) {
    // During a sprint the call is ignored and the reason stays set, so it has to be resumed again
    // afterwards.
    if (sprinting || pauses.none() || !cc::hasIndex(pauses, reason))
        return;
    if (pauses.reset(reason).none())
        resumeAllBulletEmitter();
}

// Wingmen carry emitters of their own, so they are paused and resumed along with the plane's.
void Player::pauseAllBulletEmitter() {
    BulletEmitterGroup::pauseAllBulletEmitter();
    wingmen.forEach([](Wingman& wingman) { wingman.pauseAllBulletEmitter(); });
}

void Player::resumeAllBulletEmitter() {
    BulletEmitterGroup::resumeAllBulletEmitter();
    wingmen.forEach([](Wingman& wingman) { wingman.resumeAllBulletEmitter(); });
}

} // namespace qor
