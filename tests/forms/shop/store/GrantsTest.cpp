/*
 * Checks what a payment, a gift code or an item number adds to the player's holdings, and how a
 * few helpers choose and word such goods. The fixture routes the two purchase callbacks into one
 * string, so a test can compare what was reported, how often and in which order. The payment test
 * restarts the game inside the measured action, so there only goods that were saved count. One
 * table gives the goods of products 0 to 38, and both the payment test and the test of the plane
 * products read it.
 */
#include "forms/common/Goods.h"
#include "forms/common/Texts.h"
#include "forms/common/WeightedPick.h"
#include "forms/shop/store/FormCDkeyUI.h"
#include "forms/shop/store/PaymentHandler.h"
#include "tessel/base/Clock.h"
#include "tests/forms/shop/Holdings.h"
#include "tests/support/game/PlayerStateTest.h"

namespace {

class Grants : public support::PlayerStateTest {
protected:
    Grants() {
        // The product's number goes into this report but not into the next one, so a plane's
        // purchase shows only as "plane;".
        data.payGemCallBack = [this](int product) { reports += "result " + std::to_string(product) + ";"; };
        data.refreshButtonCallBack = [this] { reports += "plane;"; };
    }

    std::string reports;
};

const Holdings TEN_PROPS{{"fire", 10}, {"max", 10}, {"bomb", 10}, {"shield", 10}};
const Holdings BOXES{{"debris", 5}, {"boxes", 20}, {"epics", 10}};

// Products that grant nothing, such as 21, still need an empty entry: `at` throws on a missing
// key, and the suite below runs from 0 to 38 without gaps.
const std::map<int, Holdings> PRODUCTS{
    {0, {}},
    {1, {{"coins", 20000}, {"life", 5}}},
    {2, TEN_PROPS},
    {3, {{"plane3", 1}, {"plane5", 1}, {"ship1", 1}, {"ship2", 1}, {"ship3", 1}, {"ship5", 1}, {"coins", 100000}}},
    {4, {{"plane7", 1}, {"plane8", 1}, {"ship1", 5}, {"ship7", 5}, {"ship8", 5}, {"max", 5}}},
    {5, BOXES},
    {6, {{"coins", 200000}, {"life", 50}, {"jewels", 400}}},
    {7, {{"coins", 100000}}},
    {8, {{"jewels", 200}}},
    {9, {{"coins", 40000}}},
    {10, {{"jewels", 80}}},
    {11, {{"coins", 10000}}},
    {12, {{"jewels", 20}}},
    {13, {{"coins", 5000}}},
    {14, {{"jewels", 10}}},
    {15, {{"plane3", 1}}},
    {16, {{"plane4", 1}}},
    {17, {{"plane5", 1}}},
    {18, {{"plane6", 1}}},
    {19, {{"plane7", 1}}},
    {20, {{"plane8", 1}}},
    {21, {}},
    {22, {}},
    {23, {{"noAds", 1}, {"plane10", 1}}},
    {24, {{"plane8", 1}}},
    {25, {}},
    {26, {{"noAds", 1}, {"plane10", 1}}},
    {27, {{"coins", 100000}, {"jewels", 200}}},
    {28, {{"noAds", 1}, {"vip", 1}, {"plane10", 1}}},
    {29, {{"coins", 25000}, {"life", 10}}},
    {30, {{"coins", 40000}, {"fire", 10}, {"max", 10}, {"bomb", 10}, {"shield", 10}}},
    {31, {{"coins", 300000}, {"jewels", 500}}},
    {32, {{"plane6", 1}}},
    {33, {{"coins", 500000}}},
    {34, {{"reminded12", 1}, {"plane12", 1}}},
    {35, TEN_PROPS},
    {36, BOXES},
    {37,
     {{"coins", 50000},
      {"jewels", 50},
      {"fire", 5},
      {"max", 5},
      {"life", 5},
      {"bomb", 5},
      {"shield", 5},
      {"boxes", 1},
      {"epics", 1}}},
    {38, {}},
};

class Payment : public Grants, public testing::WithParamInterface<int> {};

TEST_P(Payment, SavesExactlyTheGoodsAndReportsOnce) {
    const int product = GetParam();
    const auto payAndRestart = [&](int status) {
        return gainsOf([&] {
            qor::handlePayment(status, product);
            restart();
        });
    };
    // Status 1 must leave the holdings alone and report nothing, yet it sets gift099, which the
    // paid run below has to clear.
    EXPECT_EQ(payAndRestart(1), Holdings{});
    EXPECT_TRUE(data.gift099);
    EXPECT_EQ(reports, "");

    const Holdings& goods = PRODUCTS.at(product);
    EXPECT_EQ(payAndRestart(0), goods);
    EXPECT_FALSE(data.gift099);
    // Products 15 to 20 and 24 answer through the plane callback. Product 32 also gives a plane,
    // but it reports as "result 32;".
    const bool isPlane = (product >= 15 && product <= 20) || product == 24;
    const std::string report = isPlane ? "plane;" : "result " + std::to_string(product) + ";";
    // The string is not cleared after the first run, so a match proves a single report over both
    // runs. A product without goods, such as 25, reports nothing.
    EXPECT_EQ(reports, goods.empty() ? "" : report);
}

// The end of Range is exclusive, so the last product is 38.
INSTANTIATE_TEST_SUITE_P(EachProduct, Payment, testing::Range(0, 39));

TEST_F(Grants, RepeatedReportsGrantAgainExceptTheVip) {
    const int& adsRemovals = countRefreshes("removeAD");
    for (int round = 0; round < 2; ++round) {
        qor::handlePayment(0, 13);
        qor::handlePayment(0, 28);
        takeEvents();
    }
    // Product 13 pays 5000 coins in both rounds, while the second 28 adds neither a report nor
    // another removeAD refresh.
    EXPECT_EQ(economy.coins, 10000);
    EXPECT_EQ(reports, "result 13;result 28;result 13;");
    EXPECT_EQ(adsRemovals, 1);
}

TEST_F(Grants, OnlyTheFirstAdRemovalAsksTheStoreForTheVip) {
    struct Store : Host {
        void query(int product) override { asked.push_back(product); }
        std::vector<int> asked;
    };
    const auto shop = std::make_shared<Store>();
    Host::install(shop);
    data.needQueryVip = true;
    // Product 26 removes the ads as 23 does, but it sends no query even with the flag set.
    qor::handlePayment(0, 26);
    EXPECT_TRUE(shop->asked.empty());
    qor::handlePayment(0, 23);
    qor::handlePayment(0, 23);
    EXPECT_EQ(shop->asked, std::vector{28});
}

// A wingman uses up one of the count and the rest become parts, so id 17 with 5 gives wingman8 and
// 4 parts; id 12 gives the wingman alone, although its count is 2. Planes ignore the count, as id
// 18 shows with 0. Ids -1 and 40 give nothing.
TEST_F(Grants, GiftCodeRewards) {
    const struct {
        int id;
        int count;
        Holdings gains;
    } rewards[]{
        {-1, 5, {}},
        {0, 5, {{"coins", 5}}},
        {1, 5, {{"jewels", 5}}},
        {2, 5, {{"fire", 5}}},
        {3, 5, {{"max", 5}}},
        {4, 5, {{"bomb", 5}}},
        {5, 5, {{"shield", 5}}},
        {6, 5, {{"life", 5}}},
        {7, 5, {{"boxes", 5}}},
        {8, 5, {{"epics", 5}}},
        {9, 2, {{"parts0", 2}}},
        {12, 2, {{"wingman3", 1}}},
        {13, 3, {{"wingman4", 1}, {"parts4", 2}}},
        {17, 5, {{"wingman8", 1}, {"parts8", 4}}},
        {18, 0, {{"plane3", 1}}},
        {25, 5, {{"plane10", 1}}},
        {26, 5, {{"ship1", 5}}},
        {34, 5, {{"ship9", 5}}},
        {35, 5, {{"level", 60}}},
        {36, 5, {{"level", -70}}},
        {37, 5, {{"level", -150}}},
        {38, 5, {{"hangarCoins", 5}}},
        {39, 5, {{"debris", 5}}},
        {40, 5, {}},
    };
    for (const auto& reward : rewards) {
        // Ids 36 and 37 set the top level instead of adding to it, so their gains hold only from a
        // start at 200: 36 sets 130, which is a gain of -70, and 37 sets 50.
        data.setTopLevel(200);
        EXPECT_EQ(gainsOf([&] { qor::FormCDkeyUI::getReward(reward.id, reward.count); }), reward.gains) << reward.id;
    }
}

TEST_F(Grants, ItemKinds) {
    // These numbers differ from the gift code ids: here 16 is the shield and 17 the bomb, while
    // gift code 4 is the bomb and 5 the shield.
    const std::map<int, const char*> items{{0, "coins"}, {1, "jewels"},  {2, "ship1"}, {13, "ship12"}, {14, "fire"},
                                           {15, "max"},  {16, "shield"}, {17, "bomb"}, {18, "life"}};
    for (const auto& item : items)
        EXPECT_EQ(gainsOf([&] { grant(qor::Goods::ofItem(item.first, 3)); }), (Holdings{{item.second, 3}}));
    for (const int noItem : {-1, 19})
        EXPECT_EQ(gainsOf([&] { grant(qor::Goods::ofItem(noItem, 3)); }), Holdings{});
}

TEST(PlaneProducts, UnlockThePlaneTheyAreSoldFor) {
    for (int plane = -1; plane <= PLANE_COUNT; ++plane) {
        const auto product = qor::productOfPlane(plane);
        ASSERT_EQ(product.has_value(), plane >= 3 && plane <= 8) << plane;
        if (product) {
            // Products 20 and 24 both grant plane8 alone, so either would pass; what counts is
            // that the product brings this plane and nothing else.
            EXPECT_EQ(PRODUCTS.at(*product), (Holdings{{"plane" + std::to_string(plane), 1}}));
        }
    }
}

TEST(WeightedPick, TakesTheFirstRowWhoseRunningSumReachesTheRoll) {
    // The running sums are 0, 70, 70, 100, 100. Roll 71 passes over row 2, whose sum is still 70,
    // and stops at row 3. Only roll 0 lands on a row of weight 0, and 101 is past the total, so
    // there is no row.
    constexpr int weights[]{0, 70, 0, 30, 0};
    for (const auto& [roll, row] : {std::pair{0, 0}, {1, 1}, {70, 1}, {71, 3}, {100, 3}, {101, -1}})
        EXPECT_EQ(qor::pickByWeight(weights, roll).value_or(-1), row) << roll;
}

TEST(FormTexts, NamesAreCutAtAWholeCharacter) {
    // The limit is 16 bytes, and each of these Chinese characters takes 3 in UTF-8. Five make 15
    // and a sixth would not fit, while "A" and five make exactly 16.
    for (const auto& [name, cut] : {std::pair{"", ""},
                                    {"sixteen bytes ok", "sixteen bytes ok"},
                                    {"seventeen bytes no", "seventeen bytes "},
                                    {"王牌飞行员甲乙", "王牌飞行员"},
                                    {"A王牌飞行员甲", "A王牌飞行员"}})
        EXPECT_EQ(qor::cutName(name), cut);
}

TEST(FormTexts, AWindowShowsItsLastSecondAndThenNothing) {
    tessel::Clock::setLocal(2026, 3, 2);
    const qor::TimeStamp now = tessel::Clock::seconds();
    // The window is 14400 seconds, or four hours, and "over" stands for an empty result. The last
    // pair puts the start at 0, which also counts as over.
    for (const auto& [elapsed, text] :
         {std::pair<qor::TimeStamp, const char*>{0, "04:00:00"}, {14399, "00:00:01"}, {14400, "over"}, {now, "over"}})
        EXPECT_EQ(qor::timeLeftText(now - elapsed, 14400).value_or("over"), text);
}

TEST(FormTexts, ArrivalsAreListedTwoToALineAndTenAtMost) {
    // Twelve entries, but the empty one is skipped, which leaves eleven: ten are listed and the
    // dots stand for "k".
    const std::vector<std::string> eleven{"a", "b", "", "c", "d", "e", "f", "g", "h", "i", "j", "k"};
    const struct {
        std::vector<std::string> lines;
        const char* list;
    } lists[]{
        {{}, ""},
        {{"", ""}, ""},
        {{"Coins x5"}, "Coins x5"},
        {{"a", "", "b", "c"}, "a, b\nc"},
        {eleven, "a, b\nc, d\ne, f\ng, h\ni, j..."},
    };
    for (const auto& [lines, list] : lists)
        EXPECT_EQ(qor::listArrivals(lines), list);
}

TEST(FormTexts, NumbersAndNamesTakeTheirPlaceOnce) {
    // Only the first placeholder is filled, and a text without one comes back unchanged.
    EXPECT_EQ(qor::withNumber("Clear %d levels, %d", 7), "Clear 7 levels, %d");
    EXPECT_EQ(qor::withNumber("No place", 7), "No place");
    EXPECT_EQ(qor::withName("%s cards", "Volt"), "Volt cards");
    EXPECT_EQ(qor::withName("新僚机：%s", "Volt"), "新僚机：Volt");
}

} // namespace
