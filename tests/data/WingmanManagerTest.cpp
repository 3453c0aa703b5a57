/*
 * Checks the rules of the wingman hangar against a generated car.csv: column lookup, prices,
 * gifts, parking, best level, timers and upgrades. The fixture writes the file and loads it before
 * each test, and cases that need other contents or stored values change them and call load again.
 * Since each generated number names its column and level, a wrong lookup shows where it came from.
 */
#include "tests/support/game/PlayerStateTest.h"

#include "tessel/base/Clock.h"

#include <gmock/gmock.h>

#include <set>

namespace {

class Hangar : public support::PlayerStateTest {
protected:
    /// From column 2 on, level n's column c holds 100 c + n. There is one row too many.
    Hangar() {
        std::string file = "a,b,c,d,e,f,g,h,i,j,k,l,m\n";
        for (int level = 1; level <= 36; ++level) {
            // Column 0 is the price growth in thousandths and column 1 the first price, so every
            // level starts at 100 and rises by a factor of 1.15.
            file += "1150,100";
            for (int column = 2; column < 13; ++column) {
                file += ',' + std::to_string(100 * column + level);
            }
            file += '\n';
        }
        engine.writeFile("car.csv", file);
        wingmen.load();
    }
};

TEST_F(Hangar, ReadsEachNumberFromItsColumn) {
    EXPECT_THAT(logLines, testing::IsEmpty());
    EXPECT_EQ(wingmen.bugGoldPrice(35), 100);
    EXPECT_EQ(wingmen.getCoinNum(35), 335);
    EXPECT_EQ(wingmen.getSellPrice(1), 501);
    EXPECT_EQ(wingmen.getSpeed(2), 602);
    EXPECT_EQ(wingmen.ADBuyAirID(3), 1003);
    // The three getters after this take no level; they look up the row of the best level, here 4.
    wingmen.setBestAirID(4);
    EXPECT_EQ(wingmen.getShopCanBuyAirplaneID(), 804);
    EXPECT_EQ(wingmen.quickBuyAirID(), 904);
    EXPECT_EQ(wingmen.getUnlcokCoin(), 1104);
    EXPECT_THAT(logLines, testing::ElementsAre("bestID:4,canBuyID:904"));

    // Speeding doubles getCoinNum but leaves getGlod at the plain number in the table.
    wingmen.speeding = true;
    EXPECT_EQ(wingmen.getCoinNum(35), 670);
    EXPECT_EQ(wingmen.getGlod(35), 335);
    // Levels run from 1 to 35. Row 36 is in the file and must still read as 0.
    for (int level : {-1, 0, 36}) {
        EXPECT_EQ(wingmen.getGlod(level) + wingmen.getSpeed(level), 0);
        EXPECT_EQ(wingmen.bugGoldPriceAdd(level), "0");
    }
}

TEST_F(Hangar, AShortOrMissingTableIsLoggedOnceAndReadsAsZero) {
    for (auto [file, income] : {std::pair{"a,b,c,d,e,f,g\n500,1,0,7\n1\n", 7}, {"", 0}, {"\n\"", 0}}) {
        logLines.clear();
        engine.writeFile("car.csv", file);
        wingmen.load();
        // A purchase is recorded so that the price with growth is tested too: 1 times 0.5 is cut
        // to 0.
        wingmen.setBuySmallAir(0);
        EXPECT_EQ(wingmen.getGlod(1), income);
        EXPECT_EQ(wingmen.getGlod(2) + wingmen.getGlod(3) + wingmen.getSpeed(1), 0);
        EXPECT_EQ(wingmen.bugGoldPriceAdd(1), "0");
        EXPECT_EQ(logLines.size(), 1u);
    }
}

TEST_F(Hangar, ANegativeNumberNeitherPaysNorGivesAwayWithOneLine) {
    // What the player gets reads as 0; a price or a goal is out of reach, and a growth keeps the price.
    engine.writeFile("car.csv", "a,b,c,d,e,f,g,h,i,j,k,l,m\n-1,-100,1,-5,0,-2147483648,150,1,1,1,1,-300,1\n");
    logLines.clear();
    wingmen.load();
    EXPECT_EQ(std::tuple(wingmen.getGlod(1), wingmen.getSellPrice(1), wingmen.getSpeed(1)),
              std::tuple(bign{0}, bign{0}, 150));
    const bign outOfReach{"1000000000000000000000000000000000000000000000000000000000000"};
    EXPECT_EQ(wingmen.bugGoldPrice(1), outOfReach);
    wingmen.setBestAirID(1);
    EXPECT_EQ(wingmen.getUnlcokCoin(), outOfReach);
    // With three purchases the growth of -1 would be applied; it is ignored, and the price stays
    // out of reach.
    wingmen.buyCounts[0] = 3;
    EXPECT_EQ(bign{wingmen.bugGoldPriceAdd(1)}, outOfReach);
    EXPECT_THAT(logLines, testing::Contains(testing::HasSubstr("car.csv has 5 numbers below 0")));
}

TEST_F(Hangar, PricesRiseWithEveryPurchase) {
    // The third rise gives 100 x 1.15 x 1.15 x 1.15 = 152.09, shown as 152. Cutting to whole coins
    // after every step would give 151.
    for (const char* price : {"100", "115", "132", "152"}) {
        EXPECT_EQ(wingmen.bugGoldPriceAdd(2), price);
        // Purchases are counted from index 0, so 1 stands for level 2. Level 1 keeps its price of
        // 100 below.
        wingmen.setBuySmallAir(1);
    }
    wingmen.buyCounts[1] = 200;
    EXPECT_EQ(wingmen.bugGoldPriceAdd(2), "137901208049561");
    EXPECT_EQ(wingmen.bugGoldPriceAdd(1), "100");

    EXPECT_EQ(wingmen.get10DrawPrice(), 900'000);
    for (int draw = 0; draw < 5; ++draw) {
        wingmen.set1DrawCount();
        wingmen.set10DrawCount();
    }
    EXPECT_EQ(wingmen.get1DrawPrice(), 36 * 200'000);
    // This is 46,656 times the first price and no longer fits in 32 bits, so it is compared as
    // text.
    EXPECT_EQ(wingmen.get10DrawPrice(), "41990400000");
}

TEST_F(Hangar, GiftsVaryOnlyAtOddBestLevelsAboveSeven) {
    for (auto [best, king, levels] :
         {std::tuple{7, false, std::set{707}}, {8, false, {708}}, {9, false, {709, 710}}, {9, true, {1209}}}) {
        wingmen.setBestAirID(best);
        std::set<int> dropped;
        // Forty gifts go into the same slot so that both possible levels of an odd best level turn
        // up in the set.
        for (int gift = 0; gift < 40; ++gift) {
            wingmen.dropGiftAirID(14, king);
            dropped.insert(wingmen.parking[14]);
        }
        EXPECT_EQ(dropped, levels) << best;
    }
}

TEST_F(Hangar, ParkingIsFullWhenEverySlotHoldsAPlaneOrABox) {
    // Only "1", "true" and an empty piece read as true; another number such as 7 does not. The
    // fixture has loaded already, so the stored text needs a second load to take effect.
    store.setString("parkingisrun", "1,0,false,true,,7");
    wingmen.load();
    EXPECT_THAT(std::vector(wingmen.parkingIsRun.begin(), wingmen.parkingIsRun.begin() + 6),
                testing::ElementsAre(true, false, false, true, true, false));
    for (int slot = 0; slot < WingmanManager::PARKING_SLOTS; ++slot) {
        EXPECT_FALSE(wingmen.isFunllParking());
        // Slot 0 is given 0 and counts as taken, so an empty slot must be marked by some other
        // value.
        wingmen.parking[slot] = slot;
    }
    EXPECT_TRUE(wingmen.isFunllParking());
    // The loop would have left 15 in a slot of that number; past the last slot the answer is 0.
    EXPECT_EQ(wingmen.getParkingAirID(15), 0);
}

TEST_F(Hangar, TheBestLevelRisesTo35AndOffersAVideoPlaneFromSix) {
    for (auto [before, after, offered] : {std::tuple{4, 5, false}, {5, 6, true}, {35, 35, true}}) {
        wingmen.canWatchAd = false;
        wingmen.setBestAirID(before);
        EXPECT_FALSE(wingmen.canWatchAd);
        // The argument -1 raises the best level by one, up to 35, and makes the offer from 6 on,
        // even when 35 cannot rise. Setting a level directly makes no offer.
        wingmen.setBestAirID(-1);
        EXPECT_EQ(std::pair(wingmen.bestAirID, wingmen.canWatchAd), std::pair(after, offered));
    }
}

TEST_F(Hangar, TimersFollowTheClock) {
    const long now = tessel::Clock::seconds();
    wingmen.setAdBuyTime(now - 329);
    // The shop video is ready again after exactly 330 seconds.
    EXPECT_FALSE(wingmen.wmShopAD());
    wingmen.setAdBuyTime(now - 330);
    EXPECT_TRUE(wingmen.wmShopAD());

    wingmen.speedStartTime = now - 200;
    wingmen.adSpeedCount = 1;
    // Each video is worth 150 seconds: with 200 gone, one leaves -50 and two leave 100. The result
    // is not held at 0.
    EXPECT_EQ(wingmen.timeRemaining(), -50);
    wingmen.adSpeedCount = 2;
    EXPECT_EQ(wingmen.timeRemaining(), 100);
}

TEST_F(Hangar, AnUpgradeNeedsBothCardsAndCoins) {
    // Step 0 needs 2 cards and 100 coins, step 1 needs 4 cards and 300 coins. Step 2 asks for no
    // cards but has no cost in the list, and is refused for that.
    installTables({{15, {{0, "", 0, "2/4/0", "100/300"}}}});
    economy.plusCoin(100);
    wingmen.setWingmanLevelCount(0, 1);
    EXPECT_FALSE(wingmen.wmUpgrade(0, 0));
    wingmen.setWingmanLevelCount(0, 3);
    EXPECT_TRUE(wingmen.wmUpgrade(0, 0));
    // Wingmen 1 and 10 have no row in the table, and -1 is no step.
    for (auto [wingman, step] : {std::pair{0, 1}, {0, 2}, {0, -1}, {1, 0}, {10, 0}}) {
        EXPECT_FALSE(wingmen.wmUpgrade(wingman, step)) << wingman << ' ' << step;
    }
}

} // namespace
