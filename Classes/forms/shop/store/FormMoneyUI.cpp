/*
 * Reads the pending coins once on opening, so the sum shown is the sum granted, even if the
 * pending value changes before the tap.
 */
#include "forms/shop/store/FormMoneyUI.h"

#include "data/ECOManager.h"
#include "forms/common/Goods.h"
#include "qorCore/component/tools/Tools.h"

namespace qor {

FormMoneyUI::FormMoneyUI(Parameters&& parameters) : Form(std::move(parameters)) {
    ignoreBackKey(REWARD_TO_TAKE);
    const int coins = ECOManager::getInstance().pendingCoin;
    setText("tb2", coins);
    onClick("bt1", [coins] {
        cc::Tools::pushFunctionToTesselThread([coins] { grant(Goods::coins(coins)); });
        fireRefresh();
    });
}

} // namespace qor
