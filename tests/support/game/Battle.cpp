/*
 * Runs real battles in a test engine. Constructing it boots the game's data once; after that,
 * start puts the setup into the game's singletons and swaps in a new game scene, and leave swaps
 * it out and empties the pools. Those singletons outlive each battle, so start writes all of its
 * settings anew and leaves any battle still running first.
 */
#include "tests/support/game/Battle.h"

#include "app/scenes/FormScenes.h"
#include "app/scenes/PreloadScene.h"
#include "battle/bullets/BulletPoolManager.h"
#include "battle/bullets/MissilePoolManager.h"
#include "battle/collision/AttackManager.h"
#include "battle/effects/ParticlePoolManager.h"
#include "battle/effects/SpritePoolManager.h"
#include "battle/flow/DungeonManager.h"
#include "battle/flow/GameLayer.h"
#include "battle/flow/GameManager.h"
#include "battle/flow/ScriptRunner.h"
#include "data/GameData.h"
#include "data/WingmanManager.h"
#include "qorCore/component/base/GlobleConfig.h"
#include "qorCore/component/ui/UIManager.h"
#include "tessel/base/Clock.h"
#include "tessel/base/Random.h"
#include "tessel/loop/Director.h"
#include "tessel/render/TextureCache.h"
#include "tessel/storage/KeyValueStore.h"

namespace support {
namespace {

// Updates given to the boot scene by hand; with too few, part of the data would stay unloaded.
constexpr int BOOT_FRAMES = 12;
constexpr int HERO_ENTRY_FRAMES = 95;

// Runs before the base class is built, so the engine sees a filled data folder and makes no
// temporary one. A folder that the caller chose is kept, and an empty save folder is passed on, so
// saves still go to a temporary place.
EngineOptions withPack(EngineOptions options) {
    if (options.dataFolder.empty())
        options.dataFolder = FRESHJET_PACK_DIR;
    return options;
}

} // namespace

Battle::Battle(EngineOptions options) : TestEngine(withPack(std::move(options))) {
    // Opened before the boot steps, so that what they load comes from this engine's own save
    // folder.
    tessel::KeyValueStore::instance().open(saveFolder() / tessel::KeyValueStore::FILE_NAME);
    cc::GlobleConfig::getInstance().setDesignResolutionSize({480, 854});
    // Off stage, the boot scene loads everything but never moves on to the logo.
    const tessel::Ref<qor::PreloadScene> boot = qor::PreloadScene::create();
    for (int step = 0; step < BOOT_FRAMES; ++step)
        boot->update(0);
    // The scene was never on stage, so its cleanup has to be called by hand.
    boot->cleanup();
    GameData::getInstance().setHasShowTeachUI();
}

void Battle::start(const BattleSetup& setup) {
    if (qor::GameLayer::getCurrent())
        leave();
    // Set only after leave, which runs two frames of its own: those can't use up numbers of the
    // new random sequence, and the same seed starts each battle from the same point.
    tessel::Clock::setLocal(2026, 3, 2);
    tessel::Random::seedRun(setup.seed);

    GameData& state = GameData::getInstance();
    const bool normal = setup.mode == BattleMode::Normal;
    // With number 3, normal mode gives level 3 and boss 3; other modes give level -1 and boss 3.
    // Level, boss and mode are all in place before isTrialFlight is asked below, so its answer is
    // about this battle and not the last.
    qor::DungeonManager::getInstance().curLevel = normal ? setup.number : -1;
    qor::DungeonManager::getInstance().bossIndex = setup.number;
    state.gameMode = setup.mode;
    state.levelDifficulty = state.bossDifficulty = setup.difficulty;
    state.extraLives = setup.extraLives;
    state.winStreak = setup.winStreak;
    state.battleKills = state.battleBossKills = 0;
    (qor::DungeonManager::getInstance().isTrialFlight() ? state.tryPlaneId : state.shipPlaneId) = setup.plane;

    tessel::Director::instance().replaceScene(qor::GameScene::create());
    runFrames();
}

void Battle::startEmpty(const BattleSetup& setup) {
    start(setup);
    // The script can be stopped only once start has made the scene, and must be stopped before the
    // hero's entry is run, or waves could come up during those frames.
    qor::ScriptRunner::getInstance().pauseLoop();
    runFrames(HERO_ENTRY_FRAMES);
}

// Needs a running battle, because layer() dereferences the current one; start checks this before
// it calls here.
void Battle::leave() {
    qor::GameManager::getInstance().resumeAllGameAction();
    layer().destoryGame();
    tessel::Director::instance().replaceScene(cc::BaseScene::create());
    runFrames(2);
    // The managers outlast the scene, so what the battle left in them is cleared by hand, and only
    // after the two frames above have taken the scene away. The texture sweep comes last because
    // it can drop only what nothing uses any more.
    qor::AttackManager::getInstance().reset();
    qor::ParticlePoolManager::getInstance().clearData();
    qor::SpritePoolManager::getInstance().clearData();
    qor::BulletPoolManager::getInstance().forceRecoverAllUsingObject();
    qor::MissilePoolManager::getInstance().forceRecoverAllUsingObject();
    // The loading screen between two battles does this too, so a long run holds only what its battle needs.
    tessel::TextureCache::instance().removeUnusedTextures();
}

// Writes to the shared player state and needs no battle; the changes stay for later battles of the
// same engine.
void Battle::upgradeFully() {
    GameData& state = GameData::getInstance();
    state.setTopLevel(LEVEL_COUNT);
    for (int plane = 0; plane < PLANE_COUNT; ++plane) {
        state.setPlaneUnclock(plane);
        state.setLevelLimit(plane, MAX_LEVEL_LIMIT);
        state.setPowerLevel(plane, MAX_POWER_LEVEL);
        state.setDodgeLevel(plane, MAX_DODGE_LEVEL);
    }
    for (int wingman = 0; wingman < WINGMAN_COUNT; ++wingman) {
        WingmanManager::getInstance().setWingmanUnclock(wingman);
        WingmanManager::getInstance().setWingmanLevelLimit(wingman, MAX_LEVEL_LIMIT);
    }
}

void Battle::loseBeginnersLuck() {
    GameData& state = GameData::getInstance();
    state.setIsPassLevelMode(1, Difficulty::NORMAL);
    state.setIsPassLevelMode(2, Difficulty::NORMAL);
    state.setFirstCompeteBoss();
}

// Only valid during a battle. Fetch it again after start or leave, as the layer is replaced.
qor::GameLayer& Battle::layer() {
    return *qor::GameLayer::getCurrent();
}

qor::Player& Battle::hero() {
    return *qor::GameLayer::getCurrentHero();
}

std::string Battle::topForm() {
    const cc::UIBase* top = cc::UIManager::getInstance().getTopPopUpForm();
    return top ? top->getFormName() : "";
}

} // namespace support
