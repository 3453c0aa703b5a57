/*
 * Plays the race forms in a running game, from the search for opponents to the result, its upload,
 * the reward box, the supply pack and the shop. Tests put the state that an earlier form would
 * have left into PVEDataManager and GameData, open a form by name, and then compare its labels,
 * the stored state and the player's gains. Taps and server answers take effect over several
 * frames, so the checks come after a wait or a number of frames.
 */
#include "app/gameStateM.h"
#include "app/pvp/FakePvpManager.h"
#include "data/PVEDataManager.h"
#include "forms/common/Navigation.h"
#include "qorCore/component/ui/UIBase.h"
#include "tests/drive/Driver.h"
#include "tests/drive/Screen.h"
#include "tests/forms/shop/Holdings.h"

#include <gtest/gtest.h>

namespace {

/// A player on the cover, in a language that has to translate, for the rules that depend on what a race left in memory.
class PvpForms : public testing::Test {
protected:
    PvpForms() { game.run("set showteach 1\n set setlanguage jp\n set username Me\n wait cover"); }
    void TearDown() override { game.run("expect missing 0"); }

    void open(const std::string& form) { game.run("open " + form + "\n wait " + form); }
    std::string text(const std::string& formAndControl) { return game.query("text " + formAndControl); }

    /// The end of a race in which the player was never hit, against opponents with these final scores.
    void endRace(std::vector<int> ownSamples, const std::vector<int>& finals) {
        // The player's record goes in last and is shared with ownRecord, so both pointers lead to
        // the same object. The exit flag is set as it stands during a race; booking the result has
        // to clear it.
        pvp.racers.clear();
        for (int score : finals)
            pvp.racers.push_back(std::make_shared<UserInfo>(UserInfo{"Rival", 3000, "FR", "", "00000", {7, 8, score}}));
        pvp.ownRecord = std::make_shared<UserInfo>(UserInfo{"M\"e", 2350, "WW", "", "01000", std::move(ownSamples), 3});
        pvp.racers.push_back(pvp.ownRecord);
        pvp.setPvpExit(true);
        qor::openPopUp("pvp_end");
    }

    // Closes the score sheet and the star change in the order in which they come up, and ends on
    // the ranking.
    void passResult() {
        game.run("wait pvpdate\n tap pvpdate or4\n wait pvp_updown\n tap pvp_updown or6\n frames 20\n wait pvp_end");
    }

    // Frames run before the request so that a pending upload can finish, and again after it
    // because the answer comes through a callback. That callback writes to a local variable by
    // reference, so it has to run before the return. Without an answer the result is empty.
    std::string uploadedRecord() {
        std::string record;
        game.frames(10);
        qor::FakePvpManager::getInstance().loadSelfData([&](const std::string& stored) { record = stored; });
        game.frames(10);
        return record;
    }

    // Members are initialised in this order, so the driver exists before the references to the
    // managers are taken.
    drive::Driver game;
    PVEDataManager& pvp = PVEDataManager::getInstance();
    GameData& data = GameData::getInstance();
};

// The final score of 2001 loses to 9000 and 5000 and beats the other four, which makes third
// place. That counts as a win but not as a first place.
TEST_F(PvpForms, TheResultMultipliesRanksBooksAndUploads) {
    pvp.plusPvpStar(4);
    pvp.raceRunning = true;
    // One opponent has finished before, which is worth a factor of 1.4, and two hits leave a
    // factor of 1.3. The last sample of 1000 therefore counts up through 1400 on its way to 1819.
    pvp.deathSamples = {1};
    pvp.hitCount = 2;
    endRace({120, 1000}, {9000, 1500, 5000, 100, 200});
    // In single precision 1400 x 1.3 falls just short.
    for (auto [frames, score] : {std::pair{30, "1000"}, {30, "1300"}, {30, "1819"}}) {
        game.frames(frames);
        EXPECT_EQ(text("pvp_end tb12"), score);
    }
    EXPECT_EQ(text("pvp_end tb5"), "7");
    // Nothing is booked while the score still counts up; the race is in the totals once pvpdate is
    // there.
    EXPECT_EQ(pvp.totalCount, 0);

    // The power is 3000 in tier 1.
    game.wait("pvpdate");
    for (auto [label, value] : {std::pair{"tb15", "1000"}, {"tb6", "1.3"}, {"tb4", "1.07"}, {"tb2", "2001"}})
        EXPECT_EQ(text(std::string("pvpdate ") + label), value);
    EXPECT_EQ(text("pvp_end tb24"), "M\"e");
    EXPECT_EQ(std::tuple(pvp.lastPlace, pvp.pvpRank, pvp.winCount, pvp.totalCount, pvp.firstPlaceCount, pvp.pvpExit),
              std::tuple(3, 2, 1, 1, 0, false));
    EXPECT_EQ(pvp.rankRewards.toText(), "0000100");
    // The final score is appended to the samples, and the quotation mark in the name has to be
    // escaped to keep the record readable as JSON.
    EXPECT_EQ(uploadedRecord(), R"({"id":"M\"e","power":2350,"country":"WW","picture":"","proProp":"01000",)"
                                R"("score":"120/1000/2001","planeID":3,"die":1,"rate":50.0})");

