/*
 * Settles a revive offer for the battle noted on construction. buy() takes the price, advances the
 * revive stage and then calls revive(), while decline() goes on to a defeat form. Both do nothing
 * unless the offer is open, and both leave their last step to the Tessel thread.
 */
#include "forms/menus/battle/Revival.h"

#include "app/host/HostCalls.h"
#include "battle/flow/DungeonManager.h"
#include "battle/flow/GameLayer.h"
#include "battle/player/PlayerM.h"
#include "data/ECOManager.h"
#include "data/GameData.h"
#include "data/GameRules.h"
#include "forms/common/FormBase.h"
#include "forms/common/Goods.h"
#include "qorCore/component/tools/Tools.h"

namespace qor {

namespace {

constexpr int BOSS_LIVES = 1;
constexpr int LEVEL_LIVES = 2;

} // namespace

Revival::Revival(FormBase& offer)
    : offer(offer), mode(GameData::getInstance().gameMode), level(DungeonManager::getInstance().curLevel),
      boss(DungeonManager::getInstance().bossIndex) {}

bool Revival::buy(Currency currency, int price) const {
    if (!offer.isOpen())
        return false;
    if (!ECOManager::getInstance().canAfford(currency, price)) {
        openPopUp("shop");
        return false;
    }
    // The price is paid as a grant of a negative amount, which is why canAfford() has to come
    // first.
    grant(currency == Currency::Coins ? Goods::coins(-price) : Goods::jewels(-price));
    advanceStage();
    if (mode == BattleMode::Normal)
        GameData::getInstance().winStreak = 0;
    revive();
    return true;
}

void Revival::advanceStage() const {
    auto& data = GameData::getInstance();
    // Levels count from 1 and bosses from 0; modes other than Normal use the boss array.
    ++(mode == BattleMode::Normal ? data.levelReviveStage[level - 1] : data.bossReviveStage[boss]);
}

// Takes no price and advances no stage, so a caller other than buy() has to see to both.
void Revival::revive() const {
    offer.close();
    GameData::getInstance().extraLives += mode == BattleMode::Boss ? BOSS_LIVES : LEVEL_LIVES;
    GameLayer::showEndlessLifeRemian();
    // Looks the battle up only when the work runs, so one that has ended by then is left alone.
    cc::Tools::pushFunctionToTesselThread([] {
        const auto& fallen = PlayerM::getInstance();
        if (auto* battle = GameLayer::getCurrent())
            battle->reviveHero(fallen.savedPlane, fallen.savedFireLevel);
    });
}

void Revival::decline() const {
    if (!offer.isOpen())
        return;
    offer.close();
    // Copies the values instead of `this`, which may be gone along with the closed offer.
    cc::Tools::pushFunctionToTesselThread([mode = mode, level = level] {
        if (reportsLossEvent(mode, level))
            postTrackEvent("pass_level");
        openPopUp(mode == BattleMode::Normal ? "lose" : "bosslose");
    });
}

} // namespace qor
