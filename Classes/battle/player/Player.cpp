#include "battle/player/Player.h"

#include "battle/bullets/BulletManager.h"
#include "battle/collision/AttackManager.h"
#include "battle/effects/FBProgressFromTo.h"
#include "battle/effects/ParticleLinker.h"
#include "battle/flow/DungeonManager.h"
#include "battle/flow/GameLayer.h"
#include "battle/flow/GameManager.h"
#include "battle/flow/Window.h"
#include "battle/player/PlayerM.h"
#include "battle/player/Wingman.h"
#include "data/GameData.h"
#include "data/GameRules.h"
#include "data/WingmanManager.h"
#include "data/tables/RDAirIDData.h"
#include "data/tables/RDNormalData.h"
#include "data/tables/RDWingmanIDData.h"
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
#include <cmath>

namespace qor {
namespace {

/// The actions of a plane's body. Banking adds to the level flight of either form.
enum BodyAction { LEVEL = 0, BANK_LEFT = 1, BANK_RIGHT = 2, ENTER_SUPER = 3, SUPER = 4, LEAVE_SUPER = 7 };

constexpr float BANK_THRESHOLD = 0.8f;
constexpr float SUPER_SECONDS = 6;
constexpr int SUPER_TIMER_TAG = 2;
constexpr int LINKED_PARTICLES_TAG = 100;
constexpr int BEHIND = -100;
constexpr int DODGE_RECHARGE_FRAMES = 180;

/// By side, as the slot levels.
constexpr std::array WINGMAN_SLOT_XS{-100.0f, 100.0f};
constexpr float WINGMAN_SCALE = 1.5f;
constexpr float FOLLOW_DELAY = 0.08f;
constexpr const char* FOLLOW_TIMER = "follow";

const BulletEmitterGroupM* findGuns(int planeId, int fireLevel) {
    return BulletManager::getInstance().getGroupM(Player::getMainModelId(planeId, fireLevel));
}

void play(cc::AniPlayer* animation, int action, bool once) {
    if (cc::BaseAniPlayer* inner = animation ? animation->getPlayer() : nullptr) {
        inner->setActionID(action, true, 0);
        inner->setPlayState(once ? cc::AniPlayState::Once : cc::AniPlayState::Loop, true);
    }
}

} // namespace

Player* Player::create(int planeId, bool showcase, int fireLevel, bool withParticles) {
    return tessel::autoreleased(new Player(planeId, showcase, fireLevel, withParticles));
}

Player::Player(int planeId, bool showcase, int fireLevel, bool withParticles)
    : BulletEmitterGroup(findGuns(planeId, fireLevel), true, true, showcase, true), planeId(planeId),
      showcase(showcase), withParticles(withParticles), grade(curLevelPowerAndTotalPowerCom()) {
    adoptHull();
    if (withParticles)
        ParticleLinker::getInstance().addLinkedGroupParticles(this, planeId, LINKED_PARTICLES_TAG);
    playParticles("particles/hurt.plist");
    if (!showcase)
        equipForBattle(fireLevel);
}

Player::~Player() = default;

void Player::equipForBattle(int level) {
    const WingmanManager& collection = WingmanManager::getInstance();
    const std::array ids{collection.leftWingmanID, collection.rightWingmanID};
    for (size_t side = 0; side < ids.size(); ++side) {
        if (GameData::getInstance().topLevel >= WINGMAN_SLOT_LEVELS[side] && ids[side] >= 0)
            addWingman(side, ids[side]);
    }
    setFireLevel(planeId, level, false);
    PlayerM::getInstance().currentPlane = planeId;
    setTimedShieldRunning(planeId == TIMED_SHIELD_PLANE);
}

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
    getEventDispatcher()->removeEventListenersForTarget(this);
}

void Player::update(float seconds) {
    movedThisFrame = false;
    if (!dodgeReady && ++framesSinceDodge >= DODGE_RECHARGE_FRAMES)
        dodgeReady = true;
    BulletEmitterGroup::update(seconds);
    if (const int action = std::exchange(pendingBankAction, -1); action >= 0 && !transforming)
        play(body(), action, false);
    if (sprintFrames >= 0 && ++sprintFrames >= sprintFrameLimit)
        stopSprit();
}

int Player::getMainModelId(int planeId, int fireLevel) {
    return RunDataManager::table<RDAirIDData>().getGroupID(planeId) + fireLevel;
}

