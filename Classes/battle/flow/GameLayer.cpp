/*
 * Runs one battle from its set-up to its result. `init` builds the HUD and then starts the level,
 * at once or when the tutorial closes: first scene 0, then the map, the script and attack loops,
 * and the hero. During play `replaceScene` swaps the scene, touches are passed to the hero, and
 * `gameEnd` either freezes a won battle or handles a lost plane. The script runner and the attack
 * manager are shared by all battles, so `destoryGame` and the destructor stop their loops when the
 * layer gives up its scene.
 */
#include "battle/flow/GameLayer.h"

#include "app/RuntimeConfigManager.h"
#include "app/host/HostCalls.h"
#include "battle/collision/AttackManager.h"
#include "battle/effects/Skeletons.h"
#include "battle/effects/SoundManager.h"
#include "battle/flow/DungeonManager.h"
#include "battle/flow/GameManager.h"
#include "battle/flow/Hud.h"
#include "battle/flow/Map.h"
#include "battle/flow/ResourcePManager.h"
#include "battle/flow/Scene.h"
#include "battle/flow/ScriptRunner.h"
#include "battle/flow/Window.h"
#include "battle/player/Player.h"
#include "data/GameData.h"
#include "data/GameRules.h"
#include "data/PVEDataManager.h"
#include "data/util/Tools.h"
#include "qorCore/component/ui/UIManager.h"
#include "tessel/actions/ActionManager.h"
#include "tessel/actions/Actions.h"
#include "tessel/events/EventDispatcher.h"
#include "tessel/events/EventListener.h"
#include "tessel/events/Touch.h"
#include "tessel/scene/ColorLayer.h"