    passResult();
    // The same score sheet also opens for an opponent, here the one with 5000 points. Closing it
    // must lead back to the ranking and not through the star change again.
    game.run("tap pvp_end or41\n wait pvpdate\n expect text pvpdate tb2 5000\n tap pvpdate or4\n frames 20");
    EXPECT_EQ(drive::topForm(), "pvp_end");
}

TEST_F(PvpForms, ACrashBeforeTheFirstSampleComesLastAndTheTenthRacePublishesTheRate) {
    pvp.plusPvpStar(3);
    pvp.setPvpWinCount(9);
    pvp.setPvpTotalCount(9);
    // Without samples the own score is 0, below even the opponent with 1 point, and the lost race
    // takes one of the three stars.
    endRace({}, {1, 2, 3, 4, 5});
    game.run("wait pvpdate\n expect text pvpdate tb2 0\n expect text pvpdate tb5 1\n expect key pvpstar 2");
    EXPECT_TRUE(uploadedRecord().ends_with(R"("score":"0","planeID":3,"die":0,"rate":90.0})"));
    game.run("tap pvpdate or4\n wait pvp_updown\n expect text pvp_updown tb3 (hidden)\n"
             "expect text pvp_updown or3 (shown)\n expect text pvp_updown or4 (hidden)\n"
             "tap pvp_updown or6\n frames 20\n expect form pvp_end");
}

// Eight and nine stars lie on two sides of a tier border, so first place pays 30 race coins with
// eight and 60 with nine.
TEST_F(PvpForms, TheBoxPaysWhatItShowsFromTheTableOfTheTier) {
    const struct {
        int stars, place;
        std::vector<const char*> labels;
        int pvpCoins;
    } cases[]{{8, 1, {"tb3", "tb5", "tb7"}, 30},
              {8, 2, {"tb3", "tb5", "tb7"}, 20},
              {9, 1, {"tb3", "tb5", "tb7"}, 60},
              {9, 3, {"tb9", "tb11"}, 25},
              {13, 5, {"tb9", "tb11"}, 10}};
    for (const auto& [stars, place, labels, pvpCoins] : cases) {
        // The method adds to the stars, so the difference to the wanted number is passed.
        pvp.plusPvpStar(stars - pvp.pvpStar);
        pvp.lastPlace = data.buyItemIndex = place;
        const int before = pvp.pvpCoin;
        // Opening the form already pays. Race coins are not among the holdings and are therefore
        // compared separately.
        const Holdings gains = gainsOf([&] { open("pvp_xiang1"); });
        EXPECT_EQ(pvp.pvpCoin - before, pvpCoins);
        EXPECT_EQ(text(std::string("pvp_xiang1 ") + labels[0]), std::to_string(pvpCoins));
        EXPECT_EQ(gains.size(), 2u);
        // The first label shows the race coins. The others are matched with the gains by amount
        // alone, so this does not tell which goods a label stands for.
        for (const char* label : std::span(labels).subspan(1)) {
            const int shown = std::stoi(text(std::string("pvp_xiang1 ") + label));
            EXPECT_TRUE(std::ranges::any_of(gains, [shown](const auto& gain) { return gain.second == shown; }))
                << label;
        }
        qor::closePopUp("pvp_xiang1");
        game.run("frames 3\n clock +7");
    }
}

// The form is opened without paying the fee first, so the refund appears as a plain gain of 1000
// coins. The 400 frames after the failure belong to the measured time, so a second refund would
// show up in the amounts.
TEST_F(PvpForms, AFailedMatchGivesBackFeePropsAndShipOnce) {
    pvp.plusPvpStar(1);
    game.run("server down");
    pvp.pool.clear();
    data.setPropType(PropKind::BOMB, true);
    data.setDailyNumManager(DailyTaskType::BuyProp, 1);
    data.shipPlaneId = 5;
    EXPECT_EQ(gainsOf([&] { game.run("open pvp_match\n wait match_fail\n frames 400"); }),
              (Holdings{{"coins", 1000}, {"bomb", 1}, {"ship5", 1}}));
    // The chosen bomb, the ship and the count of bought props are cleared along with the refund.
    // That is why the second failure below gives back coins alone.
    EXPECT_EQ(
        std::tuple(data.getPropType(PropKind::BOMB), data.shipPlaneId, data.getDailyNumManager(DailyTaskType::BuyProp)),
        std::tuple(false, 0, 0));

    // A download that succeeds and still leaves too few.
    game.run("server up\n tap match_fail bt1\n wait cover");
    qor::FakePvpManager::getInstance().dataCallback = nullptr;
    EXPECT_EQ(gainsOf([&] { game.run("open pvp_match\n wait match_fail 100"); }), (Holdings{{"coins", 1000}}));
}

