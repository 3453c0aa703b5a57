/*
 * Pays out one milestone of the endless mode and shows the picture and count that match the grant.
 */
#include "forms/menus/battle/FormEndlessRewadeUI.h"

#include "data/GameData.h"
#include "forms/common/Goods.h"

namespace qor {

namespace {

constexpr const char* EPIC_PICTURE = "or6";
constexpr const char* NORMAL_PICTURE = "or8";
constexpr const char* COUNT_LABEL = "tb3";

} // namespace

FormEndlessRewadeUI::FormEndlessRewadeUI(Parameters&& parameters) : Form(std::move(parameters)) {
    ignoreBackKey(BATTLE_RESULT);
    initUIStatus();
}

void FormEndlessRewadeUI::initUIStatus() {
    const int milestone = GameData::getInstance().endlessWaveIndex;
    const bool epic = hasControls({EPIC_PICTURE, NORMAL_PICTURE}) && milestone % 2 == 0;
    // Half the milestone, rounded up: 5 gives 2 + 1 = 3 normal boxes, 6 gives 3 + 0 = 3 epic ones.
    const int count = control(COUNT_LABEL) ? milestone / 2 + milestone % 2 : 0;
    show(EPIC_PICTURE, epic);
    show(NORMAL_PICTURE, !epic);
    setText(COUNT_LABEL, count);
    grant(epic ? Goods::epicBoxes(count) : Goods::normalBoxes(count));
}

} // namespace qor
