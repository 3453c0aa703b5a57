/*
 * Plays the take-off and then starts the battle of the chosen mode. The constructor first clears
 * what the last battle left in the pools and collision sets, then sends off the player's plane
 * with beginGame() as the last step of its action sequence. In a Pvp battle the opponents' planes
 * fly as well, but with empty work, so that the battle begins only once. Each mode writes its
 * start values before it changes the state or scene.
 */
#include "forms/menus/battle/FormPlaneEnterUI.h"

#include "app/RuntimeConfigManager.h"
#include "battle/bullets/BulletPoolManager.h"
#include "battle/bullets/MissilePoolManager.h"
#include "battle/collision/AttackManager.h"
#include "battle/effects/ParticlePoolManager.h"
#include "battle/effects/SpritePoolManager.h"
#include "battle/flow/DungeonManager.h"
#include "data/GameData.h"
#include "data/GameRules.h"
#include "data/PVEDataManager.h"
#include "forms/common/Showcase.h"
#include "qorCore/component/actions/TesselActionDataManager.h"
#include "qorCore/component/base/Lookup.h"
#include "qorCore/component/scene/GameStateManager.h"
#include "tessel/actions/Actions.h"
#include "tessel/render/TextureCache.h"

namespace qor {

namespace {

constexpr const char* OWN_HOLDER = "or2";
constexpr const char* OPPONENT_HOLDERS[PVEDataManager::OPPONENT_COUNT]{"or3", "or4", "or5", "or6", "or7"};
constexpr int LAUNCH_ACTION = 171;
constexpr float PLANE_SCALE = 0.35f;
constexpr int START_LIVES = 1;
constexpr int ENDLESS_START_LIVES = 3;
/// Owning it gives a life in every battle, whichever plane flies.

void setStartValues(int lives) {
    // Lives are added to the count that is there, while the kill counters start again at 0. The
    // life prop is used up here, but the plane gives its life again each time. With START_LIVES,
    // the prop and the plane, 1 + 1 + 1 = 3 lives are added.
    auto& data = GameData::getInstance();
    data.battleKills = 0;
    data.battleBossKills = 0;
    data.extraLives += lives;
    if (data.getPropType(PropKind::LIFE)) {
        ++data.extraLives;
        data.setPropType(PropKind::LIFE, false);
    }
    if (data.planeUnlocked.test(EXTRA_LIFE_PLANE))
        ++data.extraLives;
}

void startWithoutLevel(int lives) {
    // Modes without a level are marked by -1, so code that indexes by curLevel - 1 must not run
    // for them.
    DungeonManager::getInstance().curLevel = -1;
    setStartValues(lives);
    cc::GameStateManager::getInstance().setGameState(GameState::GAME);
}

} // namespace

FormPlaneEnterUI::FormPlaneEnterUI(Parameters&& parameters) : Form(std::move(parameters)) {
    ignoreBackKey("the launch runs until the battle begins");
    clearData();
    const auto& data = GameData::getInstance();
    launch(OWN_HOLDER, data.shipPlaneId, beginGame);
    if (data.gameMode != BattleMode::Pvp)
        return;
    for (int i = 0; i < PVEDataManager::OPPONENT_COUNT; ++i) {
        // The list can be shorter than the holders or have empty entries; such a holder stays
        // where it is.
        if (const auto* opponent = cc::findAt(PVEDataManager::getInstance().racers, i); opponent && *opponent)
            launch(OPPONENT_HOLDERS[i], (*opponent)->planeID, [] {});
    }
}

void FormPlaneEnterUI::launch(Name holder, int plane, Work then) {
    using namespace tessel::actions;
    cc::UIBase* carrier = control(holder);
    // Without its holder a plane has no flight, and `then` does not run either.
    if (!carrier)
        return;
    // An index outside the plane range only leaves the picture out; the holder still flies and
    // `then` still runs.
    if (plane >= 0 && plane < PLANE_COUNT)
        addShowcase(*this, holder, plane, PLANE_SCALE);
    auto* flight = cc::TesselActionDataManager::getInstance().getGameActionBy(LAUNCH_ACTION);
    // A missing launch action is replaced by a delay of 0, so the battle begins without the flight
    // instead of never.
    carrier->runAction(sequence({flight ? flight : delay(0), call(std::move(then))}));
}

void FormPlaneEnterUI::clearData() {
    AttackManager::getInstance().reset();
    ParticlePoolManager::getInstance().clearData();
    SpritePoolManager::getInstance().clearData();
    BulletPoolManager::getInstance().forceRecoverAllUsingObject();
    MissilePoolManager::getInstance().forceRecoverAllUsingObject();
    // After the pools, so that the pictures that only their sprites held go too.
    tessel::TextureCache::instance().removeUnusedTextures();
}

void FormPlaneEnterUI::prepareLevel() {
    auto& data = GameData::getInstance();
    data.setDailyNumManager(DailyTaskType::PlayNormal, 1);
    // Levels count from 1 and the array from 0, so level 1 clears entry 0 and curLevel must be at
    // least 1. Clearing it makes the revive offers of this level start from the first again.
    data.levelReviveStage[DungeonManager::getInstance().curLevel - 1] = 0;
    setStartValues(START_LIVES);
}

void FormPlaneEnterUI::beginGame() {
    switch (GameData::getInstance().gameMode) {
    case BattleMode::Normal: return normalMode();
    case BattleMode::Endless: return endlessMode();
    case BattleMode::Boss:
    case BattleMode::Pvp: return pvpMode();
    case BattleMode::Activity: return activityMode();
    }
}

void FormPlaneEnterUI::normalMode() {
    prepareLevel();
    RuntimeConfigManager::enterToNextScene(GameState::GAME);
}

void FormPlaneEnterUI::endlessMode() {
    GameData::getInstance().setDailyNumManager(DailyTaskType::PlayEndless, 1);
    startWithoutLevel(ENDLESS_START_LIVES);
}

void FormPlaneEnterUI::pvpMode() {
    startWithoutLevel(START_LIVES);
}

void FormPlaneEnterUI::activityMode() {
    startWithoutLevel(START_LIVES);
}

} // namespace qor
