/*
 * Builds the result of a lost boss battle: it pauses the music, wires the back button, reports
 * "lose" and places the promotion icon.
 */
#include "forms/menus/battle/FormBossLose.h"

#include "battle/effects/SoundManager.h"
#include "data/GameData.h"
#include "forms/menus/battle/BossResult.h"

namespace qor {

namespace {

constexpr const char* BACK_BUTTON = "or4";
constexpr const char* PROMOTION_ANCHOR = "or10";

} // namespace

FormBossLose::FormBossLose(Parameters&& parameters) : Form(std::move(parameters)) {
    ignoreBackKey(BATTLE_RESULT);
    SoundManager::setMusicPause();
    initUIStatus();
    reportBossResult("lose");
    promotion.showAt(control(PROMOTION_ANCHOR));
}

void FormBossLose::initUIStatus() {
    onClick(BACK_BUTTON, [this] {
        // Set before leaving, because the battle is torn down only on the next frame and the flag
        // has to stand by then.
        GameData::getInstance().leavingBattle = true;
        leaveBossResult(*this);
    });
}

} // namespace qor
