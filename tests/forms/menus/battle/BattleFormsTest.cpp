/*
 * Plays the forms that come before, during and after a battle. A test writes the fields that the
 * menu or the battle would have left in the shared managers, then opens the form by name and taps
 * through it, so the fields must be set before the form opens. Pay is measured as the difference
 * in the player's holdings around an action, or read off the labels. A watched video is simulated
 * by calling the ad manager's callback, while a failed one is scripted through the host.
 */
#include "app/ads/videoADManager.h"
#include "battle/flow/DungeonManager.h"
#include "battle/flow/GameLayer.h"
#include "battle/player/Player.h"
#include "data/tables/RDAirIDData.h"
#include "data/tables/RunDataManager.h"
#include "forms/common/Navigation.h"
#include "forms/menus/battle/ResultRules.h"
#include "qorCore/component/ui/UIBase.h"
#include "tessel/base/Clock.h"
#include "tests/drive/Screen.h"
#include "tests/forms/shop/ShopForms.h"

#include <climits>

namespace {

using qor::closePopUp;
using qor::isPopUpOpen;

/// The forms around a battle, opened on what the menu or the battle would have left for them.
class BattleForms : public ShopForms {
protected:
    // Levels count from 1 here, while the per-level arrays count from 0: level 4 has its failures
    // in levelFailCount[3].
    void openAtLevel(const std::string& form, int level) {
        qor::DungeonManager::getInstance().curLevel = level;
        open(form);
    }
    /// A win with ten kills, once the multiplier has been rolled.
    void winLevel(int level) {
        data().battleKills = 10;
        openAtLevel("win1", level);
        // The labels may be read only after these frames, when the multiplier has settled.
        game.frames(60);
    }
    void shut(const std::string& form) {
        closePopUp(form);
        game.frames(3);
    }
    // The label must be shown: a hidden one reads (hidden), on which std::stoi throws.
    int figure(const std::string& label) const { return std::stoi(game.query("text " + label)); }
    bool shows(const std::string& control) const { return game.query("text " + control) != "(hidden)"; }
    // Reports a finished video whether or not one was started, which lets a test report the same
    // reward twice.
    void reportVideo(MovieType kind) {
        videoADManager::getInstance().getVideoTypeCallBack(kind);
        game.frames(5);
    }
    // Unlocks from plane 0 up to and including the last.
    void unlockPlanesUpTo(int last) {
        for (int plane = 0; plane <= last; ++plane)
            data().setPlaneUnclock(plane);
    }
};

TEST_F(BattleForms, LeavingTheEntryRefundsOnce) {
    data().gameMode = BattleMode::Pvp;
    data().setPropCount(PropKind::LIFE, 1);
    open("gamein");
    game.tap("gamein", "bt8");
    // The tap has moved the life from the stock into the loadout, so leaving has something to give
    // back.
    EXPECT_TRUE(data().getPropType(PropKind::LIFE));
    const Holdings gains = gainsOf([&] {
        cc::UIBase* closeButton = drive::findShownControl("gamein", "bt1");
        // The callback is called directly because a second tap might not reach a button whose form
        // is closing. Button, back key and button again ask to leave three times; one refund of
        // 1000 coins and a life may come of it.
        closeButton->getTouchEndCallback()(closeButton);
        game.back();
        closeButton->getTouchEndCallback()(closeButton);
        game.wait("cover");
    });
    EXPECT_EQ(gains, (Holdings{{"coins", 1000}, {"life", 1}}));
    EXPECT_FALSE(data().getPropType(PropKind::LIFE));
}

TEST_F(BattleForms, ATrialFlightFromTheEntryCostsNoLoadout) {
    // A bomb and a ship are in stock, so a trial that used up the loadout would show as a loss in
    // the gains.
    data().setPropCount(PropKind::BOMB, 1);
    data().addPlaneShipCount(1, 1);
    data().setTopLevel(7);
    data().wingmanEditPlane = 1;
    openAtLevel("gamein", 7);
    const Holdings gains = gainsOf([&] {
        game.run("tap gamein bt9\n tap gamein bt2\n wait selectship\n tap selectship or3\n wait gamein");
        game.run("tap gamein bt12\n wait upgrade1\n tap upgrade1 bt1\n wait battle_ui");
    });
    EXPECT_TRUE(WingmanManager::getInstance().editLeftSide);
    EXPECT_EQ(gains, Holdings{});
}

TEST_F(BattleForms, APlaneIsAnnouncedOnceAtExactlyItsStars) {
    const int stars = qor::RunDataManager::table<qor::RDAirIDData>().getUnlockStars(4);
    // The order of the rows matters: one star too many announces nothing, the exact number
    // announces the plane, and the same number again stays silent because the plane is by then
    // marked as reminded.
    for (auto [held, announced] : {std::pair{stars + 1, false}, {stars, true}, {stars, false}}) {
        ECOManager::getInstance().stars = held;
        openAtLevel("gamein", 2);
        EXPECT_EQ(shows("gamein or19"), announced) << held;
        if (announced) {
            game.tap("gamein", "or20");
            game.wait("upgrade");
            shut("upgrade");
        }
        shut("gamein");
    }
    EXPECT_TRUE(data().planeReminded.test(4));
}

TEST_F(BattleForms, AWeakPlaneIsAdvisedToBuyOnlyWhatIsOnSale) {
    openAtLevel("gamein", LEVEL_COUNT);
    // A bought plane is owned in the next round, so the advice moves on by one: plane 3 first,
    // plane 8 last.
    for (int plane = 3; plane <= 8; ++plane) {
        game.run("tap gamein bt11\n wait recommend");
        EXPECT_EQ(gainsOfTap("recommend", "or3")["plane" + std::to_string(plane)], 1);
        EXPECT_FALSE(isPopUpOpen("recommend"));
        shut("buyR");
    }

    // With planes 0 to 10 owned, the advice still comes but has no buy button. With 11 and 12 as
    // well, it is skipped and the battle is entered directly.
    unlockPlanesUpTo(10);
    game.run("tap gamein bt11\n wait recommend");
    EXPECT_FALSE(shows("recommend or3"));
    game.run("back\n wait gamein");

    unlockPlanesUpTo(12);
    game.run("tap gamein bt11\n expect form _enter");
}

TEST_F(BattleForms, EachModeStartsWithItsLives) {
    // The extras are a life in the loadout together with plane 11, and add two lives: a normal
    // battle goes from 1 to 3, an endless one from 3 to 5. Rows without extras come first, because
    // the plane stays unlocked for the rest of the loop.
    const struct {
        BattleMode mode;
        bool extras;
        int lives;
    } starts[]{
        {BattleMode::Normal, false, 1}, {BattleMode::Boss, false, 1},   {BattleMode::Endless, false, 3},
        {BattleMode::Normal, true, 3},  {BattleMode::Endless, true, 5}, {BattleMode::Activity, true, 3},
    };
    for (const auto& [mode, extras, lives] : starts) {
        data().gameMode = mode;
        // Leftovers of an earlier battle, which the start must overwrite.
        data().extraLives = 0;
        data().battleKills = 7;
        data().setPropType(PropKind::LIFE, extras);
        if (extras)
            data().setPlaneUnclock(11);
        qor::DungeonManager::getInstance().curLevel = 2;
        game.run("open _enter\n wait battle_ui");
        EXPECT_EQ(data().extraLives, lives);
        EXPECT_EQ(data().battleKills, 0);
        EXPECT_FALSE(data().getPropType(PropKind::LIFE));
        // Normal battles keep the chosen level; the other modes replace it with -1.
        EXPECT_EQ(qor::DungeonManager::getInstance().curLevel, mode == BattleMode::Normal ? 2 : -1);
    }
}

TEST_F(BattleForms, TheBattleStandsStillUntilTheLastCountdownEnds) {
    qor::DungeonManager::getInstance().curLevel = 2;
    game.run("open _enter\n wait battle_ui\n frames 2\n tap battle_ui bt1\n wait pause");
    // Looks the hero up at every call and reads its height, which grows as it flies.
    const auto height = [] { return qor::GameLayer::getCurrentHero()->getPosition().y; };
    const float pausedAt = height();
    // Resumes, then pauses again 30 frames into the countdown. The 400 frames are long enough for
    // that first countdown to run out, and it must not set the battle going under the second
    // pause.
    game.run("tap pause bt1\n frames 30\n open pause\n frames 400");
    EXPECT_EQ(height(), pausedAt);
    game.run("tap pause or7\n frames 30");
    EXPECT_EQ(height(), pausedAt);
    game.frames(400);
    EXPECT_GT(height(), pausedAt);
}

TEST_F(BattleForms, AFailedReviveVideoUsesUpTheOfferAndRevivesNothing) {
    data().extraLives = -1;
    openAtLevel("saveme", 3);
    game.run("host showRewardAd false\n tap saveme or3\n frames 5\n wait saveme");
    // The offer for level 3 is booked under index 2, although the video was not shown.
    EXPECT_EQ(data().levelReviveStage[2], 1);
    EXPECT_EQ(data().extraLives, -1);
}

TEST_F(BattleForms, OnlyTheFirstWinOfALevelMovesOnAndPaysInFull) {
    data().setTopLevel(4);
    data().levelFailCount[3] = 2;
    winLevel(4);
    const int firstAward = figure("win1 tb7");
    EXPECT_EQ(data().topLevel, 5);
    EXPECT_EQ(data().levelFailCount[3], 0);
    // Reads the flag and clears it, so that the replay below can be seen not to set it again.
    EXPECT_TRUE(std::exchange(data().starsPending, false));
    shut("win1");

    data().battleBossKills = 2;
    winLevel(4);
    // A replay pays 10 for the kills, 200 for the two bosses and an eighth of the first award,
    // rounded down. A first award of 400 would make 10 + 200 + 50 = 260.
    EXPECT_EQ(figure("win1 tb9"), 10 + 200 + firstAward / 8);
    EXPECT_EQ(data().topLevel, 5);
    EXPECT_FALSE(data().starsPending || shows("win1 or7"));
}

TEST_F(BattleForms, TheWinVideoPaysTheMultipleOnceAndAFailedOneNothing) {
    // Marks the tip as seen, so the video button acts at once; without this the tap leads to
    // adstixing, as in the next test.
    data().setTips(true);
    winLevel(4);
    const int plain = figure("win1 tb10");
    const int multiplied = figure("win1 tb11");
    // The multiple is a whole number of at least 2, so the larger figure must divide evenly by the
    // plain one.
    EXPECT_TRUE(multiplied >= 2 * plain && multiplied % plain == 0);
    game.run("host showRewardAd false\n tap win1 or17\n frames 5\n wait win1\n expect coins 0");
    EXPECT_TRUE(shows("win1 or16"));

    reportVideo(MovieType::DoubleCoin);
    game.wait("money2");
    EXPECT_EQ(gainsOfTap("money2", "bt1"), (Holdings{{"coins", multiplied}}));
    // A second report of the same video must open no further money2 and leave the video count at
    // 1.
    reportVideo(MovieType::DoubleCoin);
    game.run("expect form win1");
    EXPECT_EQ(data().watchADCount, 1);
    EXPECT_EQ(figure("win1 tb9"), multiplied);
}

TEST_F(BattleForms, CollectingOnTheTipEndsTheVideoOffer) {
    winLevel(4);
    game.run("tap win1 or17\n wait adstixing");
    EXPECT_EQ(gainsOfTap("adstixing", "or5"), (Holdings{{"coins", figure("win1 tb9")}}));
    // An ad that finishes loading, and a video reported late, must not bring the offer back after
    // the coins were collected.
    qor::fireRefresh("uiADloaded");
    reportVideo(MovieType::DoubleCoin);
    game.run("expect form win1");
    EXPECT_FALSE(shows("win1 or17") || shows("win1 or16"));
    EXPECT_TRUE(shows("win1 or2"));
}

TEST_F(BattleForms, TheWinWheelComesAtMostEveryTenMinutes) {
    data().setIsPayToClostAD(true);
    data().setFirstShowWinL();
    // The limit is inclusive: 590 seconds after the last wheel the win form stays, at exactly 600
    // the wheel comes.
    for (auto [secondsAgo, next] : {std::pair{590, "win1"}, {600, "luckybox1"}}) {
        data().setWinLotteryTime(tessel::Clock::seconds() - secondsAgo);
        winLevel(5);
        game.run("tap win1 or16\n wait money2\n tap money2 bt1\n frames 10");
        EXPECT_EQ(game.query("form"), next);
        shut(next);
    }
}

TEST_F(BattleForms, EverySecondResultFromLevelFiveBringsAnAdBreak) {
    // The rows build on each other. Neither result at level 4 brings a break; at level 5 the first
    // does, the second does not and the third does again, with wins and losses sharing the count.
    const struct {
        const char* form;
        int level;
        bool adBreak;
    } results[]{{"win1", 4, false}, {"lose", 4, false}, {"win1", 5, true}, {"lose", 5, false}, {"lose", 5, true}};
    for (const auto& [form, level, adBreak] : results) {
        qor::DungeonManager::getInstance().curLevel = level;
        qor::openPopUp(form);
        game.frames(16);
        // Checked while the break would still be up; the wait after it lets the result form itself
        // come through.
        EXPECT_EQ(isPopUpOpen("loading3"), adBreak) << form << level;
        game.wait(form);
        shut(form);
    }
}

TEST_F(BattleForms, HelpGivesAStrongPlaneAndOneMoreLifeOnce) {
    data().extraLives = -1;
    openAtLevel("sssupport", 3);
    // The plane on offer is told by which picture is shown, and must be read now, as the form is
    // gone once the battle begins.
    const int shown = shows("sssupport or7") ? 9 : shows("sssupport or6") ? 11 : 12;
    reportVideo(MovieType::GivePlane);
    // Reported twice on purpose: lives must go from -1 to 2 a single time.
    reportVideo(MovieType::GivePlane);
    game.wait("battle_ui");
    EXPECT_EQ(data().extraLives, 2);
    EXPECT_EQ(qor::GameLayer::getCurrentHero()->getPlaneId(), shown);
}

TEST_F(BattleForms, ALossPaysItsKillsAndItsVideoNothing) {
    data().battleKills = 37;
    data().winStreak = 3;
    // The coins are paid as the form opens, one for each of the 37 kills; the video button adds
    // none.
    EXPECT_EQ(gainsOf([&] { openAtLevel("lose", 1); }), (Holdings{{"coins", 37}}));
    EXPECT_EQ(data().winStreak, 0);
    EXPECT_EQ(gainsOfTap("lose", "or8"), Holdings{});
}

TEST_F(BattleForms, MilestonesGiveNormalAndEpicBoxesInTurn) {
    // Milestone 3 pays two normal boxes and milestone 4 two epic ones.
    for (const auto& [milestone, boxes] : {std::pair{3, Holdings{{"boxes", 2}}}, {4, {{"epics", 2}}}}) {
        data().setEndlessWaveIndex(milestone);
        EXPECT_EQ(gainsOf([&] { game.run("open general\n wait general\n tap general bt1\n wait cover"); }), boxes);
    }
}

TEST_F(BattleForms, AnEndlessRewardStopsAtTheLargestNumber) {
    // Wave 1000 is far past the point where the coins reach INT_MAX, so anything added on top must
    // not overflow. A larger label would make std::stoi throw.
    data().curWave = 1000;
    open("endleswin1");
    game.frames(60);
    EXPECT_EQ(figure("endleswin1 tb13"), INT_MAX);
}

TEST_F(BattleForms, ABossDropsNoMoreJewelsThanItsAllowance) {
    // Enough wins for the jewel chance to use up the whole allowance, so the total no longer
    // depends on luck.
    constexpr int WINS = 40;
    qor::DungeonManager::getInstance().bossIndex = 20;
    data().bossDifficulty = Difficulty::HELL;
    const Holdings gains = gainsOf([&] {
        for (int win = 0; win < WINS; ++win) {
            qor::openPopUp("bosswin");
            shut("bosswin");
        }
    });
    // The allowance is the one for NORMAL plus 2, even though the wins are on HELL. The first win
    // pays 3000 coins and the other 39 pay 150, together 8850.
    const int jewels = qor::bossJewelAllowance(20, Difficulty::NORMAL) + 2;
    EXPECT_EQ(gains, (Holdings{{"coins", 3000 + (WINS - 1) * 150}, {"jewels", jewels}}));
    // Forty wins over the same boss count as one.
    EXPECT_EQ(data().bossKillsByDifficulty[Difficulty::HELL], 1);
}

} // namespace
