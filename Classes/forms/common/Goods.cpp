/*
 * Grants goods, puts them into words and charges for them. grant and describe switch over the same
 * kinds and must agree, above all on a wingman, whose outcome depends on whether it is already
 * unlocked. A price is taken by granting a negative amount of its currency, after a check that the
 * player can pay. Descriptions of several goods go through listArrivals, which sets the line
 * breaks and cuts a long list short.
 */
#include "forms/common/Goods.h"

#include "data/ECOManager.h"
#include "data/GameData.h"
#include "data/Products.h"
#include "data/WingmanManager.h"
#include "data/tables/RDAirIDData.h"
#include "data/tables/RDWingmanIDData.h"
#include "data/tables/RunDataManager.h"
#include "forms/common/Controls.h"
#include "forms/common/Navigation.h"
#include "forms/common/Texts.h"
#include "qorCore/component/base/Lookup.h"
#include "qorCore/component/ui/UILabelBase.h"

#include <vector>

namespace qor {

namespace {

// Whatever is neither debris nor coins becomes jewels, so a further currency would need its own
// case here.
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

/// What fits in the room that the notices keep for the list.
constexpr int ARRIVALS_PER_LINE = 2;
constexpr int MOST_ARRIVALS_LISTED = 10;

/// The names of the prop kinds, by `PropKind`.
/// Between two arrivals on a line, as each language writes a list.
constexpr const char* ARRIVALS_APART = ", ";
constexpr const char* PROP_NAMES[]{"Fire", "Max fire", "Life", "Bomb", "Shield"};

/// The text of a key of the current language around a name, itself translated.
std::string named(const char* key, const std::string& name) {
    return withName(cc::UILabelBase::translate(key), cc::UILabelBase::translate(name));
}

std::string counted(const std::string& name, int count) {
    return name + " x" + std::to_string(count);
}

const std::string& planeName(int plane) {
    return RunDataManager::table<RDAirIDData>().getPlaneName(plane);
}

const std::string& wingmanName(int wingman) {
    return RunDataManager::table<RDWingmanIDData>().getWingmanName(wingman);
}

} // namespace

std::string describeAmount(const char* key, int count) {
    return counted(cc::UILabelBase::translate(key), count);
}

std::string describe(const Goods& goods) {
    switch (goods.kind) {
    case Goods::Kind::Nothing: return "";
    case Goods::Kind::Coins: return describeAmount("Coins", goods.count);
    case Goods::Kind::Jewels: return describeAmount("Jewels", goods.count);
    case Goods::Kind::Prop: {
        // An id without a name gives an empty text, which listArrivals leaves out; id 3 finds
        // "Bomb".
        const char* const* name = cc::findAt(PROP_NAMES, goods.id);
        return name ? describeAmount(*name, goods.count) : "";
    }
    case Goods::Kind::Ship: return counted(named("%s flights", planeName(goods.id)), goods.count);
    case Goods::Kind::Plane: return named("New plane: %s", planeName(goods.id));
    case Goods::Kind::NormalBox: return describeAmount("Normal box", goods.count);
    case Goods::Kind::EpicBox: return describeAmount("Epic box", goods.count);
    case Goods::Kind::Debris: return describeAmount("Titan debris", goods.count);
    case Goods::Kind::Bells: return describeAmount("Bells", goods.count);
    case Goods::Kind::Wingman:
        // This must be the same test as in grant: a locked wingman reads as new and its count is
        // not mentioned, an unlocked one falls through to cards. Once granted, a new wingman would
        // fail the test and read as cards.
        if (!WingmanManager::getInstance().wingmanUnlocked.test(goods.id))
            return named("New wingman: %s", wingmanName(goods.id));
        [[fallthrough]];
    case Goods::Kind::WingmanParts: return counted(named("%s cards", wingmanName(goods.id)), goods.count);
    }
    return "";
}

std::string describe(std::span<const Goods> goods) {
    std::vector<std::string> lines;
    for (const Goods& each : goods)
        lines.push_back(describe(each));
    return listArrivals(lines);
}

std::string listArrivals(std::span<const std::string> lines) {
    std::string list;
    // Counts only the texts written, so that empty ones do not upset the pairing: A, an empty
    // text, B and C give A and B on one line (1 % 2 is 1) and C on the next (2 % 2 is 0).
    int listed = 0;
    for (const std::string& line : lines) {
        if (line.empty())
            continue;
        // Comes after the empty check, so only a further text with something in it adds the mark:
        // ten texts and an empty one end without it, eleven end in "...".
        if (listed == MOST_ARRIVALS_LISTED)
            return list + "...";
        // Two to a line, so that no name is broken across lines.
        if (listed > 0)
            list += listed % ARRIVALS_PER_LINE == 0 ? "\n" : cc::UILabelBase::translate(ARRIVALS_APART);
        list += line;
        ++listed;
    }
    return list;
}

void grant(const Goods& goods) {
    auto& data = GameData::getInstance();
    switch (goods.kind) {
    case Goods::Kind::Nothing: return;
    case Goods::Kind::Coins: return ECOManager::getInstance().plusCoin(goods.count);
    case Goods::Kind::Jewels: return ECOManager::getInstance().plusJewel(goods.count);
    // This setter takes a change, despite its name: setPropLoaded passes it -1 to take one prop.
    case Goods::Kind::Prop: return data.setPropCount(goods.id, goods.count);
    case Goods::Kind::Ship: return data.addPlaneShipCount(goods.id, goods.count);
    case Goods::Kind::Plane: return data.setPlaneUnclock(goods.id);
    case Goods::Kind::NormalBox: return data.setNormalBoxCount(goods.count);
    case Goods::Kind::EpicBox: return data.setEpicBoxCount(goods.count);
    case Goods::Kind::Debris: return data.setTitanDebrisCount(goods.count);
    case Goods::Kind::Bells:
        // Both bell counts are set before the one save, so that it covers both.
        data.setTotalBellCount(goods.count);
        data.setCurBellCount(goods.count);
        return data.save(GameDataSaveType::Bells);
    case Goods::Kind::Wingman:
        // A locked wingman is unlocked and the count goes unused; one already unlocked gets the
        // count as cards.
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
    // A price of 500 coins becomes goods of -500 coins, so plusCoin is given -500. The check above
    // must come first, since grant itself does not ask whether the player can pay.
    grant(goodsOf(currency, -price));
    return true;
}

void showShortage(Currency currency) {
    // If no pop-up comes back, Controls has a null root and skips all that follows.
    const Controls notice(openPopUp("morestar"));
    for (const auto& [each, title, picture] : SHORTAGE_LOOKS) {
        notice.show(title, each == currency);
        notice.show(picture, each == currency);
    }
}

std::optional<int> productOfPlane(int plane) {
    // A plane without an offer gives nothing, so a caller must test the result before selling.
    const auto offer = Product::offerOfPlane(plane);
    return offer ? std::optional(offer->product) : std::nullopt;
}

} // namespace qor
