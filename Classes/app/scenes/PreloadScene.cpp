/*
 * Runs the boot as a list of plain functions, which update() calls one a frame behind a loading
 * label. The functions pass nothing to each other: they fill global managers, and later ones read
 * what earlier ones put there, so their order matters. After the last one, handOver() shows a
 * notice where the language calls for it and switches the game state to the logo. The check of the
 * layout files can also run apart from the boot, on data of its own.
 */
#include "app/scenes/PreloadScene.h"

#include "app/GameSettings.h"
#include "app/RuntimeConfigManager.h"
#include "app/host/Host.h"
#include "app/host/QorSDK.h"
#include "app/host/abManager.h"
#include "app/pvp/FakePvpManager.h"
#include "app/scenes/FormScenes.h"
#include "battle/bullets/BulletManager.h"
#include "battle/bullets/BulletPoolManager.h"
#include "battle/bullets/Missile.h"
#include "battle/bullets/MissilePoolManager.h"
#include "battle/bullets/SpecialBullet.h"
#include "battle/collision/ShapeManager.h"
#include "battle/effects/HeroParticles.h"
#include "battle/effects/ParticleLinker.h"
#include "battle/effects/ParticlePoolManager.h"
#include "battle/flow/DungeonManager.h"
#include "battle/flow/GameManager.h"
#include "battle/flow/MapManager.h"
#include "battle/flow/ResourcePManager.h"
#include "battle/flow/ScriptRunner.h"
#include "data/DailyTaskManager.h"
#include "data/ECOManager.h"
#include "data/GameData.h"
#include "data/PVEDataManager.h"
#include "data/WingmanManager.h"
#include "data/tables/RunDataManager.h"
#include "data/util/Tools.h"
#include "qorCore/component/actions/TesselActionCreater.h"
#include "qorCore/component/actions/TesselActionDataManager.h"
#include "qorCore/component/ai/AIDataManager.h"
#include "qorCore/component/editorData/EditorDataManager.h"
#include "qorCore/component/editorData/MultiLanguageManager.h"
#include "qorCore/component/editorData/SceneCommonDataManager.h"
#include "qorCore/component/particles/ExtendParticleDataManager.h"
#include "qorCore/component/particles/Particle.h"
#include "qorCore/component/particles/ParticleDataManager.h"
#include "qorCore/component/scene/GameStateManager.h"
#include "qorCore/component/server/ServerFunction.h"
#include "qorCore/component/sound/SoundManager.h"
#include "qorCore/component/tutorial/TeachDataManager.h"
#include "qorCore/component/ui/UIManager.h"
#include "tessel/actions/Actions.h"
#include "tessel/base/Clock.h"
#include "tessel/base/Log.h"
#include "tessel/loop/Application.h"
#include "tessel/loop/Director.h"
#include "tessel/render/SpriteFrameCache.h"
#include "tessel/scene/ColorLayer.h"
#include "tessel/text/Label.h"

