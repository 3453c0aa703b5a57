#include "forms/common/Goods.h"

#include "data/ECOManager.h"
#include "data/GameData.h"
#include "data/Products.h"
#include "data/WingmanManager.h"
#include "forms/common/Controls.h"
#include "forms/common/Navigation.h"
#include "qorCore/component/base/Lookup.h"

namespace qor {

namespace {

Goods goodsOf(Currency currency, int count) {
    if (currency == Currency::Debris)
        return Goods::debris(count);
    return currency == Currency::Coins ? Goods::coins(count) : Goods::jewels(count);
}

/// What the shortage notice shows of each currency.
struct ShortageLook {
    Currency currency;
    const char* title;
    const char* picture;
};

constexpr ShortageLook SHORTAGE_LOOKS[]{
    {Currency::Coins, "tb1", "or1"}, {Currency::Jewels, "tb2", "or2"}, {Currency::Debris, "tb3", "or3"}};

} // namespace

void grant(const Goods& goods) {
    auto& data = GameData::getInstance();
    switch (goods.kind) {
    case Goods::Kind::Nothing: return;
    case Goods::Kind::Coins: return ECOManager::getInstance().plusCoin(goods.count);
    case Goods::Kind::Jewels: return ECOManager::getInstance().plusJewel(goods.count);
    case Goods::Kind::Prop: return data.setPropCount(goods.id, goods.count);
    case Goods::Kind::Ship: return data.addPlaneShipCount(goods.id, goods.count);
    case Goods::Kind::Plane: return data.setPlaneUnclock(goods.id);
    case Goods::Kind::NormalBox: return data.setNormalBoxCount(goods.count);
    case Goods::Kind::EpicBox: return data.setEpicBoxCount(goods.count);
    case Goods::Kind::Debris: return data.setTitanDebrisCount(goods.count);
    case Goods::Kind::Bells:
        data.setTotalBellCount(goods.count);
        data.setCurBellCount(goods.count);
        return data.save(GameDataSaveType::Bells);
    case Goods::Kind::Wingman:
        if (auto& wingmen = WingmanManager::getInstance(); !wingmen.wingmanUnlocked.test(goods.id))
            return wingmen.setWingmanUnclock(goods.id);
        [[fallthrough]];
    case Goods::Kind::WingmanParts: return WingmanManager::getInstance().setWingmanLevelCount(goods.id, goods.count);
    }
}

void grant(std::span<const Goods> goods) {
    for (const Goods& each : goods)
        grant(each);
}

void unlockIfLocked(int plane) {
    if (auto& data = GameData::getInstance(); !data.planeUnlocked.test(plane))
        data.setPlaneUnclock(plane);
}

void grantAndShowItem(int itemKind, int count) {
    grant(Goods::ofItem(itemKind, count));
    showGrantedItem(itemKind, count);
}

bool spendOrShowShortage(Currency currency, int price) {
    if (!ECOManager::getInstance().canAfford(currency, price)) {
        showShortage(currency);
        return false;
    }
    grant(goodsOf(currency, -price));
    return true;
}

void showShortage(Currency currency) {
    const Controls notice(openPopUp("morestar"));
    for (const auto& [each, title, picture] : SHORTAGE_LOOKS) {
        notice.show(title, each == currency);
        notice.show(picture, each == currency);
    }
}

std::optional<int> productOfPlane(int plane) {
    const auto offer = Product::offerOfPlane(plane);
    return offer ? std::optional(offer->product) : std::nullopt;
}

} // namespace qor
