#include "forms/shop/store/PaymentHandler.h"

#include "app/ads/ADs.h"
#include "app/host/HostCallbacks.h"
#include "app/host/HostCalls.h"
#include "data/GameData.h"
#include "data/GameRules.h"
#include "data/Products.h"
#include "forms/common/Goods.h"
#include "forms/common/Navigation.h"
#include "qorCore/component/base/Lookup.h"
#include "qorCore/component/ui/UIManager.h"

#include <map>
#include <utility>
#include <vector>

namespace qor {

namespace {

using namespace PropKind;

constexpr const char* PURCHASE_NOTICE = "buyR";

constexpr auto coins = Goods::coins;
constexpr auto jewels = Goods::jewels;
constexpr auto prop = Goods::prop;
constexpr auto ship = Goods::ship;
constexpr auto plane = Goods::plane;

const std::vector<Goods> TEN_OF_FOUR_PROPS{prop(FIRE, 10), prop(MAX_FIRE, 10), prop(BOMB, 10), prop(SHIELD, 10)};
const std::vector<Goods> DEBRIS_AND_BOXES{Goods::debris(5), Goods::normalBoxes(20), Goods::epicBoxes(10)};

/// The products that only give goods.
const std::map<int, std::vector<Goods>> GOODS_OF_PRODUCT{
    {Product::TRAVELING_PACK, {coins(20'000), prop(LIFE, 5)}},
    {Product::PROP_PACK, TEN_OF_FOUR_PROPS},
    {Product::PLANE_PACK,
     {plane(Product::PLANE_PACK_PLANES[0]), plane(Product::PLANE_PACK_PLANES[1]), ship(1, 1), ship(2, 1), ship(3, 1),
      ship(5, 1), coins(100'000)}},
    {Product::ACE_PACK,
     {plane(Product::ACE_PACK_PLANES[0]), plane(Product::ACE_PACK_PLANES[1]), ship(1, 5), ship(7, 5), ship(8, 5),
      prop(MAX_FIRE, 5)}},
    {Product::BOX_PACK, DEBRIS_AND_BOXES},
    {Product::TREASURE_PACK, {coins(200'000), prop(LIFE, 50), jewels(400)}},
    {Product::COINS_100K, {coins(100'000)}},
    {Product::JEWELS_200, {jewels(200)}},
    {Product::COINS_40K, {coins(40'000)}},
    {Product::JEWELS_80, {jewels(80)}},
    {Product::COINS_10K, {coins(10'000)}},
    {Product::JEWELS_20, {jewels(20)}},
    {Product::COINS_5K, {coins(5'000)}},
    {Product::JEWELS_10, {jewels(10)}},
    {Product::COINS_AND_JEWELS, {coins(100'000), jewels(200)}},
    {Product::HALLOWEEN_SMALL, {coins(25'000), prop(LIFE, 10)}},
    {Product::HALLOWEEN_MEDIUM, {coins(40'000), prop(FIRE, 10), prop(BOMB, 10), prop(MAX_FIRE, 10), prop(SHIELD, 10)}},
    {Product::HALLOWEEN_LARGE, {coins(300'000), jewels(500)}},
    {Product::ATHENA_PACK, {plane(ATHENA_PLANE)}},
    {Product::CHRISTMAS_COINS, {coins(500'000)}},
    {Product::SUPPLY_PACK, TEN_OF_FOUR_PROPS},
    {Product::LEGEND_PACK, DEBRIS_AND_BOXES},
    {Product::VALUE_PACK,
     {coins(50'000), jewels(50), prop(FIRE, 5), prop(MAX_FIRE, 5), prop(LIFE, 5), prop(BOMB, 5), prop(SHIELD, 5),
      Goods::normalBoxes(1), Goods::epicBoxes(1)}},
};

void unlockIfLocked(int planeId) {
    if (auto& data = GameData::getInstance(); !data.planeUnlocked.test(planeId))
        data.setPlaneUnclock(planeId);
}

void removeAds(int product) {
    auto& data = GameData::getInstance();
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
    if (product == Product::REMOVE_ADS && std::exchange(data.needQueryVip, false))
        jniQuery(Product::FOREVER_VIP);
}

/// Reports goods to the form that sold them. When the player closed it before the store answered, the screens still
/// learn of the goods, and the player of the purchase.
void reportGoods(int product, bool bought) {
    auto& data = GameData::getInstance();
    if (data.payGemCallBack) {
        data.showPayGemCallBackFunc(product);
    } else if (bought) {
        fireRefresh();
        if (!cc::UIManager::getInstance().isPopUpFormExit(PURCHASE_NOTICE))
            openPopUp(PURCHASE_NOTICE);
    }
}

} // namespace

void handlePayment(int status, int product) {
    const bool bought = ADs::getInstance().takePurchaseAnswer(product);
    if (status != HostCallbacks::PAID)
        return;
    auto& data = GameData::getInstance();
    data.setGift099One();

    if (const auto* goods = cc::findIn(GOODS_OF_PRODUCT, product)) {
        grant(*goods);
        reportGoods(product, bought);
    } else if (const auto planeId = Product::planeOfProduct(product)) {
        // These report to the plane forms.
        data.setPlaneUnclock(*planeId);
        data.refreshButtonCallBackFunc();
    } else if (product == Product::CHRISTMAS_PLANE) {
        data.setPlaneRemind(FESTIVAL_PLANE);
        unlockIfLocked(FESTIVAL_PLANE);
        data.showPayGemCallBackFunc(product);
    } else if (Product::removesAds(product)) {
        removeAds(product);
    }
}

} // namespace qor