PowerGrade Player::curLevelPowerAndTotalPowerCom() {
    const GameData& data = GameData::getInstance();
    const int level = DungeonManager::getInstance().curLevel;
    if (data.gameMode != BattleMode::Normal || level == DungeonManager::TRIAL_LEVEL)
        return PowerGrade::None;
    const auto& levels = RunDataManager::table<RDNormalData>();
    const std::array required{levels.getAttack(level), levels.getDegree(level), levels.getMapID(level)};
    return gradePower(data.planeTotalPower(), cc::valueOr(cc::findAt(required, data.levelDifficulty), 0));
}

void Player::initAttack() {
    forEachEmitter([this](BulletEmitter& emitter) {
        emitter.setGivenAttack(
            gradedAttack(GameData::getInstance().getPowerAttack(planeId, emitter.getAttack()), grade));
    });
}

int Player::fireCap() const {
    const GameData& data = GameData::getInstance();
    const bool unlimited = data.flyingTrialPlane || DungeonManager::getInstance().isTrialFlight();
    return std::min(unlimited ? SUPER_LEVEL : data.planeLevelLimit[planeId], SUPER_LEVEL) - 1;
}

void Player::setFireLevel(int plane, int level, bool) {
    GameData& data = GameData::getInstance();
    Player* hero = GameLayer::getCurrentHero();
    if (dead || (hero && hero->hasDie())) {
        data.setCurPowerWave(level + 1);
        return;
    }

    if (plane != planeId || level != fireLevel) {
        const int oldPlane = std::exchange(planeId, plane);
        if (plane != oldPlane)
            data.flyingTrialPlane = false;
        if (level != SUPER_LEVEL)
            level = std::min(level, fireCap());
        swapGuns(oldPlane, level);
    } else if (level == SUPER_LEVEL) {
        setRemainTime(SUPER_SECONDS, true);
    }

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
    if (pauses.any())
        pauseAllBulletEmitter();
    if (withParticles && planeId != oldPlane) {
        ParticleLinker::getInstance().removeLinkedGroupParticles(this, oldPlane, LINKED_PARTICLES_TAG);
        ParticleLinker::getInstance().addLinkedGroupParticles(this, planeId, LINKED_PARTICLES_TAG);
    }

    // A change of form that the old body was playing went with it.
    formChangePending = transforming = false;
    pendingBankAction = -1;
    if (superForm && level == SUPER_LEVEL) {
        addTransformBG();
        play(body(), SUPER, false);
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
    transforming = superForm;
    formChangePending = true;
    play(body(), superForm ? ENTER_SUPER : LEAVE_SUPER, true);
    if (!superForm) {
        fadeOutTransformBG();
        return;
    }
    savedFireLevel = fireLevel;
    if (!showcase)
        setRemainTime(SUPER_SECONDS, true);
}

void Player::onActionOverCallback() {
    if (!std::exchange(formChangePending, false))
        return;
    if (superForm)
        addTransformBG();
    transforming = false;
    play(body(), getActionId(), false);
}

void Player::onSpineActionOverCallback() {
    if (!superForm && pauses.any())
        pauseAllBulletEmitter();
}

void Player::addTransformBG() {
    removeTransformBG();
    transformBackground =
        cc::AniPlayer::create("effecting", planeId * 2, 0, true, cc::AniPlayState::Loop, cc::AniPlayType::Forward);
    if (transformBackground)
        addChild(transformBackground, BEHIND);
}

void Player::fadeOutTransformBG() {
    if (cc::AniPlayer* background = transformBackground) {
        play(background, planeId * 2 + 1, true);
        background->setPlayOverFunction([background](void*) { cc::Tools::removeFromParentLater(background); });
    }
}

void Player::removeTransformBG() {
    if (transformBackground)
        transformBackground->removeFromParent();
    transformBackground = nullptr;
}

void Player::resetTransform() {
    transforming = formChangePending = superForm = false;
    play(body(), LEVEL, false);
    setRemainTime(0, false);
    removeTransformBG();
}

void Player::setRemainTime(float seconds, bool run) {
    if (!superTimer) {
        superTimer = createBarTimer(tessel::Sprite::create());
        superTimer->setPosition(-60, 70);
        attachToBattle(superTimer);
        addChild(superTimer);
    }
    const float percent = seconds * 100 / SUPER_SECONDS;
    superTimer->setPercentage(percent);
    superTimer->stopAllActions();
    if (!run)
        return;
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
    setFireLevel(planeId, savedFireLevel, false);
}

void Player::pause(int reason) {
    if (cc::hasIndex(pauses, reason))
        pauses.set(reason);
    pauseAllBulletEmitter();
    const GameLayer* layer = GameLayer::getCurrent();
    if (layer && layer->getLevelScene() && !dead && !sprinting)
        AttackManager::getInstance().clearAllMonster();
}

void Player::resume(int reason) {
    if (sprinting || pauses.none() || !cc::hasIndex(pauses, reason))
        return;
    if (pauses.reset(reason).none())
        resumeAllBulletEmitter();
}

void Player::pauseAllBulletEmitter() {
    BulletEmitterGroup::pauseAllBulletEmitter();
    for (Wingman* wingman : wingmen) {
        if (wingman)
            wingman->pauseAllBulletEmitter();
    }
}

void Player::resumeAllBulletEmitter() {
    BulletEmitterGroup::resumeAllBulletEmitter();
    for (Wingman* wingman : wingmen) {
        if (wingman)
            wingman->resumeAllBulletEmitter();
    }
}

void Player::onMouseDraged(const tessel::Vec2& delta) {
    if (!isVisible())
        return;
    const tessel::Size margin = GameManager::getInstance().getDesignOffset();
    const tessel::Vec2 highest = (windowSize() - margin).toVec2();
    setPosition(glm::clamp(getPosition() + delta, tessel::Vec2{margin.width, 0}, highest));
    if (transforming)
        return;

    int action = getActionId();
    if (std::abs(delta.x) >= BANK_THRESHOLD)
        action += delta.x < 0 ? BANK_LEFT : BANK_RIGHT;
    pendingBankAction = action != bodyAction() ? action : -1;
}

void Player::onMouseDragEnded() {
    pendingBankAction = -1;
    if (!transforming && getActionId() != bodyAction())
        play(body(), getActionId(), false);
}

void Player::nudge(float up) {
    setPosition(getPosition() + tessel::Vec2{0, up});
}

void Player::setPosition(const tessel::Vec2& position) {
    if (isRunning() && (wingmen[0] || wingmen[1]) && getScale() != 0) {
        // The wingmen stay behind, and make the same move a moment later.
        const tessel::Vec2 move = (position - getPosition()) / getScale();
        moveWingmen(-move);
        if (wingmanMoves.empty())
            schedule([this](float seconds) { startFollow(seconds); }, {.delay = FOLLOW_DELAY}, FOLLOW_TIMER);
        if (wingmanMoves.empty() || !movedThisFrame)
            wingmanMoves.emplace_back(0, 0);
        wingmanMoves.back() += move;
        movedThisFrame = true;
    }
    BulletEmitterGroup::setPosition(position);
}

void Player::startFollow(float) {
    if (!wingmanMoves.empty()) {
        moveWingmen(wingmanMoves.front());
        wingmanMoves.pop_front();
    }
    if (wingmanMoves.empty())
        unschedule(FOLLOW_TIMER);
}

void Player::regroupWingmen() {
    while (!wingmanMoves.empty())
        startFollow(0);
}

void Player::moveWingmen(const tessel::Vec2& move) {
    for (Wingman* wingman : wingmen) {
        if (wingman)
            wingman->setPosition(wingman->getPosition() + move);
    }
}

int Player::getWingmanModeId(int id) {
    return RunDataManager::table<RDWingmanIDData>().getGroupID(id) +
           WingmanManager::getInstance().wingmanLevelLimit[id] - 1;
}

void Player::activeLWingmanEmitter(int id) {
    addWingman(0, id);
}

void Player::activeRWingmanEmitter(int id) {
    addWingman(1, id);
}

void Player::addWingman(size_t side, int id) {
    regroupWingmen();
    if (wingmen[side])
        wingmen[side]->removeFromParent();
    Wingman* wingman = wingmen[side] = Wingman::create(getWingmanModeId(id), grade);
    wingman->setScale(WINGMAN_SCALE);
    wingman->setPosition(WINGMAN_SLOT_XS[side], 0);
    wingman->setBulletEnv(getBulletEnvNode(), getBulletEnvZ());
    addChild(wingman, BEHIND);
}

} // namespace qor
