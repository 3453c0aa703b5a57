#include "forms/shop/store/PaymentHandler.h"

#include "app/host/HostCallbacks.h"
#include "app/host/HostCalls.h"
#include "data/GameData.h"
#include "forms/common/Goods.h"
#include "forms/common/Navigation.h"
#include "forms/shop/store/Products.h"
#include "qorCore/component/base/Lookup.h"

#include <map>
#include <utility>
#include <vector>

namespace qor {

namespace {

using namespace PropKind;

constexpr int VIP_PLANE = 10;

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
    {Product::PLANE_PACK, {plane(3), plane(5), ship(1, 1), ship(2, 1), ship(3, 1), ship(5, 1), coins(100'000)}},
    {Product::ACE_PACK, {plane(7), plane(8), ship(1, 5), ship(7, 5), ship(8, 5), prop(MAX_FIRE, 5)}},
    {Product::BOX_PACK, DEBRIS_AND_BOXES},
    {Product::TREASURE_PACK, {coins(200'000), prop(LIFE, 50), jewels(400)}},
    {7, {coins(100'000)}},
    {8, {jewels(200)}},
    {9, {coins(40'000)}},
    {10, {jewels(80)}},
    {11, {coins(10'000)}},
    {12, {jewels(20)}},
    {13, {coins(5'000)}},
    {14, {jewels(10)}},
    {27, {coins(100'000), jewels(200)}},
    // The three Halloween gifts.
    {29, {coins(25'000), prop(LIFE, 10)}},
    {30, {coins(40'000), prop(FIRE, 10), prop(BOMB, 10), prop(MAX_FIRE, 10), prop(SHIELD, 10)}},
    {31, {coins(300'000), jewels(500)}},
    {Product::ATHENA_PACK, {plane(6)}},
    {Product::CHRISTMAS_COINS, {coins(500'000)}},
    {Product::SUPPLY_PACK, TEN_OF_FOUR_PROPS},
    {Product::LEGEND_PACK, DEBRIS_AND_BOXES},
    {Product::VALUE_PACK,
     {coins(50'000), jewels(50), prop(FIRE, 5), prop(MAX_FIRE, 5), prop(LIFE, 5), prop(BOMB, 5), prop(SHIELD, 5),
      Goods::normalBoxes(1), Goods::epicBoxes(1)}},
};

/// These report to the plane forms. Product 20 is no longer sold, but the store still finds it for its owners.
const std::map<int, int> PLANE_OF_PRODUCT{{15, 3}, {16, 4}, {17, 5}, {18, 6}, {19, 7}, {20, 8}, {24, 8}};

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

} // namespace

void handlePayment(int status, int product) {
    if (status != HostCallbacks::PAID)
        return;
    auto& data = GameData::getInstance();
    data.setGift099One();

    if (const auto* goods = cc::findIn(GOODS_OF_PRODUCT, product)) {
        grant(*goods);
        data.showPayGemCallBackFunc(product);
    } else if (const int* planeId = cc::findIn(PLANE_OF_PRODUCT, product)) {
        data.setPlaneUnclock(*planeId);
        data.refreshButtonCallBackFunc();
    } else if (product == Product::CHRISTMAS_PLANE) {
        data.setPlaneRemind(CHRISTMAS_PLANE_ID);
        unlockIfLocked(CHRISTMAS_PLANE_ID);
        data.showPayGemCallBackFunc(product);
    } else if (Product::removesAds(product)) {
        removeAds(product);
    }
}

} // namespace qor
