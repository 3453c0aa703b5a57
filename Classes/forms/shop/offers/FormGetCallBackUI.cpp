/*
 * Shows the kind and count that GameData holds in grantedItem, so that field must be filled before
 * the form opens. It grants nothing itself.
 */
#include "forms/shop/offers/FormGetCallBackUI.h"

#include "data/GameData.h"
#include "qorCore/component/ui/UIManager.h"

namespace qor {

namespace {

constexpr const char* PICTURE_HOLDER = "or5";

} // namespace

FormGetCallBackUI::FormGetCallBackUI(Parameters&& parameters) : Form(std::move(parameters)) {
    const auto [kind, count] = GameData::getInstance().grantedItem;
    if (kind != DEBRIS_ITEM) {
        // The kind doubles as the picture's index; debris has no such picture and borrows a layout
        // element instead.
        addPicture(PICTURE_HOLDER, "luky_iocn", kind);
    } else if (auto* debris = addTo(PICTURE_HOLDER, buildElement("wsj", "or19"))) {
        Controls(debris).hide("tb8");
        debris->placeAt({0, 0});
    }
    setText("tb2", count);
    const Work dismiss = [] { cc::UIManager::getInstance().removePopUpForm(); };
    onClick("bt1", dismiss);
    onBackKey(dismiss);
}

} // namespace qor
