/*
 * Fills the five holders of an opened epic box, each with its own odds, and fixes the last one to
 * jewels once the player has enough debris.
 */
#include "forms/shop/rewards/FormEpicBoxRewardUI.h"

namespace qor {

FormEpicBoxRewardUI::FormEpicBoxRewardUI(Parameters&& parameters) : CreateSimpleT(std::move(parameters)) {
    addSlot("or2", BoxOdds::fiveKindsFrom(BoxPrize::FIRST_PROP));
    addSlot("or3", BoxOdds::fiveKindsFrom(BoxPrize::SHIP_OF_PLANE_3));
    addSlot("or4", BoxOdds::fiveKindsFrom(BoxPrize::SHIP_OF_PLANE_4));
    addSlot("or6", BoxOdds::debrisOrCoins());
    addSlot("or7", BoxOdds::debrisOrJewels(), hasEnoughDebris() ? std::optional(BoxPrize::JEWELS) : std::nullopt);
}

} // namespace qor
