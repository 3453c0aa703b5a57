/*
 * Moves the bells of the finished battle into the player's goods, opens a loading pop-up when ads
 * are on, and leaves for the menu in activity mode.
 */
#include "forms/shop/events/FormChristmasEndUI.h"

#include "data/GameData.h"
#include "data/GameRules.h"
#include "forms/common/Goods.h"

#include <utility>

namespace qor {

namespace {

constexpr const char* BELLS = "tb2";
constexpr float VEIL_DELAY = 0.2f;

} // namespace

FormChristmasEndUI::FormChristmasEndUI(Parameters&& parameters) : Form(std::move(parameters)) {
    ignoreBackKey(BATTLE_RESULT);
    if (areAdsOn()) {
        after(VEIL_DELAY, [] {
            GameData::getInstance().fullAdPending = true;
            openPopUp("loading3");
        });
    }
    if (control(BELLS)) {
        // Emptied as it is read, so that building the form again does not grant the same bells
        // twice.
        const int bells = std::exchange(GameData::getInstance().battleBellCount, 0);
        setText(BELLS, bells);
        grant(Goods::bells(bells));
    }
    onClickPosted("or4", [] {
        // The main menu opens the event again for this mode.
        GameData::getInstance().gameMode = BattleMode::Activity;
        leaveBattleForMenu();
    });
}

} // namespace qor
