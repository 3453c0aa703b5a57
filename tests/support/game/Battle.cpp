#include "tests/support/game/Battle.h"

#include "app/pvp/PVEDataManager.h"
#include "battle/bullets/BulletManager.h"
#include "battle/bullets/BulletPoolManager.h"
#include "battle/bullets/Missile.h"
#include "battle/bullets/MissilePoolManager.h"
#include "battle/bullets/SpecialBullet.h"
#include "battle/collision/AttackManager.h"
#include "battle/collision/ShapeManager.h"
#include "battle/effects/HeroParticles.h"
#include "battle/effects/ParticleLinker.h"
#include "battle/effects/ParticlePoolManager.h"
#include "battle/effects/SpritePoolManager.h"
#include "battle/flow/DungeonManager.h"
#include "battle/flow/GameLayer.h"
#include "battle/flow/GameManager.h"
#include "battle/flow/Hud.h"
#include "battle/flow/MapManager.h"
#include "battle/flow/ScriptRunner.h"
#include "data/GameData.h"
#include "data/WingmanManager.h"
#include "data/tables/RunDataManager.h"
#include "qorCore/component/actions/TesselActionCreater.h"
#include "qorCore/component/actions/TesselActionDataManager.h"
#include "qorCore/component/ai/AIDataManager.h"
#include "qorCore/component/base/GlobleConfig.h"
#include "qorCore/component/editorData/EditorDataManager.h"
#include "qorCore/component/editorData/MultiLanguageManager.h"
#include "qorCore/component/editorData/SceneCommonDataManager.h"
#include "qorCore/component/particles/ExtendParticleDataManager.h"
#include "qorCore/component/particles/Particle.h"
#include "qorCore/component/scene/BaseScene.h"
#include "qorCore/component/sound/SoundManager.h"
#include "qorCore/component/ui/UIControlTypes.h"
#include "qorCore/component/ui/UIManager.h"
#include "tessel/base/Clock.h"
#include "tessel/base/Random.h"
#include "tessel/loop/Director.h"
#include "tessel/render/SpriteFrameCache.h"
#include "tessel/storage/KeyValueStore.h"

namespace support {
namespace {

constexpr int HERO_ENTRY_FRAMES = 95;

EngineOptions withPack(EngineOptions options) {
    if (options.dataFolder.empty())
        options.dataFolder = FRESHJET_PACK_DIR;
    return options;
}

void loadFramework() {
    cc::GlobleConfig::getInstance().setDesignResolutionSize({480, 854});
    cc::EditorDataManager::getInstance().initGameDataWithFile("gamedata.bin");
    cc::AIDataManager::getInstance().initWithFile("AIData.bin");
    cc::SceneCommonDataManager::getInstance().initWithFile("Scene/scene.config");
    cc::SoundManager::getInstance().initWithFile("Scene/music.bin");
    cc::ExtendParticleDataManager::getInstance().initWithFile("ParticleEx/particle.bin");
    cc::MultiLanguageManager::getInstance().initWithFile("i18n/i18n.bin");
    cc::MultiLanguageManager::getInstance().changeLanguageByTag("en");
    cc::UIManager::getInstance().initUIDataWithFile("UI/uiform.bin");
    cc::UIManager::getInstance().initUIControlDataWithFile("UI/uicontrol.bin");
    cc::registerUIControlTypes();
    cc::TesselActionDataManager::getInstance().initWithFile("gameaction.bin");
    cc::TesselActionCreater::getInstance().init();
    for (const char* sheet : {"bullets.plist", "frags.plist", "flag.plist"})
        tessel::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet);
}

void loadBattle() {
    using namespace qor;
    GameManager::getInstance().init();
    ScriptRunner::getInstance().loadScriptConfig("Scene/questvar.bin");
    ParticleLinker::getInstance().initWithFile("particles/links.plist");
    HeroParticles::initParticlesWithFile("particles/index.plist");
    ShapeManager::getInstance().initWithFile("shapes.plist");
    ShapeManager::getInstance().initBulletImageInfo();
    BulletManager::getInstance().initWithBin("Scene/bulletParticals.bin", "Scene/bulletGroups.bin");
    MapManager::getInstance().load("res/maps.bin");
    DungeonManager::getInstance().load();
    BulletPoolManager::getInstance().registerCreateFunction([] { return SpecialBullet::create(); }, Bullet::SPECIAL);
    MissilePoolManager::getInstance().registerCreateFunction(Missile::create);
    ParticlePoolManager::getInstance().registerCreateFunction(
        [](const std::string& file) { return cc::Particle::create(file); });
}

} // namespace

Battle::Battle(EngineOptions options) : TestEngine(withPack(std::move(options))) {
    tessel::KeyValueStore::instance().open(saveFolder() / tessel::KeyValueStore::FILE_NAME);
    loadFramework();
    qor::RunDataManager::getInstance().initDatas();
    GameData::getInstance().load();
    GameData::getInstance().setHasShowTeachUI();
    WingmanManager::getInstance().load();
    PVEDataManager::getInstance().load();
    loadBattle();
}

void Battle::start(const BattleSetup& setup) {
    if (qor::GameLayer::getCurrent())
        leave();
    tessel::Clock::setLocal(2026, 3, 2);
    tessel::Random::seedRun(setup.seed);

    GameData& state = GameData::getInstance();
    const bool normal = setup.mode == BattleMode::Normal;
    qor::DungeonManager::getInstance().curLevel = normal ? setup.number : -1;
    qor::DungeonManager::getInstance().bossIndex = setup.number;
    state.gameMode = setup.mode;
    state.levelDifficulty = state.bossDifficulty = setup.difficulty;
    state.extraLives = setup.extraLives;
    state.battleKills = state.battleBossKills = 0;
    (qor::DungeonManager::getInstance().isTrialFlight() ? state.tryPlaneId : state.shipPlaneId) = setup.plane;

    tessel::Scene* stage = cc::BaseScene::create();
    cc::UIManager::getInstance().initUISystem(stage);
    cc::UIManager::getInstance().runWithFormByName(qor::hud::FORM);
    stage->addChild(qor::GameLayer::create());
    tessel::Director::instance().replaceScene(stage);
    runFrames();
}

void Battle::startEmpty(const BattleSetup& setup) {
    start(setup);
    qor::ScriptRunner::getInstance().pauseLoop();
    runFrames(HERO_ENTRY_FRAMES);
}

void Battle::leave() {
    qor::GameManager::getInstance().resumeAllGameAction();
    layer().destoryGame();
    tessel::Director::instance().replaceScene(cc::BaseScene::create());
    runFrames(2);
    qor::AttackManager::getInstance().reset();
    qor::ParticlePoolManager::getInstance().clearData();
    qor::SpritePoolManager::getInstance().clearData();
    qor::BulletPoolManager::getInstance().forceRecoverAllUsingObject();
    qor::MissilePoolManager::getInstance().forceRecoverAllUsingObject();
}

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
