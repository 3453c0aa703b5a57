/*
 * Holds the closing steps of a boss battle's result: the report to analytics and the way back to
 * the menu.
 */
#include "forms/menus/battle/BossResult.h"

#include "app/online/DcUtil.h"
#include "battle/flow/DungeonManager.h"
#include "data/GameData.h"
#include "forms/common/FormBase.h"
#include "qorCore/component/tools/Tools.h"

namespace qor {

void reportBossResult(const char* outcome) {
    // The difficulty counts from 0 but is reported from 1: boss 3 lost at difficulty 0 gives
    // "boss_3_1_lose".
    const std::string name = cc::Tools::string_format("boss_%d_%d_%s", DungeonManager::getInstance().bossIndex,
                                                      GameData::getInstance().bossDifficulty + 1, outcome);
    cc::Tools::pushFunctionToTesselThread([name] { DcUtil::onEvent("boss", name); });
}

void leaveBossResult(FormBase& result) {
    // Once the result is closed, a further call stops here, so the menu is asked for only once.
    if (!result.isOpen())
        return;
    result.close();
    cc::Tools::pushFunctionToTesselThread(leaveBattleForMenu);
}

} // namespace qor
