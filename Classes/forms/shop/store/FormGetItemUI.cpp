#include "forms/shop/store/FormGetItemUI.h"

#include "data/GameData.h"

namespace qor {

FormGetItemUI::FormGetItemUI(Parameters&& parameters) : Form(std::move(parameters)) {
    const auto [kind, count] = GameData::getInstance().boughtItem;
    addPicture("or3", "luky_iocn", kind);
    setText("tb2", count);
    onClick("bt1", [this] {
        close();
        sendEvent("refreshLottery");
    });
}

} // namespace qor
