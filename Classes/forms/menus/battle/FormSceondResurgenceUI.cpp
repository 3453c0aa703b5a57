/*
 * Wires the two buttons to Revival: one declines and goes on to the defeat form, the other buys
 * the revival for one jewel, while the back key is ignored.
 */
#include "forms/menus/battle/FormSceondResurgenceUI.h"

namespace qor {

namespace {

constexpr const char* DECLINE_BUTTON = "bt1";
constexpr const char* JEWEL_BUTTON = "or2";
constexpr int JEWEL_PRICE = 1;

} // namespace

FormSceondResurgenceUI::FormSceondResurgenceUI(Parameters&& parameters) : Form(std::move(parameters)) {
    ignoreBackKey(REVIVE_OFFER);
    initUIStatus();
}

void FormSceondResurgenceUI::initUIStatus() {
    onClick(DECLINE_BUTTON, [this] { revival.decline(); });
    onClickPosted(JEWEL_BUTTON, [this] { revival.buy(Currency::Jewels, JEWEL_PRICE); });
}

} // namespace qor
