/*
 * Gives the button and the back key the same work, so the event goes out whichever way the player
 * leaves.
 */
#include "forms/shop/store/FormGetItemUI.h"

#include "data/GameData.h"

namespace qor {

FormGetItemUI::FormGetItemUI(Parameters&& parameters) : Form(std::move(parameters)) {
    const auto [kind, count] = GameData::getInstance().boughtItem;
    addPicture("or3", "luky_iocn", kind);
    setText("tb2", count);
    const Work seen = [this] {
        close();
        sendEvent("refreshLottery");
    };
    onClick("bt1", seen);
    onBackKey(seen);
}

} // namespace qor
