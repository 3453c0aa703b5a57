/*
 * Leaves the item and a clone of its picture in GameData before the shop form opens; without a
 * picture the icon becomes null, so no earlier one stays.
 */
#include "forms/menus/battle/PropShopEntry.h"

#include "data/GameData.h"
#include "forms/common/Navigation.h"
#include "qorCore/component/animation/AniPlayer.h"
#include "qorCore/component/ui/UIAniBox.h"

namespace qor {

void openPropShop(int item, const cc::UIAniBox* picture) {
    auto& data = GameData::getInstance();
    const cc::AniPlayer* player = picture ? picture->getAniPlayer() : nullptr;
    data.buyItemIndex = item;
    data.buyItemIcon = player ? player->clone(false) : nullptr;
    openPopUp("buyitem");
}

} // namespace qor
