/*
 * Looks up a paid product and delivers it by the kind named in its row. Each kind grants or
 * unlocks first and calls back into the game data afterwards, so the form that hears of it finds
 * the goods already there. Any status but paid changes nothing.
 */
#include "forms/shop/store/PaymentHandler.h"

#include "app/host/HostCallbacks.h"
#include "app/host/HostCalls.h"
#include "data/GameData.h"
#include "data/GameRules.h"
#include "data/Products.h"
#include "forms/common/Goods.h"
#include "forms/common/Navigation.h"

#include <utility>

namespace qor {

namespace {

void removeAds(int product) {
    auto& data = GameData::getInstance();
    // A repeated report of this purchase ends here, without a second notice or refresh.
    if (product == Product::FOREVER_VIP && data.foreverVip)
        return;
    data.setIsPayToClostAD(true);
    if (product == Product::FOREVER_VIP)
        data.setForeverVip(true);
    if (product == Product::OLD_REMOVE_ADS)
        data.setPlaneUnclock(VIP_PLANE);
    else
        unlockIfLocked(VIP_PLANE);
    data.showPayGemCallBackFunc(product);
    fireRefresh("removeAD");
    // The flag is cleared as it is read, so one request leads to one query.
    if (product == Product::REMOVE_ADS && std::exchange(data.needQueryVip, false))
        jniQuery(Product::FOREVER_VIP);
}

} // namespace

void handlePayment(int status, int product) {
    if (status != HostCallbacks::PAID)
        return;
    auto& data = GameData::getInstance();
    // This runs for every paid report, also when the product has no row.
    data.setGift099One();

    const Product::Row* row = Product::find(product);
    // An unknown product is treated like one that delivers nothing.
    switch (row ? row->delivery : Product::Delivery::Nothing) {
    case Product::Delivery::Nothing: return;
    case Product::Delivery::Goods: grant(row->goods); return data.showPayGemCallBackFunc(product);
    case Product::Delivery::Plane:
        // These report to the plane forms.
        grant(row->goods);
        return data.refreshButtonCallBackFunc();
    case Product::Delivery::PlaneReminder:
        // The row must list at least one item, as the first one's id names the plane.
        data.setPlaneRemind(row->goods.front().id);
        unlockIfLocked(row->goods.front().id);
        return data.showPayGemCallBackFunc(product);
    case Product::Delivery::RemoveAds: return removeAds(product);
    }
}

} // namespace qor
