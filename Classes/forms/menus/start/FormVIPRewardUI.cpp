/*
 * Grants the jewels during construction, so whoever opens the form must decide whether they are
 * due.
 */
#include "forms/menus/start/FormVIPRewardUI.h"

#include "data/ECOManager.h"

namespace qor {

namespace {

constexpr int DAILY_JEWELS = 20;

} // namespace

FormVIPRewardUI::FormVIPRewardUI(Parameters&& parameters) : Form(std::move(parameters)) {
    closeOnBackKey();
    ECOManager::getInstance().plusJewel(DAILY_JEWELS);
}

} // namespace qor