namespace qor {
namespace {

using Music = SoundManager::MusicKind;

constexpr const char* SCRIPT_FILE = "Scene/script.bin";
constexpr int FIRST_MAP = 2;
constexpr int MAP_COUNT = 2;
constexpr float HERO_SCALE = 0.6f;
constexpr float HERO_START_Y = 200;
constexpr float HERO_ENTRY_SECONDS = 1.5f;

// Not an owner: the constructor sets it, and the destructor clears it only if it still points to
// the same layer.
GameLayer* current = nullptr;

void stopLoops() {
    AttackManager::getInstance().pauseLoop();
    // Also makes the runner forget the scene.
    ScriptRunner::getInstance().startLoopWithScene(nullptr);
}

} // namespace

GameLayer* GameLayer::getCurrent() {
    return current;
}

Player* GameLayer::getCurrentHero() {
    return current ? current->getHero() : nullptr;
}

Player* GameLayer::getHero() const {
    return hero;
}

Scene* GameLayer::getLevelScene() const {
    return scene;
}

Player* GameLayer::livingHero() const {
    return hero && !hero->hasDie() ? hero.get() : nullptr;
}

GameLayer::GameLayer() {
    // Set already in the constructor, so that whatever `init` builds can find the layer through
    // `getCurrent`.
    current = this;
    attachToBattle(this);
    activeTouchEvent();
}

GameLayer::~GameLayer() {
    // These two undo pauses that belong to this very layer, so they run even if another layer is
    // current by now. Without them the paused targets would stay paused after the layer has gone.
    releaseOffer();
    resumeAllActions();
    // When the next battle's layer was made before this one went, the shared loops and listeners
    // are in its use and must be left alone.
    if (current != this)
        return;
    current = nullptr;
    stopLoops();

    GameData& data = GameData::getInstance();
    data.powerWaveListener = nullptr;
    data.waveListener = nullptr;
    dropUnusedProps();
    if (data.gameMode == BattleMode::Boss && data.firstCompeteBoss)
        data.setFirstCompeteBoss();
    // A dying boss slows the whole game down.
    tessel::Director::instance().setAnimationInterval(FRAME_SECONDS);
}

bool GameLayer::init() {
    GameData& data = GameData::getInstance();
    // Copied once, so a later change of `curLevel` does not alter the battle that is running.
    levelId = DungeonManager::getInstance().curLevel;
    initUI();
    hurtFlash = tessel::ColorLayer::create({255, 0, 0, 0});
    addChild(hurtFlash, Z_HURT_FLASH);

    cc::UIBase* tutorial = nullptr;
    if (levelId == 1 && !data.hasShownTeach) {
        // Marked before the form opens, so the tutorial is asked for once even if the form cannot
        // be made. In that case the level starts straight away.
        data.setHasShowTeachUI();
        tutorial = cc::UIManager::getInstance().popUpFormByName("teach");
    }
    if (tutorial) {
        tutorial->exitDelegate += watcher.guard([this](cc::UIBase*) {
            // `map` is set while the level starts, so a map that exists means it has started
            // already. A layer that is no longer running does not start one.
            if (isRunning() && !map)
                startLevel();
        });
    } else {
        startLevel();
    }

    countUsedProps();
    startMode();
    // Updates begin even while the tutorial holds the level back, so `update` can run before there
    // is a scene or a hero.
    scheduleUpdate();
    return true;
}

void GameLayer::startLevel() {
    preloadSceneM();
    gameBegin();
    initUIinfo();
    useProp();
    showEndlessLifeRemian();
}

void GameLayer::countUsedProps() {
    GameData& data = GameData::getInstance();
    int used = 0;
    for (int prop = 0; prop < PropKind::COUNT; ++prop)
        used += data.getPropType(prop) + (data.shipPlaneId != 0);
    if (used > 0)
        data.setAccBuyPropCount(used);
}

void GameLayer::startMode() {
    switch (GameData::getInstance().gameMode) {
    case BattleMode::Normal:
        SoundManager::playMusic(Tools::canHappen(50, 100) ? Music::LevelA : Music::LevelB);
        postTrackEvent("playgame");
        break;
    case BattleMode::Boss: SoundManager::playMusic(Music::Boss); break;
    case BattleMode::Endless:
        showEndlessLifeRemian();
        SoundManager::playMusic(Music::Endless);
        break;
    case BattleMode::Pvp: race.start(); break;
    case BattleMode::Activity: break;
    }
}

// The scene stays paused until `gameBegin` has the map, the loops and the hero in place.
void GameLayer::preloadSceneM() {
    sceneModel.load(0);
    scene = Scene::create(&sceneModel);
    addChild(scene, Z_SCENE);
    scene->pause();
}

void GameLayer::gameBegin() {
    initMap();
    initGlobelData();
    initHero();
    resume();
    if (scene)
        scene->resume();
}

void GameLayer::initMap() {
    map = Map::create(Tools::nextValue(MAP_COUNT, FIRST_MAP));
    addChild(map, Z_MAP);
    ResourcePManager::getInstance().letGoOfPictures();
}

void GameLayer::initGlobelData() {
    // The script id must match the scene: 0 here, as `preloadSceneM` loads scene 0.
    ScriptRunner::getInstance().loadScript(SCRIPT_FILE, 0);
    ScriptRunner::getInstance().startLoopWithScene(scene);
    AttackManager::getInstance().startLoop();
    AttackManager::getInstance().reset();
}

// Each condition adds one as a bool, so the result is 0, 1 or 2.
int GameLayer::startFireLevel() const {
    return startFireBonus + (PVEDataManager::getInstance().pvpRank >= PVP_TIER_OF_EXTRA_FIRE);
}

void GameLayer::initHero() {
    GameData& data = GameData::getInstance();
    data.flyingTrialPlane = data.shipPlaneId != 0;
    planeId = levelId == DungeonManager::TRIAL_LEVEL ? data.tryPlaneId : data.shipPlaneId;
    startFireBonus = data.adsRemoved;
    // A boss battle starts one below the plane's level limit, so a limit of 5 gives fire level 4.
    // Other modes start with `startFireLevel`. The hero is placed at y 0, from where the move
    // below brings it in.
    placeHero(planeId, data.gameMode == BattleMode::Boss ? data.planeLevelLimit[planeId] - 1 : startFireLevel(), 0);

    using namespace tessel::actions;
    // The hero runs this sequence itself, so the captured plane is the action's own target. The
    // nudge follows once the entry has finished.
    hero->runAction(sequence({moveTo(HERO_ENTRY_SECONDS, {windowCentre().x, HERO_START_Y}),
                              call([plane = hero.get()] { plane->nudge(0.1f); })}));
}

// Overwrites `hero` without taking the old one off the layer, so a caller that replaces a hero
// must remove the old node first, as `reviveHero` does.
void GameLayer::placeHero(int plane, int fireLevel, float y) {
    hero = Player::create(plane, false, fireLevel, true);
    hero->setScale(HERO_SCALE);
    hero->setPosition(windowCentre().x, y);
    addChild(hero, Z_HERO);
}

void GameLayer::reviveHero(int plane, int fireLevel) {
    releaseOffer();
    if (hero) {
        // Removing the node and clearing `hero` give up the layer's hold on the old plane. Keeping
        // it until the end of the frame covers a call that is still running inside it.
        tessel::keepUntilFrameEnd(hero);
        hero->removeFromParent();
        hero = nullptr;
    }
    if (GameData::getInstance().gameMode == BattleMode::Endless)
        fireLevel = (fireLevel + 1) / 2;
    // A revived plane appears at its fighting height at once, without the entry move.
    placeHero(plane, fireLevel, HERO_START_Y);
    hero->showNewRestoreEffect();
    if (PVEDataManager::getInstance().pvpRank >= PVP_TIER_OF_REVIVE_BOMB)
        hero->useBomb();
}

void GameLayer::replaceScene(int sceneId) {
    // Both scenes are given the address of the same `sceneModel`, so the old one must retire
    // before `load` fills the model anew. This is also the last use of the old `scene` reference.
    if (scene)
        scene->retire();
    sceneModel.load(sceneId);
    scene = Scene::create(&sceneModel);
    addChild(scene, Z_SCENE);
    // A gate can also open while the hero is dead, when its last enemy flies off.
    if (hero && hero->hasDie())
        scene->stopSpeed();
    ScriptRunner::getInstance().loadScript(SCRIPT_FILE, sceneId);
    ScriptRunner::getInstance().startLoopWithScene(scene);
    // The loop is restarted without the `reset` that `initGlobelData` makes, so a change of scene
    // in mid-battle does not reset the attack manager.
    AttackManager::getInstance().pauseLoop();
    AttackManager::getInstance().startLoop();
}

void GameLayer::update(float) {
    clearScreenOnRequest();
    fadePropButtons();
    if (GameData::getInstance().gameMode == BattleMode::Pvp)
        race.sample();
}

void GameLayer::clearScreenOnRequest() {
    GameData& data = GameData::getInstance();
    // A request that cannot be met yet stays set and is tried again on the next update, until the
    // scene knows the index as a boss.
    if (!scene || !data.bossClearRequested || !scene->isBoss(data.bossClearIndex))
        return;
    // Cleared before the work is done, so one request clears the screen once.
    data.bossClearRequested = false;
    AttackManager::getInstance().clearEnemyBullets();
    AttackManager::getInstance().clearAllEnemys();
}

void GameLayer::gameEnd(bool win) {
    // The PvP clock can run out during the hero's explosion; the result is shown once.
    if (won)
        return;
    if (scene)
        scene->stopSpeed();
    AttackManager::getInstance().pauseLoop();
    // A loss leaves `won` false, so a revived plane can still win or be lost again.
    if (!win) {
        if (levelId == DungeonManager::TRIAL_LEVEL)
            leaveTrialFlight();
        else
            offerRevive();
        return;
    }

    // From here on `nextWave` refuses to go on, and a later call of `gameEnd` returns at the top.
    won = true;
    if (cc::UIBase* pauseButton = hud::control("bt1"))
        pauseButton->setEnableUserTouch(false);
    // A finger that is still down stops steering as well, since both listeners go.
    removeTouchEvent();
    ScriptRunner::getInstance().pauseLoop();
    if (hero)
        hero->showEdEffect();
    if (GameData::getInstance().gameMode == BattleMode::Pvp) {
        race.stop();
        unscheduleUpdate();
    }
}

void GameLayer::offerRevive() {
    const GameData& data = GameData::getInstance();
    const bool boss = data.gameMode == BattleMode::Boss;
    // In the other modes a lost plane brings up no form here and nothing is held.
    if (!boss && data.gameMode != BattleMode::Normal)
        return;

    const int revives =
        boss ? data.bossReviveStage[DungeonManager::getInstance().bossIndex] : data.levelReviveStage[levelId - 1];
    const char* form = boss ? "bosslose" : "lose";
    // Stage 0 opens "saveme" and stage 1 "savemezuan". From 2 on the plain losing form stays, and
    // only then may the loss be reported.
    if (revives == 0)
        form = "saveme";
    else if (revives == 1)
        form = "savemezuan";
    else if (reportsLossEvent(data.gameMode, levelId))
        postTrackEvent("pass_level");
    holdForOffer();
    cc::UIManager::getInstance().popUpFormByName(form);
}

void GameLayer::holdForOffer() {
    // The flag pairs the calls: a second hold does not pause again, and `releaseOffer` resumes
    // only what was held here. It can therefore be called from the revival, `destoryGame` and the
    // destructor alike.
    if (!std::exchange(heldForOffer, true))
        GameManager::getInstance().pauseAllGameAction();
}

void GameLayer::releaseOffer() {
    if (std::exchange(heldForOffer, false))
        GameManager::getInstance().resumeAllGameAction();
}

void GameLayer::leaveTrialFlight() {
    // Comes before the change of scene, so the loops have stopped by the time the next one is
    // entered.
    destoryGame();
    RuntimeConfigManager::enterToNextScene(GameState::MAIN_MENU);
    GameData::getInstance().trialOfferPending = true;
}

void GameLayer::dropUnusedProps() {
    // The destructor calls this again after `destoryGame`. Without the flag that second call would
    // wipe props chosen for the next battle in between.
    if (std::exchange(propsDropped, true))
        return;
    for (const int prop : {PropKind::SHIELD, PropKind::BOMB, PropKind::MAX_FIRE})
        GameData::getInstance().setPropType(prop, false);
}

void GameLayer::destoryGame() {
    releaseOffer();
    // Now, since "Try again" chooses the next battle's props before this layer goes with its scene.
    dropUnusedProps();
    // A forgotten scene must not go on to the next wave.
    if (scene)
        scene->stopSpeed();
    scene = nullptr;
    hero = nullptr;
    // The map holds plain pointers to child nodes. Once it is empty, a later request makes a new
    // parent instead of returning an old one.
    bulletParents.clear();
    stopLoops();
}

void GameLayer::activeTouchEvent() {
    // Calling this twice must not leave two sets of listeners, or each move would be applied
    // twice.
    removeTouchEvent();
    auto* listener = tessel::TouchListener::create();
    listener->onTouchBegan = [this](tessel::Touch* touch, auto*) {
        // Held by reference, so the object lives as long as its entry. `isOwnTouch` compares
        // addresses, and a freed one could be reused for another finger.
        ownTouches.emplace_back(touch);
        return onTouchBegan(*touch);
    };
    listener->onTouchMoved = [this](tessel::Touch* touch, auto*) { onTouchMoved(*touch); };
    listener->onTouchEnded = [this](tessel::Touch* touch, auto*) {
        forgetTouch(*touch);
        onTouchEnded(*touch);
    };
    listener->onTouchCancelled = [this](tessel::Touch* touch, auto*) { forgetTouch(*touch); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    touchListener = listener;

    // A finger that went down before this layer heard touches (on the launch, the loading screen or while the scene
    // faded in) steers as well. Its moves reach every listener of several touches, as no one claimed it.
    auto* earlier = tessel::MultiTouchListener::create();
    earlier->onTouchesMoved = [this](const std::vector<tessel::Touch*>& touches, auto*) {
        for (const tessel::Touch* touch : touches) {
            // Skips the touches that the first listener handles, which would otherwise move the
            // hero a second time.
            if (!isOwnTouch(*touch))
                onTouchMoved(*touch);
        }
    };
    earlier->onTouchesEnded = [this](const std::vector<tessel::Touch*>& touches, auto*) {
        for (const tessel::Touch* touch : touches) {
            if (!isOwnTouch(*touch))
                onTouchEnded(*touch);
        }
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(earlier, this);
    earlierTouchListener = earlier;
}

void GameLayer::removeTouchEvent() {
    // Loops over the addresses of the members, so that the assignment below clears the members
    // themselves and not copies.
    for (tessel::Ref<tessel::EventListener>* listener : {&touchListener, &earlierTouchListener}) {
        if (*listener)
            getEventDispatcher()->removeEventListener(*listener);
        *listener = nullptr;
    }
    ownTouches.clear();
}

bool GameLayer::isOwnTouch(const tessel::Touch& touch) const {
    return std::ranges::any_of(ownTouches, [&touch](const tessel::Touch* own) { return own == &touch; });
}

void GameLayer::forgetTouch(const tessel::Touch& touch) {
    std::erase_if(ownTouches, [&touch](const tessel::Touch* own) { return own == &touch; });
}

bool GameLayer::onTouchBegan(const tessel::Touch&) {
    if (Player* plane = livingHero())
        plane->onMouseDragBegin();
    // Claimed even without a living hero, so a finger put down at that moment goes on sending its
    // moves and can steer the revived plane.
    return true;
}

void GameLayer::onTouchMoved(const tessel::Touch& touch) {
    // Checks only for null: unlike the start and the end of a drag, moves also reach a hero that
    // has died.
    if (hero)
        hero->onMouseDraged(touch.getDelta());
}

void GameLayer::onTouchEnded(const tessel::Touch&) {
    if (Player* plane = livingHero())
        plane->onMouseDragEnded();
}

void GameLayer::pauseAllActions() {
    // A second pause would overwrite `pausedTargets` and lose the targets of the first, which
    // could then not be resumed.
    if (pauseActionManager)
        return;
    tessel::Scheduler* engine = tessel::Director::instance().getScheduler();
    // The targets are paused before the new action manager is scheduled, or it would be paused
    // along with them.
    pausedTargets = engine->pauseAllTargets();
    // The battle's scheduler is among the paused, so this one runs on the engine's.
    pauseActionManager = tessel::ActionManager::create();
    engine->scheduleUpdate(pauseActionManager.get(), tessel::Scheduler::PRIORITY_SYSTEM + 1);
}

void GameLayer::resumeAllActions() {
    if (!pauseActionManager)
        return;
    tessel::Scheduler* engine = tessel::Director::instance().getScheduler();
    // Resumes just the targets that this pause stopped. The member list is emptied first, so it is
    // already clear while they wake up.
    for (const auto& target : std::exchange(pausedTargets, {}))
        engine->resumeTarget(target);
    engine->unscheduleUpdate(pauseActionManager.get());
    // Actions still running on the pause's own manager are dropped here, not played to their end.
    pauseActionManager->removeAllActions();
    pauseActionManager = nullptr;
}

void GameLayer::runActionWhenPaused(tessel::Action* action, tessel::Node* node) {
    // The node's usual manager stands still during the pause, so the node is moved to the one that
    // runs. Without a pause this is a plain `runAction`.
    if (pauseActionManager)
        node->setActionManager(pauseActionManager);
    node->runAction(action);
}

void GameLayer::addActionWhenPaused(tessel::Action* action, tessel::Node* node, bool paused) {
    (pauseActionManager ? pauseActionManager.get() : tessel::Director::instance().getActionManager())
        ->addAction(action, node, paused);
}

tessel::ActionManager* GameLayer::getPauseActionManager() const {
    return pauseActionManager;
}

void GameLayer::onPausePopUpClose() {
    if (!hud::form())
        return;
    // The HUD takes no touches until the countdown's callback switches them on again and resumes
    // the game.
    hud::setTouchEnabled(false);
    // An earlier countdown goes first, so that two never run side by side and resume the game at
    // different times.
    removePauseTime();
    countdown = createInterlude("time", "time", [] {
        hud::setTouchEnabled(true);
        GameManager::getInstance().resumeAllGameAction();
    });
    countdown->setPosition(windowCentre());
    addChild(countdown, Z_SKELETONS);
}

void GameLayer::removePauseTime() {
    if (countdown)
        countdown->removeFromParent();
    countdown = nullptr;
}

} // namespace qor