namespace qor {

namespace {

constexpr float LABEL_SIZE = 30;
constexpr float MUSIC_VOLUME = 0.5f;
// The key of the pool: the create function is registered under it and the bullets are made ahead
// under it, so both calls must use the same value.
constexpr int SPECIAL_BULLET_POOL = 2;
constexpr int BULLETS_MADE_AHEAD = 300;
constexpr int MISSILES_MADE_AHEAD = 50;
constexpr float NOTICE_SECONDS = 3.5f;

void loadFrameworkData() {
    cc::EditorDataManager::getInstance().initGameDataWithFile("gamedata.bin");
    cc::AIDataManager::getInstance().initWithFile("AIData.bin");
    cc::ParticleDataManager::getInstance().initWithFile("Scene/flyer.bin");
    cc::SceneCommonDataManager::getInstance().initWithFile("Scene/scene.config");
    cc::SoundManager::getInstance().initWithFile("Scene/music.bin");
    cc::ExtendParticleDataManager::getInstance().initWithFile("ParticleEx/particle.bin");
    cc::MultiLanguageManager::getInstance().initWithFile("i18n/i18n.bin");
}

void loadBattleData() {
    ScriptRunner::getInstance().loadScriptConfig("Scene/questvar.bin");
    ParticleLinker::getInstance().initWithFile("particles/links.plist");
    HeroParticles::initParticlesWithFile("particles/index.plist");
    ShapeManager::getInstance().initWithFile("shapes.plist");
    ShapeManager::getInstance().initBulletImageInfo();
    BulletManager::getInstance().initWithBin("Scene/bulletParticals.bin", "Scene/bulletGroups.bin");
    MapManager::getInstance().load("res/maps.bin");
}

constexpr const char* LAYOUT_FILE = "UI/uiform.bin";
constexpr const char* CONTROL_FILE = "UI/uicontrol.bin";
/// Shown before the logo to a player of the Chinese texts. A pack may leave it out: the logo still follows it.
constexpr const char* NOTICE_FORM = "48zi";

/// The forms that the scenes put up by themselves, before any tap. Without one of them the screen would stay black,
/// with nothing to tap.
constexpr const auto& NEEDED_FORMS = SCENE_FORMS;

/// A file that is cut short or junk reads as empty, and so lacks every form.
std::optional<PreloadScene::UnusableLayout> readLayouts(cc::UILayoutData& layout, cc::UIControlData& controls) {
    using Unusable = PreloadScene::UnusableLayout;
    // The first lack found ends the check, so the control file is not even read when the layout
    // file lacks a form.
    layout.initUIDataWithFile(LAYOUT_FILE);
    for (const char* form : NEEDED_FORMS)
        if (!layout.getFormRoot(form))
            return Unusable{LAYOUT_FILE, form};
    controls.initUIControlDataWithFile(CONTROL_FILE);
    for (const char* form : NEEDED_FORMS)
        if (!controls.getFormControlData(form))
            return Unusable{CONTROL_FILE, form};
    // Checked after the forms: a result that names a control therefore means that both files have
    // every needed form.
    if (!layout.getBlockTreeDataByName(LogoScene::FORM, LogoScene::PROGRESS_LABEL))
        return Unusable{LAYOUT_FILE, LogoScene::FORM, LogoScene::PROGRESS_LABEL};
    // A negative type stands for a label without control data.
    if (controls.getUISourceControlData(LogoScene::FORM, LogoScene::PROGRESS_LABEL).type < 0)
        return Unusable{CONTROL_FILE, LogoScene::FORM, LogoScene::PROGRESS_LABEL};
    return std::nullopt;
}

void loadLayouts() {
    auto& manager = cc::UIManager::getInstance();
    // The manager is passed twice because it holds both the layouts and the controls. Checking
    // them here also loads them for the game.
    const auto unusable = readLayouts(manager, manager);
    if (!unusable)
        return;
    // Without the control the form still shows, and stays: the player at least sees the pack's own screen.
    if (unusable->control) {
        tessel::log("The game cannot go on from its form \"%s\": %s has no \"%s\" in it.", unusable->form,
                    unusable->file, unusable->control);
        return;
    }
    tessel::log("The game cannot show its form \"%s\": %s is missing or damaged.", unusable->form, unusable->file);
    tessel::Director::instance().end();
}

void loadTutorials() {
    cc::TeachDataManager::getInstance().initWithFile("teachData.bin");
    RuntimeConfigManager::registerTeachType();
}

void fillRegistries() {
    RuntimeConfigManager::registerScenes();
    RuntimeConfigManager::registerUI();
    RunDataManager::getInstance().initDatas();
    GameManager::getInstance().init();
}

void loadSheets() {
    Tools::initRandomSeed();
    for (const char* sheet : {"bullets.plist", "frags.plist", "flag.plist"})
        tessel::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet);
    ResourcePManager::getInstance().loadResourceConfig("resourceConfig.json");
}

/// A save from before the PvP ladder had versions starts its statistics and rewards over.
void updatePvpSave(PVEDataManager& pvp) {
    if (pvp.pvpVersion > 0)
        return;
    pvp.setPvpVersion(1);
    pvp.setPvpTotalCount(0);
    pvp.setPvpWinCount(0);
    pvp.plusPvpStar(0);
    pvp.resetRankReward();
    pvp.resetReceiveReward();
}

// Needs the loaded save and game data. The PvP save is brought up to date first, so that the win
// rate and rank sent to the server come from the values after a reset.
void goOnline() {
    const auto& settings = GameSettings::current();
    const std::string userId = Host::current().getConfig(Host::CONFIG_USER_ID);
    auto& pvp = PVEDataManager::getInstance();
    updatePvpSave(pvp);

    // In percent: 3 wins in 8 races give 37.5. A player without races gets 0, which avoids
    // dividing by zero. The cast comes before the division, which would otherwise drop the
    // fraction.
    const float winRate =
        pvp.totalCount == 0 ? 0 : static_cast<float>(pvp.winCount) * 100 / static_cast<float>(pvp.totalCount);
    const auto power = static_cast<float>(GameData::getInstance().planeTotalPower());
    auto& races = FakePvpManager::getInstance();
    // The empty override keeps the default record key. This call already starts the login, but
    // records are delivered through a function queued for the Tessel thread, so the callback set
    // on the next line is in place for them.
    races.init(settings.appId, userId, power, winRate, static_cast<float>(pvp.pvpRank), "");
    races.dataCallback = [&pvp](const std::vector<std::string>& records) { pvp.paraData(records); };
    cc::ServerFunction::getInstance().initConfig(settings.appId, userId, "", "", cc::ServerFunction::DEFAULT_LANGUAGE,
                                                 settings.serviceUrl, false);
}

void loadPlayer() {
    cc::TesselActionDataManager::getInstance().initWithFile("gameaction.bin");
    cc::TesselActionCreater::getInstance().init();
    GameData::getInstance().load();
    ECOManager::getInstance().loadPaymentPriceInfo();
    WingmanManager::getInstance().load();
    abManager::getInstance().load();
    PVEDataManager::getInstance().load();
    // Last, because it reads the plane power from GameData and the race counts and rank from
    // PVEDataManager, both loaded above.
    goOnline();
}

void setUpSound() {
    auto& sound = cc::SoundManager::getInstance();
    sound.setMusicVolume(MUSIC_VOLUME);
    sound.setSoundVolume(1);
    // The switches come from the player's save, so this step has to follow loadPlayer.
    sound.setMusicCanPlay(GameData::getInstance().musicOn);
    sound.setSoundCanPlay(GameData::getInstance().soundOn);
}

const char* deviceLanguageTag() {
    switch (tessel::Application::getCurrentLanguage()) {
    case tessel::Language::Chinese: return "cn";
    case tessel::Language::Korean: return "kr";
    case tessel::Language::Japanese: return "jp";
    default: return "en";
    }
}

void chooseLanguage() {
    auto& data = GameData::getInstance();
    data.runStartTime = tessel::Clock::seconds();
    // A saved tag of two or more characters, such as "kr", wins over the device. A shorter one,
    // the empty tag included, counts as no choice and is replaced by the device's language, or by
    // English when the game has no tag for that.
    if (data.language.size() < 2)
        data.setLanguage(deviceLanguageTag());
    // Works on the texts that loadFrameworkData read from the i18n file.
    cc::MultiLanguageManager::getInstance().changeLanguageByTag(data.language);
}

void prepareForBattles() {
    DailyTaskManager::getInstance().initDailyTask();
    DailyTaskManager::getInstance().initCurrentTaskTypeVec();
    DungeonManager::getInstance().load();
    auto& bullets = BulletPoolManager::getInstance();
    // The create function goes in before preCreate, which needs it to fill the pool. The same
    // holds for the missiles below.
    bullets.registerCreateFunction([] { return SpecialBullet::create(); }, SPECIAL_BULLET_POOL);
    bullets.preCreate(BULLETS_MADE_AHEAD, SPECIAL_BULLET_POOL);
    MissilePoolManager::getInstance().registerCreateFunction(Missile::create);
    MissilePoolManager::getInstance().preCreate(MISSILES_MADE_AHEAD);
}

/// Each relies on those before it.
constexpr std::array LOADING_STEPS{loadFrameworkData, loadBattleData, loadLayouts, loadTutorials,  fillRegistries,
                                   loadSheets,        loadPlayer,     setUpSound,  chooseLanguage, prepareForBattles};
// The steps count from 1 because step 0 loads nothing. With ten functions, steps 1 to 10 run
// entries 0 to 9.
constexpr int LAST_LOADING_STEP = LOADING_STEPS.size();

} // namespace

