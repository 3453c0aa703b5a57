/*
 * Fills the three holders of an opened normal box and fixes the last to coins for the first box or
 * once debris suffices.
 */
#include "forms/shop/rewards/FormNormalBoxRewardUI.h"

#include "data/GameData.h"

namespace qor {

FormNormalBoxRewardUI::FormNormalBoxRewardUI(Parameters&& parameters) : CreateSimpleT(std::move(parameters)) {
    constexpr const char* LAST_HOLDER = "or4";
    auto& data = GameData::getInstance();
    // The flag is used up only where it decides the prize and the holder exists to show it.
    const bool firstBox = data.firstOpenBox && !hasEnoughDebris() && control(LAST_HOLDER);
    if (firstBox)
        data.setFirstOpenBox();

    addSlot("or2", BoxOdds::fiveKindsFrom(BoxPrize::FIRST_PROP));
    addSlot("or3", BoxOdds::fiveKindsFrom(BoxPrize::SHIP_OF_PLANE_3));
    addSlot(LAST_HOLDER, BoxOdds::debrisOrCoins(),
            firstBox || hasEnoughDebris() ? std::optional(BoxPrize::COINS) : std::nullopt);
}

} // namespace qor