// The fixture waits for the cover with the server up. Here the server has to be down during the
// start, so the test has a driver of its own.
TEST(PvpMatching, ARefusedLoginAsksToTryAgainAndGivesBackTheFee) {
    drive::Driver game;
    game.run("set showteach 1\n set pvpstar 1\n set pvpRank 1\n server down\n wait cover\n server up");
    qor::FakePvpManager::getInstance().init("1", /*uuid=*/"", 0, 0, 0, "");
    game.run("frames 10\n open pvp_match\n wait 5slate_try\n frames 400\n expect coins 1000\n"
             "tap 5slate_try bt1\n wait cover\n expect missing 0");
}

// Five of the seven records join the player in the line-up, which makes six racers and leaves two
// records in the pool.
TEST_F(PvpForms, TheLineUpCopesWithOddRecordsAndUsesUpItsOpponents) {
    pvp.plusPvpStar(1);
    game.run("server down");
    pvp.pool.clear();
    for (int i = 0; i < 7; ++i)
        pvp.pool.push_back(
            std::make_shared<UserInfo>(UserInfo{"Shop", i, "??", "", "1x1111111111", {1, 2, 3}, 0, i % 2}));
    pvp.setUserName("飞行员飞行员");
    data.setPropType(PropKind::MAX_FIRE, true);
    game.run("open pvp_match\n wait pipei\n frames 45");

    // The name is cut after five characters, not bytes; each of these characters takes three bytes
    // in UTF-8.
    EXPECT_EQ(text("pipei tb3"), "飞行员飞行");
    EXPECT_EQ(text("pipei tb7"), "Shop");
    game.run("expect text pipei or49 (shown)\n expect text pipei or50 (hidden)\n expect text pipei or55 (hidden)");
    EXPECT_EQ(drive::findShownControl("pipei", "or10")->getChildrenCount(), 1u);
    ASSERT_EQ(pvp.racers.size(), 6u);
    EXPECT_EQ(std::pair(pvp.racers[5]->id, pvp.racers[5]->proProp), std::pair(pvp.userName, std::string("01000")));
    // Which records are drawn may vary, so the expected number of entries is counted from the
    // racers themselves.
    EXPECT_EQ(pvp.deathSamples, std::vector<int>(std::ranges::count(pvp.racers, 1, &UserInfo::die), 2));

    qor::closePopUp("pipei");
    game.frames(3);
    ASSERT_EQ(pvp.pool.size(), 2u);
    // The comparison is by pointer: none of the records left over may be one that has just raced.
    EXPECT_EQ(std::ranges::find_first_of(pvp.pool, pvp.racers), pvp.pool.end());
}

TEST_F(PvpForms, ThreeWinsInARowOfferTheSupplyPackForEightHours) {
    pvp.setPvp3Win(7);
    qor::gameStateM::getInstance().returnState = qor::gameStateM::Return::FromPvpBox;
    // The 130 frames use up a little of the eight hours, so the check leaves the last digit of the
    // seconds open.
    game.run("open pvp_zhu\n wait supplypack\n tap supplypack or3\n wait pvp_zhu\n frames 130");
    EXPECT_TRUE(text("pvp_zhu tb23").starts_with("07:59:5"));

    // A running offer is not made again, and ends by itself.
    qor::closePopUp("pvp_zhu");
    // Eight hours are 28800 seconds, so less than ten seconds remain. The form opens with the
    // offer still shown, and the 600 frames run past its end.
    game.run("frames 3\n clock +28790");
    open("pvp_zhu");
    game.run("expect key keypvp3win 1\n expect text pvp_zhu or91 (shown)\n frames 600");
    game.run("expect form pvp_zhu\n expect text pvp_zhu or91 (hidden)\n expect key keybuyspack false");
}

TEST_F(PvpForms, TheShopSellsASlotOnceAndNothingThatItsTableLacks) {
    // Row 99 does not exist, so the second slot gets no button. Row 2 in the first slot is a bomb
    // for 15 race coins.
    pvp.setPvpItemID("2,99,5,6,7,14,0,5");
    pvp.plusPvpCoin(500);
    open("pvp_shop");
    // The second button on show is the third slot's.
    EXPECT_EQ(std::tuple(text("pvp_shop tb1"), text("pvp_shop tb1#2"), text("pvp_shop tb1#5")),
              std::tuple("15", "20", "40"));
    cc::UIBase* button = drive::findShownControl("pvp_shop", "or15");
    // Both calls come before the next frame, so the second press meets a button that is still
    // there. One bomb and 500 - 15 = 485 coins show that it bought nothing.
    const auto tapTwice = [&] {
        button->getTouchEndCallback()(button);
        button->getTouchEndCallback()(button);
        game.frames(3);
    };
    EXPECT_EQ(gainsOf(tapTwice), (Holdings{{"bomb", 1}}));
    EXPECT_EQ(pvp.pvpCoin, 485);
}

} // namespace