bool PreloadScene::init() {
    if (!BaseScene::init())
        return false;
    auto* background = tessel::ColorLayer::create(tessel::Color4B::BLACK);
    addChild(background);
    // Uses a system font, as nothing of the data pack has been loaded yet. Without a label the
    // screen is plain black and the boot still goes on.
    if (auto* label = tessel::Label::createWithSystemFont("加载中...", LABEL_SIZE)) {
        label->setPosition(tessel::Director::instance().getWinSize().toVec2() / 2.0f);
        background->addChild(label);
    }
    // Starts the calls of update(), which drive the whole boot.
    scheduleUpdate();
    QorSDK::isInit_ = true;
    return true;
}

// Reads into local objects, not the UIManager. The result may outlive them, since its pointers
// lead to constant strings and not into the data read.
std::optional<PreloadScene::UnusableLayout> PreloadScene::findUnusableLayout() {
    cc::UILayoutData layout;
    cc::UIControlData controls;
    return readLayouts(layout, controls);
}

// Step 0 does nothing, steps 1 to 10 load, and step 11 hands over. From step 12 on neither branch
// matches, so the handover happens once even though the scene goes on updating while the notice
// shows.
void PreloadScene::update(float) {
    if (step >= 1 && step <= LAST_LOADING_STEP)
        LOADING_STEPS[step - 1]();
    else if (step == LAST_LOADING_STEP + 1)
        handOver();
    ++step;
}

void PreloadScene::handOver() {
    using namespace tessel::actions;
    // Relies on chooseLanguage having settled the tag: a save without one has the device's by now.
    const bool showsNotice = GameData::getInstance().language == "cn";
    if (showsNotice) {
        cc::UIManager::getInstance().initUISystem(this);
        cc::UIManager::getInstance().runWithFormByName(NOTICE_FORM);
    }
    // Registered before the switch to the logo, so that the pool can make particles by name from
    // the first form on. None are made ahead here, unlike bullets and missiles.
    ParticlePoolManager::getInstance().registerCreateFunction(
        [](const std::string& name) { return cc::Particle::create(name.c_str()); });
    // The delay holds the notice on screen for 3.5 seconds. Without a notice it is 0, and the logo
    // follows with no added wait.
    runAction(sequence({delay(showsNotice ? NOTICE_SECONDS : 0),
                        call([] { cc::GameStateManager::getInstance().setGameState(GameState::LOGO); })}));
}

} // namespace qor
