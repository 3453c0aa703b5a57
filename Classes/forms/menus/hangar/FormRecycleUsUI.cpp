/*
 * Looks up the plane to recycle once, on opening, and shows either the question with its price or
 * the empty-bin notice; confirming merely fires RECYCLE, and the hangar does the selling.
 */
#include "forms/menus/hangar/FormRecycleUsUI.h"

#include "data/WingmanManager.h"
#include "forms/menus/hangar/HangarRules.h"

namespace qor {

namespace {

constexpr const char* CONFIRM_BUTTON = "or2";
constexpr const char* PLANE_HOLDER = "or3";
constexpr const char* QUESTION = "or4";
constexpr const char* PRICE_LABEL = "tb2";
constexpr const char* CHOICE = "or6";
constexpr const char* NOTHING_TO_SELL = "tb3";
constexpr const char* EMPTY_BIN = "or5";
constexpr const char* OK_BUTTON = "or7";

} // namespace

FormRecycleUsUI::FormRecycleUsUI(Parameters&& parameters) : Form(std::move(parameters)) {
    closeOnBackKey();
    onClick(CONFIRM_BUTTON, [] { fireRefresh(HangarRefresh::RECYCLE); });
    showPlaneToSell();
}

void FormRecycleUsUI::showPlaneToSell() {
    const std::optional<ParkedPlane> plane = planeToRecycle();
    showAll({QUESTION, CHOICE}, plane.has_value());
    // The exact opposite of the group above, so the question and the notice can't both be asked
    // for.
    showAll({NOTHING_TO_SELL, EMPTY_BIN, OK_BUTTON}, !plane);
    if (!plane)
        return;
    addSprite(PLANE_HOLDER, parkedPlaneFrame(plane->level));
    // Priced for the same level as the sprite above.
    setVerbatim(PRICE_LABEL, "+" + wingmanCoinText(WingmanManager::getInstance().getSellPrice(plane->level)));
}

} // namespace qor
