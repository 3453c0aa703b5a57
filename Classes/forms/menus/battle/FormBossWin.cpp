/*
 * Builds the result of a won boss battle and pays its reward. The constructor records the win,
 * draws and grants the coins and jewels, then places the promotion icon and reports "success". The
 * reward is granted while the form is being built, so the back button only has to leave.
 */
#include "forms/menus/battle/FormBossWin.h"

#include "battle/effects/SoundManager.h"
#include "battle/flow/DungeonManager.h"
#include "data/GameData.h"
#include "data/util/Tools.h"
#include "forms/common/Goods.h"
#include "forms/menus/battle/BossResult.h"
#include "forms/menus/battle/ResultRules.h"

namespace qor {

namespace {

constexpr const char* JEWEL_MARK = "or9";
constexpr const char* COINS_LABEL = "tb9";
constexpr const char* JEWELS_LABEL = "tb8";
constexpr const char* TOTAL_LABEL = "tb7";
constexpr const char* BACK_BUTTON = "or2";
constexpr const char* PROMOTION_ANCHOR = "or11";
constexpr int ADD_ONE = -1;

/// 1 when a jewel drops, which then counts against the boss's allowance.
int rollJewels(int boss, int difficulty) {
    auto& data = GameData::getInstance();
    // The allowance is tested before the chance, so a boss that has given all its jewels gives 0
    // without a draw.
    if (data.getBossDiffModeGetJewel(boss, difficulty) >= bossJewelAllowance(boss, difficulty) ||
        !Tools::canHappen(bossJewelChance(boss, difficulty), 100))
        return 0;
    data.setBossDiffModeGetJewel(boss, difficulty, ADD_ONE);
    return 1;
}

} // namespace

FormBossWin::FormBossWin(Parameters&& parameters) : Form(std::move(parameters)) {
    ignoreBackKey(BATTLE_RESULT);
    SoundManager::setMusicPause();
    initUIStatus();
    showAD();
    reportBossResult("success");
}

void FormBossWin::initUIStatus() {
    auto& data = GameData::getInstance();
    const int boss = DungeonManager::getInstance().bossIndex;
    const int difficulty = data.bossDifficulty;
    // Read before the win is recorded below. Read afterwards, a first win would count as a repeat
    // when the coins are worked out.
    const bool beatenBefore = data.bossPassed[boss].test(difficulty);
    // The win is recorded once for each boss and difficulty, and only in a layout that has the
    // jewel mark.
    if (control(JEWEL_MARK) && !beatenBefore) {
        data.setIsPassBossMode(boss, difficulty);
        data.setDiffModeBossDieCount(difficulty);
    }
    // The draw stands inside this test, so a layout without the three labels neither grants
    // anything nor uses up the jewel allowance.
    if (hasControls({COINS_LABEL, JEWELS_LABEL, TOTAL_LABEL})) {
        const int coins = bossCoins(difficulty, beatenBefore);
        const int jewels = rollJewels(boss, difficulty);
        setText(COINS_LABEL, coins);
        setText(JEWELS_LABEL, jewels);
        setText(TOTAL_LABEL, coins);
        show(JEWEL_MARK, jewels > 0);
        grant(Goods::jewels(jewels));
        grant(Goods::coins(coins));
    }
    onClick(BACK_BUTTON, [this] { leaveBossResult(*this); });
}

void FormBossWin::showAD() {
    promotion.showAt(control(PROMOTION_ANCHOR));
}

} // namespace qor
