/*
 * Checks how the game's managers keep their state in a key-value store: which key a change writes,
 * how the value looks there and what comes back after a reload. The fixture describes saved values
 * as rows holding a key, a reader, the text expected at first, a change and the text expected
 * after it. Tests run those changes and call restart(), or put raw text in the store and load it,
 * then compare the live fields with the rows. The remaining tests cover limits, masked numbers,
 * bit texts, writes held back until save(), stray indexes and the decoding of lists.
 */
#include "tests/support/game/PlayerStateTest.h"

#include "data/AchievementManager.h"
#include "data/DailyTaskManager.h"
#include "tests/support/AllocationCounter.h"

#include <gmock/gmock.h>

#include <climits>
#include <set>
#include <sstream>

namespace {

using enum GameDataSaveType;
using testing::ElementsAre;

// Holds the comma-separated offsets of the masked values. A masked write draws a new offset, so
// this entry changes together with the value's own key.
constexpr const char* MASKS_KEY = "confusioncoefficient";
// Gives a name to the last initializer of a row. Rows that leave it out get the default of false.
constexpr bool MASKED = true;

// One saved value as the tests see it. It is an aggregate filled by position, so reordering the
// members breaks all the tables below. Values are compared as text, which lets one type cover
// numbers, flags, strings and bit texts.
struct SavedValue {
    std::string key;
    // Reads the live field at the moment of the call, so the same row serves before the change,
    // after it and after a restart.
    std::function<std::string()> read;
    std::string fresh;
    // May make several calls, where the point is how they combine. It has to end with the value in
    // the store, so for fields whose setter only touches memory it also calls save().
    std::function<void()> change;
    // Must differ from the fresh text, or a value lost in a restart would look the same as one
    // that was kept.
    std::string changed;
    bool masked = false;
};

// Builds a reader for any field. The closure keeps a reference, not a copy, so the field must
// outlive it and stay at the same address across restart(); a temporary passed here would dangle.
template <class T>
std::function<std::string()> show(const T& field) {
    return [&field] {
        std::ostringstream text;
        // Bit texts offer toText() and are shown through it; other types go to the stream. The
        // check is made at compile time, so a type needs just one of the two.
        if constexpr (requires { field.toText(); }) {
            text << field.toText();
        } else {
            // With boolalpha a flag reads as "true" or "false" instead of 1 or 0, which is how the
            // rows spell it. Numbers and strings are not affected.
            text << std::boolalpha << field;
        }
        return text.str();
    };
}

// Fixture that supplies the rows and a way to see which keys a change touched. The tables are
// functions because their lambdas and readers bind to the managers of the running fixture.
class SavedState : public support::PlayerStateTest {
protected:
    // Plain switches, texts and advertising flags. Some setters take no value and have a fixed
    // effect: setIsFirstLoginFB() turns its flag off, while setShow2Ad() moves its count from 0 to
    // 1.
    std::vector<SavedValue> settings() {
        return {
            {"musicswitch", show(data.musicOn), "true", [this] { data.setMusic(false); }, "false"},
            {"soundswitch", show(data.soundOn), "true", [this] { data.setSound(false); }, "false"},
            {"setlanguage", show(data.language), "", [this] { data.setLanguage("kr"); }, "kr"},
            {"isoversion", show(data.iosVersion), "", [this] { data.setIosVersion("1.2"); }, "1.2"},
            {"keyfbid", show(data.fbUserId), "", [this] { data.setFBUserId("u7"); }, "u7"},
            {"isfirstloginfb", show(data.firstLoginFB), "true", [this] { data.setIsFirstLoginFB(); }, "false"},
            {"keyisrateus", show(data.ratedUs), "false", [this] { data.setIsRateUs(); }, "true"},
            {"keynewuserlog", show(data.newUserLog), "true", [this] { data.setNewUserLog(false); }, "false"},
            {"keyshowwebview", show(data.showWebView), "true", [this] { data.setWebviewShow(false); }, "false"},
            {"istips", show(data.tips), "false", [this] { data.setTips(true); }, "true"},
            {"watchadcount", show(data.watchADCount), "0", [this] { data.setWatchADCount(2); }, "2", MASKED},
            {"ispaytoclosead", show(data.adsRemoved), "false", [this] { data.setIsPayToClostAD(true); }, "true"},
            {"removadoneday", show(data.adsRemovedToday), "false", [this] { data.setRemoveOneDayAD(true); }, "true"},
            {"foreverVip", show(data.foreverVip), "false", [this] { data.setForeverVip(true); }, "true"},
            {"ispoprewardad", show(data.popRewardAD), "true", [this] { data.setIsPopRewardAD(false); }, "false"},
            {"subadcount", show(data.subAdCount), "0", [this] { data.setShow2Ad(); }, "1"},
            {"isfreeonead", show(data.freeOneAD), "true", [this] { data.setIsFreeOneAD(false); }, "false"},
            {"refrehsreward", show(data.refreshReward), "false", [this] { data.setRefeshReward(true); }, "true"},
        };
    }

    // Bit texts count from the right, so bit 0 is the last character. Levels are numbered from 1
    // but stored from 0: setIsPassLevelMode(260, 2) writes ispassmode259 as "100". A key may join
    // two indexes, as in bossjewelcount321 for boss 32 and difficulty 1. For several setters here
    // -1 means one more, not a value: setLevelLimit(13, -1) takes the limit from 3 to 4.
    std::vector<SavedValue> progress() {
        return {
            {"normallevel", show(data.topLevel), "1", [this] { data.setTopLevel(42); }, "42", MASKED},
            {"showteach", show(data.hasShownTeach), "false", [this] { data.setHasShowTeachUI(); }, "true"},
            {"ispassmode0", show(data.levelPassed[0]), "000", [this] { data.setIsPassLevelMode(1, 0); }, "001"},
            {"ispassmode259", show(data.levelPassed[259]), "000", [this] { data.setIsPassLevelMode(260, 2); }, "100"},
            {"findbossindex", show(data.findBossIndex), "-1", [this] { data.setFindBossIndex(4); }, "4"},
            {"isgetbossreward", show(data.bossRewardTaken), "000000000000000000000000000000000",
             [this] { data.setIsGetBossReward(32); }, "100000000000000000000000000000000"},
            {"bossjewelcount321", show(data.bossJewels[32][1]), "0",
             [this] { data.setBossDiffModeGetJewel(32, 1, -1); }, "1"},
            {"passbossmode32", show(data.bossPassed[32]), "000", [this] { data.setIsPassBossMode(32, 1); }, "010"},
            {"diffbossdiecount2", show(data.bossKillsByDifficulty[2]), "0", [this] { data.setDiffModeBossDieCount(2); },
             "1"},
            {"firstcompeteboss", show(data.firstCompeteBoss), "true", [this] { data.setFirstCompeteBoss(); }, "false"},
            {"firstbeatboss", show(data.firstBeatBoss), "true", [this] { data.setFirstBeatBoss(); }, "false"},
            {"highwave", show(data.highWave), "0",
             [this] {
                 // The high wave only rises: 9 is kept and the lower 4 after it is ignored.
                 data.setHighWave(9);
                 data.setHighWave(4);
             },
             "9"},
            {"endlesswaveindex", show(data.endlessWaveIndex), "1", [this] { data.setEndlessWaveIndex(-1); }, "2"},
            {"planeunclockstatus", show(data.planeUnlocked), "00000000000111", [this] { data.setPlaneUnclock(13); },
             "10000000000111"},
            {"keyplaneremain", show(data.planeReminded), "00000000000000", [this] { data.setPlaneRemind(3); },
             "00000000001000"},
            {"planelevellimit13", show(data.planeLevelLimit[13]), "3", [this] { data.setLevelLimit(13, -1); }, "4"},
            {"planepowerlevel0", show(data.planePowerLevel[0]), "0",
             [this] {
                 // A level of 0 or more is set as given and -1 adds one, so 6 followed by -1 ends
                 // at 7.
                 data.setPowerLevel(0, 6);
                 data.setPowerLevel(0, -1);
             },
             "7"},
            {"keyplanedodgelevel5", show(data.planeDodgeLevel[5]), "0",
             [this] {
                 // The -1 raises the level to 1, then 12 replaces it. Were positive values added,
                 // the result would be 13.
                 data.setDodgeLevel(5, -1);
                 data.setDodgeLevel(5, 12);
             },
             "12"},
            {"planeshipcount6", show(data.planeShipCount[6]), "0",
             [this] {
                 // Here a negative number really subtracts, 3 - 1 = 2, unlike the level setters
                 // above, where -1 adds one.
                 data.addPlaneShipCount(6, 3);
                 data.addPlaneShipCount(6, -1);
             },
             "2"},
            {"propfirecount", show(data.propCounts[0]), "0",
             [this] {
                 // Despite its name setPropCount adds to the count: 1 + 10 = 11. Index 0 is the
                 // same prop that addFireCount changes.
                 data.addFireCount(1);
                 data.setPropCount(0, 10);
             },
             "11"},
            {"propmaxfirecount", show(data.propCounts[1]), "0", [this] { data.addMaxFireCount(2); }, "2"},
            {"proplifecount", show(data.propCounts[2]), "0", [this] { data.addLifeCount(3); }, "3"},
            {"propbombcount", show(data.propCounts[3]), "0", [this] { data.addBombCount(4); }, "4"},
            {"propshiledcount", show(data.propCounts[4]), "0", [this] { data.addShiledCount(5); }, "5"},
            {"debriscount", show(data.titanDebrisCount), "0",
             [this] {
                 // Another setter that adds its argument: 7 - 2 = 5.
                 data.setTitanDebrisCount(7);
                 data.setTitanDebrisCount(-2);
             },
             "5", MASKED},
            {"normalboxcount", show(data.normalBoxCount), "0", [this] { data.setNormalBoxCount(3); }, "3", MASKED},
            {"epicboxcount", show(data.epicBoxCount), "0", [this] { data.setEpicBoxCount(4); }, "4", MASKED},
            {"normalboxtime", show(data.normalBoxTime), "0", [this] { data.setNormalBoxTime(101); }, "101"},
            {"epicboxtime", show(data.epicBoxTime), "0", [this] { data.setEpicBoxTime(102); }, "102"},
            {"firstopenbox", show(data.firstOpenBox), "true", [this] { data.setFirstOpenBox(); }, "false"},
            {"propteachlevel", show(data.levelsTeached), std::string(210, '0'), [this] { data.setIsLevelTeached(210); },
             "1" + std::string(209, '0')},
        };
    }

    // Daily and lifetime counters. The two achievement rows make the same call and depend on their
    // order: the first claim of number 26 marks the first text, and the second claim of the same
    // number marks the second. Swapping or separating these rows from a common run would break
    // their expectations. The daily counters get different numbers, 20 to 30, so a value that
    // lands in a neighbour's place can be told apart.
    std::vector<SavedValue> counters() {
        return {
            {"playnormalcount", show(data.dailyCounters[0]), "0", [this] { data.setPlayNormalCount(20); }, "20"},
            {"beatbosscount", show(data.dailyCounters[1]), "0", [this] { data.setBeatBossCount(21); }, "21"},
            {"playendlesscount", show(data.dailyCounters[2]), "0", [this] { data.setPlayEndlessCount(22); }, "22"},
            {"palylottery", show(data.dailyCounters[3]), "0", [this] { data.setPlayLotteryCount(23); }, "23"},
            {"buypropcount", show(data.dailyCounters[4]), "0", [this] { data.setBuyPropCount(24); }, "24"},
            {"getstarscount", show(data.dailyCounters[5]), "0", [this] { data.setStarCount(25); }, "25"},
            {"upgradeplanecount", show(data.dailyCounters[6]), "0", [this] { data.setUpgradePlaneCount(26); }, "26"},
            {"costcoincount", show(data.dailyCounters[7]), "0", [this] { data.setCostCoinCount(27); }, "27"},
            {"costdiamondcount", show(data.dailyCounters[8]), "0", [this] { data.setCostDiamondCount(28); }, "28"},
            {"getcoincount", show(data.dailyCounters[9]), "0", [this] { data.setcoinCount(29); }, "29"},
            {"openboxcount", show(data.dailyCounters[10]), "0", [this] { data.setOpenBoxCount(30); }, "30"},
            {"dailytaskindex", show(data.todayTaskIndex), "0", [this] { data.setTodayTaskIndex(2); }, "2"},
            {"firstingamecoin", show(data.todayFirstCoins), "0", [this] { data.setTodayFirstInGameCoinNum(31); }, "31"},
            {"firstingamediamond", show(data.todayFirstJewels), "0", [this] { data.setTodayFirstInGameDiamondNum(32); },
             "32"},
            {"firstingamestars", show(data.todayFirstStars), "0", [this] { data.setTodayFirstInGameStarsNum(33); },
             "33"},
            {"dailytaskcomplete", show(data.dailyTasksClaimed), "000000", [this] { data.setDailyTaskComplete(1); },
             "000010"},
            {"accdailytaskreward", show(data.dailyChestsTaken), "000", [this] { data.setAccDailyTaskReward(2); },
             "100"},
            {"signinindex", show(data.signInIndex), "0", [this] { data.setSignInIndex(); }, "1"},
            {"hassignintoday", show(data.hasSignInToday), "false", [this] { data.setHasSignInToday(); }, "true"},
            {"showsignintoday", show(data.signInShownToday), "false", [this] { data.setFirstHasShowToday(true); },
             "true"},
            {"everyotherdaypropsub", show(data.intervalDays), "0",
             [this] {
                 // Setting, resetting and setting again ends at 1, so the call before the reset
                 // leaves nothing behind.
                 data.setIntervalDay();
                 data.resetInervalDay();
                 data.setIntervalDay();
             },
             "1"},
            {"showpasslevelcount", show(data.showPassLevelCount), "0", [this] { data.setShowPasslevelCount(-2); },
             "-2"},
            {"jewelCount", show(data.jewelUFOCount), "0", [this] { data.setJewelUFOCount(3); }, "3"},
            {"jeweladd", show(data.jewelUFOTime), "0", [this] { data.setJewelUFOTime(103); }, "103"},
            {"acccostcoincount", show(data.accCostCoinCount), "0", [this] { data.setAccCostCoinCount(41); }, "41"},
            {"acccostjewelcount", show(data.accCostJewelCount), "0", [this] { data.setAccCostJewelCount(42); }, "42"},
            {"accbuypropcount", show(data.accBuyPropCount), "0", [this] { data.setAccBuyPropCount(43); }, "43"},
            {"accbeatenemycount", show(data.accBeatEnemyCount), "0", [this] { data.setAccBeatEnemyCount(); }, "1"},
            {"accbeatbosscount", show(data.accBeatBossCount), "0", [this] { data.setAccBeatBossCount(); }, "1"},
            {"accplayluckycount", show(data.accPlayLuckyCount), "0", [this] { data.setAccPlayLuckyCount(); }, "1"},
            {"accherodiecount", show(data.accHeroDieCount), "0", [this] { data.setAccHeroDieCount(); }, "1"},
            {"achievementcomplete0", show(data.achievementsClaimed[0]), "000000000000000000000000000",
             [this] { data.setAchievementComplete(26); }, "100000000000000000000000000"},
            {"achievementcomplete1", show(data.achievementsClaimed[1]), "000000000000000000000000000",
             [this] { data.setAchievementComplete(26); }, "100000000000000000000000000"},
        };
    }

    // Lottery, gift and seasonal values. The gift time 4102444800 is larger than a signed 32-bit
    // integer can hold, so it must stay 64 bits wide on the way to the store and back. Note that
    // -1 given to setChirsShopRefCount takes one refresh away, 3 to 2, while -1 given to
    // setEndlessWaveIndex moves forward, 1 to 2.
    std::vector<SavedValue> offers() {
        return {
            {"lotterywatchvideo", show(data.lotteryWatchVideo), "true", [this] { data.setWatchVideo(false); }, "false"},
            {"lotteryfreespin", show(data.lotteryFreeSpin), "false", [this] { data.setFreeSpin(true); }, "true"},
            {"freespintime", show(data.lotteryTime), "0", [this] { data.setLotteryTime(1741176000); }, "1741176000"},
            {"keywinlotteryt", show(data.winLotteryTime), "0", [this] { data.setWinLotteryTime(104); }, "104"},
            {"firstshowwinl", show(data.firstShowWinLottery), "true", [this] { data.setFirstShowWinL(); }, "false"},
            {"keywinlcount", show(data.winLotteryCount), "0", [this] { data.setWinLotteryCount(5); }, "5"},
            {"keymainlcount", show(data.mainLotteryCount), "0", [this] { data.setMainLotteryCount(6); }, "6"},
            {"isrestore", show(data.needRestore), "true", [this] { data.setReStore(); }, "false"},
            {"giftpacktime", show(data.giftTime), "0", [this] { data.setgiftTime(4'102'444'800); }, "4102444800"},
            {"giftrewardtype", show(data.giftType), "0", [this] { data.setGiftType(2); }, "2"},
            {"gift099", show(data.gift099), "true", [this] { data.setGift099One(); }, "false"},
            {"keyathenatime", show(data.athenaTime), "0", [this] { data.setAthenaTime(106); }, "106"},
            {"keyisopenathena", show(data.athenaNotOpened), "true", [this] { data.openAthenaTime(); }, "false"},
            {"keyfirstshowlp", show(data.firstShowLegendPack), "true", [this] { data.setFirstShowLPack(false); },
             "false"},
            {"keybuylpack", show(data.legendPackBought), "false", [this] { data.setBuyLPack(true); }, "true"},
            {"keylegendptime", show(data.legendPackTime), "0", [this] { data.setLegendPTime(107); }, "107"},
            {"keyHallowngift", show(data.halloweenBought), "000", [this] { data.setBuyHallowenGift(0); }, "001"},
            {"keygiveHallowngift", show(data.halloweenGiven), "000", [this] { data.setGiveHallowenGift(1); }, "010"},
            {"keyhallowncost", show(data.halloweenCost), "0",
             [this] {
                 // The cost adds up, 1.5 + 1 = 2.5, and the fraction must survive storage. Both
                 // values are exact in binary floating point, so comparing their text is reliable.
                 data.setHallowenCost(1.5f);
                 data.setHallowenCost(1);
             },
             "2.5"},
            {"keycloeschirs", show(data.christmasOpen), "true", [this] { data.setIsCloseChirs(); }, "false"},
            {"keychirtmasstr", show(data.christmasItemIds), "", [this] { data.setChirtmasItemID("6,1,0"); }, "6,1,0"},
            {"keytotalbellcount", show(data.totalBellCount), "0",
             [this] {
                 // The setter changes memory only. Without the save the store would stay as it was
                 // and the row would fail.
                 data.setTotalBellCount(8);
                 data.save(TotalBells);
             },
             "8"},
            {"keycurbellcount", show(data.curBellCount), "0",
             [this] {
                 // The current count has a save part of its own, so this writes its key and leaves
                 // the total's key alone.
                 data.setCurBellCount(9);
                 data.save(CurrentBells);
             },
             "9"},
            {"keychirsshop", show(data.christmasRefreshesLeft), "3", [this] { data.setChirsShopRefCount(-1); }, "2"},
            {"keychirssold", show(data.christmasSold), "00000",
             [this] {
                 // If the reset had left the first slot marked, the text would end as "10001"
                 // instead of "10000".
                 data.setChirsSold(0);
                 data.resetChirsSold();
                 data.setChirsSold(4);
             },
             "10000"},
            {"kyechirsreward", show(data.christmasRewardsTaken), "00000", [this] { data.setChirsReward(3); }, "01000"},
        };
    }

    // Rows for the economy, the wingmen and the PvP state. The supply pack time 2147483648 is one
    // more than the largest signed 32-bit integer, so a narrower type on the path would change it.
    std::vector<SavedValue> otherManagers() {
        return {
            {"star", show(economy.stars), "0",
             [this] {
                 // Stars are gathered in memory and reach the store only through save(Stars).
                 economy.plusStars(6);
                 economy.save(Stars);
             },
             "6"},
            {"jewel", show(economy.jewels), "0", [this] { economy.plusJewel(15); }, "15", MASKED},
            {"isuseleftwingman", show(wingmen.leftWingmanID), "0", [this] { wingmen.setLeftWingmanID(3); }, "3"},
            {"isuserightwingman", show(wingmen.rightWingmanID), "0", [this] { wingmen.setRightWingmanID(4); }, "4"},
            {"wingmanlevellimit9", show(wingmen.wingmanLevelLimit[9]), "1",
             [this] { wingmen.setWingmanLevelLimit(9, -1); }, "2"},
            {"wingmanlevelcount0", show(wingmen.wingmanLevelCount[0]), "0",
             [this] {
                 // The count adds up and accepts negative steps: 5 - 2 = 3.
                 wingmen.setWingmanLevelCount(0, 5);
                 wingmen.setWingmanLevelCount(0, -2);
             },
             "3"},
            {"wingmanunclockstatus", show(wingmen.wingmanUnlocked), "0000000001",
             [this] { wingmen.setWingmanUnclock(9); }, "1000000001"},
            {"bestairid", show(wingmen.bestAirID), "1",
             [this] {
                 // The setter does not write. The save does, and as this value is masked it renews
                 // the offset list too.
                 wingmen.setBestAirID(12);
                 wingmen.save(BestAir);
             },
             "12", MASKED},
            {"wingmancoin", show(wingmen.wingmanCoin), "1000",
             [this] {
                 // The amount is passed and stored as decimal text because it outgrows 32 bits.
                 // The starting 1000 plus 99999999999000 makes 100000000000000, a sum that carries
                 // through all the nines.
                 wingmen.addWingmanCoin("99999999999000");
                 wingmen.save(WingmanCoin);
             },
             "100000000000000"},
            {"adspeedtimecount", show(wingmen.adSpeedCount), "0",
             [this] {
                 // The field is assigned directly, so nothing reaches the store until its own part
                 // is saved.
                 wingmen.adSpeedCount = 2;
                 wingmen.save(SpeedUpCount);
             },
             "2"},
            {"adbuyairplanetime", show(wingmen.adBuyTime), "0", [this] { wingmen.setAdBuyTime(108); }, "108"},
            {"onlinetime", show(wingmen.onlineTime), "0", [this] { wingmen.setOnlineTime(109); }, "109"},
            {"ufotime", show(wingmen.ufoTime), "0", [this] { wingmen.setUFOTime(110); }, "110"},
            {"1draw", show(wingmen.singleDrawCount), "0", [this] { wingmen.set1DrawCount(); }, "1", MASKED},
            {"10draw", show(wingmen.tenDrawCount), "0", [this] { wingmen.set10DrawCount(); }, "1", MASKED},
            {"ufoaircount", show(wingmen.ufoAirCount), "0", [this] { wingmen.setUfoAirCount(4); }, "4"},
            {"pvpversion", show(pvp.pvpVersion), "1", [this] { pvp.setPvpVersion(2); }, "2"},
            {"pvpwincount", show(pvp.winCount), "0",
             [this] {
                 // What came before the 0 must not count: the result is 2, not 9 + 2 = 11.
                 pvp.setPvpWinCount(9);
                 pvp.setPvpWinCount(0);
                 pvp.setPvpWinCount(2);
             },
             "2"},
            {"pvptotalcount", show(pvp.totalCount), "0",
             [this] {
                 // This one adds its argument, 1 + 2 = 3.
                 pvp.setPvpTotalCount(1);
                 pvp.setPvpTotalCount(2);
             },
             "3"},
            {"pvpcoin", show(pvp.pvpCoin), "0", [this] { pvp.plusPvpCoin(-5); }, "-5", MASKED},
            {"getrankreward", show(pvp.rankRewards), "0000000",
             [this] {
                 // A reset that failed to clear slot 3 would give "0001001" instead of "0000001".
                 pvp.setRankReward(3);
                 pvp.resetRankReward();
                 pvp.setRankReward(0);
             },
             "0000001"},
            {"getreceivereward", show(pvp.rewardsTaken), "0000000",
             [this] {
                 // Slot 0 must be gone after the reset, or the text would read "1000001".
                 pvp.setReceiveReward(0);
                 pvp.resetReceiveReward();
                 pvp.setReceiveReward(6);
             },
             "1000000"},
            {"buypvpitem", show(pvp.shopSlotsSold), "000000",
             [this] {
                 // Without a working reset the text would read "100001", with both the first and
                 // the last slot sold.
                 pvp.setBuyPvpItem(0);
                 pvp.resetBuyPvpItem();
                 pvp.setBuyPvpItem(5);
             },
             "100000"},
            {"mintlevel", show(pvp.mineLevel), "0", [this] { pvp.setMintLevel(); }, "1"},
            {"minttime", show(pvp.mineTime), "0", [this] { pvp.setMintTime(111); }, "111"},
            {"pvpshoptime", show(pvp.shopTime), "0", [this] { pvp.setPvpShopTime(112); }, "112"},
            {"pvpshopadc", show(pvp.shopAdCount), "0",
             [this] {
                 // A 0 does not clear this count, which stays at 2.
                 pvp.setPvpShopAdCount(2);
                 pvp.setPvpShopAdCount(0);
             },
             "2"},
            {"pvpexit", show(pvp.pvpExit), "false", [this] { pvp.setPvpExit(true); }, "true"},
            {"upgradeMintc", show(pvp.mineUpgradeCount), "0", [this] { pvp.setUpdateMintC(); }, "1"},
            {"pvpshopitemid", show(pvp.shopItemIds), "", [this] { pvp.setPvpItemID("0,1"); }, "0,1"},
            {"pvp1stcount", show(pvp.firstPlaceCount), "0", [this] { pvp.setPvp1stCount(); }, "1"},
            {"minetotalcoin", show(pvp.mineTotalCoin), "0", [this] { pvp.setMineCoinCount(70); }, "70"},
            {"keypvp3win", show(pvp.winStreak), "0", [this] { pvp.setPvp3Win(3); }, "3"},
            {"keybuyspack", show(pvp.supplyPackOnOffer), "false", [this] { pvp.setBuySupplyPack(true); }, "true"},
            {"keysupplytime", show(pvp.supplyPackTime), "0", [this] { pvp.setSpupplyPTime(2'147'483'648); },
             "2147483648"},
        };
    }

    // Joins the tables in a fixed order, which tests keep when they run the changes. Each call
    // builds new rows that read the same live fields.
    std::vector<SavedValue> everyValue() {
        std::vector<SavedValue> all;
        // The braced list lives until the loop ends and its elements are const, so the rows are
        // copied, not moved.
        for (const auto& group : {settings(), progress(), counters(), offers(), otherManagers()}) {
            all.insert(all.end(), group.begin(), group.end());
        }
        return all;
    }

    // Runs a change and returns the keys that are new or hold another text afterwards. A rewrite
    // with the same text goes unnoticed, and so does an erased key, since only the keys present at
    // the end are looked at. The result is sorted, which lets callers list the expected keys in
    // order.
    std::set<std::string> keysChangedBy(const std::function<void()>& change) {
        // Must be a copy taken before the change; a reference to the live contents would compare
        // the store with itself.
        const auto before = store.all();
        change();
        std::set<std::string> keys;
        for (const auto& [key, text] : store.all()) {
            if (!before.contains(key) || before.at(key) != text) {
                keys.insert(key);
            }
        }
        return keys;
    }
};

TEST_F(SavedState, EachSetterWritesItsOwnKeyAndEverythingSurvivesARestart) {
    const std::vector<SavedValue> values = everyValue();
    for (const SavedValue& value : values) {
        SCOPED_TRACE(value.key);
        // The fresh text is checked before this row's own change but after the changes of the rows
        // ahead of it, so it also shows that none of them spilled into this field.
        EXPECT_EQ(value.read(), value.fresh);
        // For a plain row both initializers are the same key and the set keeps it once. For a
        // masked row the set holds the key and the offset list.
        EXPECT_EQ(keysChangedBy(value.change),
                  (std::set<std::string>{value.key, value.masked ? MASKS_KEY : value.key}));
        // A masked number is stored shifted by its offset and so must differ from the plain text,
        // while any other value must be stored exactly as shown.
        EXPECT_EQ(store.getString(value.key) != value.changed, value.masked) << store.getString(value.key);
    }
    // The restart comes after all the rows have written, so a later write that damaged an earlier
    // value would show in the loop below.
    restart();
    for (const SavedValue& value : values) {
        EXPECT_EQ(value.read(), value.changed) << value.key;
    }
}

TEST_F(SavedState, JunkGivesTheDefaults) {
    // For these keys any text is a valid value, so junk would be kept and not replaced by a
    // default. They are left out of the junk.
    const std::set<std::string> freeTexts{"setlanguage", "isoversion", "keyfbid", "keychirtmasstr", "pvpshopitemid"};
    // The samples cover letters, nothing at all, a sign without digits, and bytes that are not
    // valid UTF-8 mixed with list separators.
    for (const char* junk : {"junk", "", "-", "\xff\xfe,,x"}) {
        for (const SavedValue& value : everyValue()) {
            store.setString(value.key, freeTexts.contains(value.key) ? "" : junk);
        }
        // Keys that have no row in the tables, among them the offset list and two lists of the
        // hangar.
        for (const char* key : {MASKS_KEY, "coin", "prakingairid", "smallairbuycount", "username"}) {
            store.setString(key, junk);
        }
        store.erase("username");
        restart();
        for (const SavedValue& value : everyValue()) {
            // The wingman coin tells a missing entry from an unreadable one: with no entry it
            // starts at 1000, with junk it reads as 0.
            EXPECT_EQ(value.read(), value.key == "wingmancoin" ? "0" : value.fresh) << value.key << " = " << junk;
        }
        EXPECT_EQ(economy.coins, 0);
        EXPECT_EQ(wingmen.getParkingAirID(0), WingmanManager::EMPTY_SLOT);
    }
}

// Loads the largest and smallest int into the saved keys and then runs calculations and setters on
// top. Most of these calls have no expectation of their own; they have to cope with such a start
// and return.
TEST_F(SavedState, ExtremeNumbersBreakNoRule) {
    engine.writeFile("car.csv", "growth,price\n1150,100\n");
    for (int extreme : {INT_MAX, INT_MIN}) {
        for (const SavedValue& value : everyValue()) {
            // Keys of texts and bit texts get the number as well, so their readers meet digits
            // they do not expect.
            store.setInt(value.key, extreme);
        }
        // Keys outside the tables. Writing one number over the offset list leaves it with a single
        // entry, which belongs to the first slot, that of normalboxcount.
        for (const char* key : {MASKS_KEY, "smallairbuycount", "pvpstar", "pvpRank", "wingmanlevellimit0"}) {
            store.setInt(key, extreme);
        }
        restart();
        EXPECT_NE(wingmen.bugGoldPriceAdd(1), "0");
        EXPECT_GE(pvp.getPvpRank().stars, 0);
        data.planeTotalPower();
        data.getAthenaT();
        wingmen.timeRemaining();
        wingmen.setBestAirID(0);
        AchievementManager::getInstance().checkAchievementStatus();
        DailyTaskManager::getInstance().initDailyTask();
        // Runs the setters from the extreme state, so those that add must handle a count already
        // at the end of its range.
        for (const SavedValue& value : everyValue()) {
            value.change();
        }
        // Coins stop at the top of the range: whatever was loaded, adding INT_MAX twice must end
        // at INT_MAX and not wrap to a negative number.
        economy.plusCoin(INT_MAX);
        economy.plusCoin(INT_MAX);
        EXPECT_EQ(economy.coins, INT_MAX);
        // The plain sum would be INT_MAX + INT_MIN = -1, and a balance below zero is held at 0.
        economy.plusCoin(INT_MIN);
        EXPECT_EQ(economy.coins, 0);
    }
}

TEST_F(SavedState, ACounterBeyondWhatTheGameReachesIsReadAtItsNearerEnd) {
    // One key with pairs of the number put in the store and the number the game should read. The
    // pairs probe the limits from both sides: for normallevel 261 is kept and 262 becomes 261,
    // while counters without an upper limit keep INT_MAX.
    struct Case {
        const char* key;
        std::function<int()> read;
        std::vector<std::pair<int, int>> storedAndRead;
    };
    const std::vector<Case> cases{
        {"normallevel", [this] { return data.topLevel; }, {{INT_MIN, 1}, {0, 1}, {42, 42}, {261, 261}, {262, 261}}},
        {"planelevellimit0", [this] { return data.planeLevelLimit[0]; }, {{2, 3}, {5, 5}, {INT_MAX, 9}}},
        {"planepowerlevel3", [this] { return data.planePowerLevel[3]; }, {{-1, 0}, {10, 10}, {11, 10}}},
        {"keyplanedodgelevel5", [this] { return data.planeDodgeLevel[5]; }, {{INT_MIN, 0}, {21, 20}}},
        {"findbossindex", [this] { return data.findBossIndex; }, {{-2, -1}, {-1, -1}, {32, 32}, {33, 32}}},
        {"dailytaskindex", [this] { return data.todayTaskIndex; }, {{-1, 0}, {2, 2}, {3, 2}}},
        {"signinindex", [this] { return data.signInIndex; }, {{-1, 0}, {28, 28}, {29, 28}}},
        {"endlesswaveindex", [this] { return data.endlessWaveIndex; }, {{INT_MIN, 0}, {0, 0}, {INT_MAX, INT_MAX}}},
        {"acccostcoincount", [this] { return data.accCostCoinCount; }, {{INT_MIN, 0}, {INT_MAX, INT_MAX}}},
        {"coin", [this] { return economy.coins; }, {{-5, 0}, {7, 7}}},
        {"bestairid", [this] { return wingmen.bestAirID; }, {{0, 1}, {36, 35}}},
        {"wingmanlevellimit2", [this] { return wingmen.wingmanLevelLimit[2]; }, {{0, 1}, {10, 9}}},
        {"mintlevel", [this] { return pvp.mineLevel; }, {{-3, 0}, {3, 3}}},
    };
    for (const auto& [key, read, storedAndRead] : cases) {
        for (auto [stored, expected] : storedAndRead) {
            // Some of these keys are masked. With a leftover offset of, say, 1000, a stored 42
            // would be read as -958 and pulled up to 1, so the list is removed and the numbers are
            // read as they stand.
            store.erase(MASKS_KEY);
            store.setInt(key, stored);
            restart();
            EXPECT_EQ(read(), expected) << key << " = " << stored;
            // Limiting happens on the loaded copy only. The store keeps the odd number until
            // something saves the value.
            EXPECT_EQ(store.getInt(key, 0), stored) << key << " is not written back";
        }
    }
}

TEST_F(SavedState, EachMaskedKeyIsReadWithItsOwnSlot) {
    // The empty entry takes no slot, so 1001 belongs to the second one. The list has thirteen
    // slots, and the 99 after them is ignored.
    store.setString(MASKS_KEY, "1000,,1001,1002,1003,1004,1005,1006,1007,1008,1009,-1010,1011,1012,99,");
    // The first load finds offsets but no values. The defaults must come out as they are, not as a
    // default minus an offset.
    loadManagers();
    EXPECT_EQ(data.topLevel, 1) << "an absent key is not shifted";
    EXPECT_EQ(economy.coins, 0);

    for (const char* key : {"normalboxcount", "epicboxcount", "pvpcoin", "coin", "jewel", "bestairid", "1draw",
                            "10draw", "mintlevel", "watchadcount", "normallevel", "debriscount"}) {
        // All keys get the same number, so a difference between the results can come only from the
        // offset each one used. Reading subtracts it: the coin slot holds 1003 and gives 1020 -
        // 1003 = 17.
        store.setInt(key, 1020);
    }
    loadManagers();
    // Order follows the slots, with 15 absent because no key checked here uses the slot of 1005.
    // The negative offset raises the value, 1020 + 1010 = 2030. The results lie within the limits
    // applied on reading, so limiting cannot hide a wrong slot.
    EXPECT_THAT((std::vector{data.normalBoxCount, data.epicBoxCount, pvp.pvpCoin, economy.coins, economy.jewels,
                             wingmen.bestAirID, wingmen.singleDrawCount, wingmen.tenDrawCount, pvp.mineLevel,
                             data.watchADCount, data.topLevel, data.titanDebrisCount}),
                ElementsAre(20, 19, 18, 17, 16, 14, 13, 12, 11, 2030, 9, 8));
}

TEST_F(SavedState, EveryMaskedWriteDrawsANewOffset) {
    std::set<int> offsets;
    for (int i = 0; i < 200; ++i) {
        // Adding nothing keeps the balance at 0 yet still writes, so the stored number is the
        // offset itself.
        economy.plusCoin(0);
        const int offset = store.getInt("coin");
        // An offset is 1000 to 10999 in size with either sign, so a masked number never equals the
        // plain one.
        EXPECT_THAT(std::abs(offset), testing::AllOf(testing::Ge(1000), testing::Le(10999)));
        // Coins use the fourth slot. The other slots stay 0 because nothing else has been written,
        // and the list ends with a comma.
        EXPECT_EQ(store.getString(MASKS_KEY), "0,0,0," + std::to_string(offset) + ",0,0,0,0,0,0,0,0,0,");
        offsets.insert(offset);
    }
    // There are 20000 possible offsets, so 200 even draws repeat about once on average. Allowing
    // 19 repeats leaves a wide margin for chance while still catching a fixed or rarely changing
    // offset.
    EXPECT_GT(offsets.size(), 180u);
    // The set is sorted, so its first and last elements show whether both signs were drawn.
    EXPECT_LT(*offsets.begin(), 0);
    EXPECT_GT(*offsets.rbegin(), 0);
}

TEST_F(SavedState, BitTextsFillFromTheRightAndAreCutOnTheRight) {
    // Both texts are six characters wide. "11" is filled with zeros on the left to "000011", and
    // "10000111" keeps its first six characters, "100001". With "1x21" the two readers differ:
    // daily tasks take the unknown characters as 0 and give "001001", while the shop slots drop
    // the whole text.
    for (auto [stored, claimed, pvpSlots] :
         {std::tuple{"11", "000011", "000011"}, {"10000111", "100001", "100001"}, {"1x21", "001001", "000000"}}) {
        store.setString("dailytaskcomplete", stored);
        store.setString("buypvpitem", stored);
        loadManagers();
        EXPECT_EQ(data.dailyTasksClaimed.toText(), claimed);
        EXPECT_EQ(pvp.shopSlotsSold.toText(), pvpSlots);
    }
}

TEST_F(SavedState, StarsBellsAndTheHangarAreWrittenOnlyByTheirSave) {
    // Touches the fields that change often during play. None of these calls may write by itself,
    // which the first expectation below confirms.
    const auto changeAll = [this] {
        economy.plusStars(3);
        data.setTotalBellCount(5);
        data.setCurBellCount(4);
        // Lies above the highest wingman, 35. It is written as it is and limited only when read
        // back.
        wingmen.parking[0] = 40;
        wingmen.parking[1] = WingmanManager::UNOPENED_BOX;
        // The last of the fifteen places, so the whole length of the list is exercised.
        wingmen.parking[14] = 2;
        wingmen.setParkingAirIsRun(14, true);
        wingmen.setBuySmallAir(34);
        wingmen.subWingmanCoin(1);
        wingmen.speeding = true;
        wingmen.speedStartTime = 77;
        wingmen.adSpeedCount = 1;
        wingmen.canWatchAd = false;
        wingmen.ufoType = 1;
    };
    EXPECT_THAT(keysChangedBy(changeAll), ElementsAre());
    // The parts are shared by all the managers, and a manager asked to save a part it does not own
    // writes nothing.
    EXPECT_THAT(keysChangedBy([this] { economy.save(Bells), data.save(Stars), wingmen.save(Stars); }), ElementsAre());
    // Bells is a group that covers both bell counts, which can also be saved one at a time.
    EXPECT_THAT(keysChangedBy([this] { data.save(Bells); }), ElementsAre("keycurbellcount", "keytotalbellcount"));
    for (auto [part, key] :
         {std::pair{BuyCounts, "smallairbuycount"}, {Parking, "prakingairid"}, {RunFlags, "parkingisrun"}}) {
        EXPECT_THAT(keysChangedBy([this, part = part] { wingmen.save(part); }), ElementsAre(key));
        // Removes the entry so that the group save below shows it as new. Left in place, the same
        // text would be written again and the comparison would miss it.
        store.erase(key);
    }
    // Hangar writes the whole group at once. The offset list appears because the best wingman is
    // masked, while the speed-up count is not part of the group. The names are in alphabetical
    // order because the set is sorted.
    EXPECT_THAT(keysChangedBy([this] { wingmen.save(Hangar); }),
                ElementsAre("bestairid", MASKS_KEY, "iscanwatchad", "isspeeding", "parkingisrun", "prakingairid",
                            "smallairbuycount", "speedretime", "ufotype", "wingmancoin"));
    // The unopened box in the second place is written as -1, just like the places nothing was put
    // in.
    EXPECT_EQ(store.getString("prakingairid"), "40,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,2,");
    EXPECT_EQ(store.getString("parkingisrun"), "0,0,0,0,0,0,0,0,0,0,0,0,0,0,1,");

    restart();
    // The stars were never saved and fall back to 0, while both bell counts return.
    EXPECT_EQ(std::tuple(economy.stars, data.totalBellCount, data.curBellCount), std::tuple(0, 5, 4));
    // The stored 40 comes back as 35, the highest wingman. The unopened box is not restored as
    // such and reads as -1.
    EXPECT_EQ(std::tuple(wingmen.getParkingAirID(0), wingmen.getParkingAirID(1), wingmen.buyCounts[34]),
              std::tuple(35, -1, 1));
    EXPECT_EQ(std::tuple(wingmen.getParkingAirIsRun(13), wingmen.getParkingAirIsRun(14)), std::tuple(false, true));
    // The speed-up count was 1 in memory but returns as 0, since Hangar leaves it out. The other
    // fields return as they were set.
    EXPECT_EQ(
        std::tuple(wingmen.speeding, wingmen.speedStartTime, wingmen.adSpeedCount, wingmen.canWatchAd, wingmen.ufoType),
        std::tuple(true, 77, 0, false, 1));
}

TEST_F(SavedState, NumbersOutOfRangeReadAsNothingAndWriteNothing) {
    const auto strayWrites = [this] {
        // Below the range, then 261, which is the first level number past the 260 allowed, then
        // far outside. For the shorter lists 261 is simply out of range as well.
        for (int index : {-1, 261, 1000}) {
            data.setIsPassLevelMode(index, 0);
            data.setIsPassLevelMode(1, index);
            data.setIsLevelTeached(index);
            data.setIsPassBossMode(index, 0);
            data.setBossDiffModeGetJewel(index, 0, 5);
            data.setBossDiffModeGetJewel(0, index, 5);
            data.setPlaneUnclock(index);
            data.setLevelLimit(index, 9);
            data.setPropCount(index, 5);
            data.setPropType(index, true);
            data.setAchievementComplete(index);
            data.setDailyNumManager(static_cast<DailyTaskType>(index), 5);
            // Assigns through the subscript itself, so an index out of range must lead to
            // something that can be written to without being kept: the read that follows has to
            // give 0.
            data.levelFailCount[index] = 5;
            wingmen.setWingmanUnclock(index);
            wingmen.setWingmanLevelCount(index, 5);
            EXPECT_EQ(data.getPropCount(index) + data.getBossDiffModeGetJewel(index, 0) + data.levelFailCount[index],
                      0);
            EXPECT_FALSE(data.getPropType(index) || data.getIsPassLevelMode(index, 0));
            // An unknown daily counter answers -1, whereas the other reads here answer 0 or false.
            EXPECT_EQ(data.getDailyNumManager(static_cast<DailyTaskType>(index)), -1);
        }
        // Levels are numbered from 1, so 0 is outside too. It is tried apart from the loop because
        // 0 is a valid index for the other setters.
        data.setIsPassLevelMode(0, 0);
    };
    EXPECT_THAT(keysChangedBy(strayWrites), ElementsAre());
    // A refused change must not announce itself either, so no event may be waiting.
    EXPECT_THAT(takeEvents(), ElementsAre());
}

// A list is read as far as its own entries: what a save holds beyond them costs nothing.
TEST(SavedList, ReadsItsEntriesAndNothingBeyond) {
    // Occurs in none of the texts, so a place that was filled in can be told from one that was
    // read.
    constexpr int FALLBACK = -9;
    using Entries = std::vector<int>;
    // A missing entry at the end takes the fallback. Empty entries are skipped without using a
    // place, so ",,4,,5," gives 4 and 5 first, but an unreadable one such as "x" does use its
    // place and leaves the fallback there. The 8 and 9 find no place and are dropped.
    for (const auto& [text, read] : {std::pair<std::string, Entries>{"1,2,3,", {1, 2, 3}},
                                     {"1,2", {1, 2, FALLBACK}},
                                     {",,4,,5,", {4, 5, FALLBACK}},
                                     {"x,-6,7,8,9,", {FALLBACK, -6, 7}},
                                     {"", {FALLBACK, FALLBACK, FALLBACK}}}) {
        // The size of the vector decides how many entries are read; decoding fills it and does not
        // make it grow.
        Entries items(3);
        SavedFields::decodeList(text, items, FALLBACK);
        EXPECT_EQ(items, read) << text;
    }
    // Each entry too long to be kept inside a text of its own.
    std::string endless;
    for (int entry = 0; entry < 1'000'000; ++entry)
        endless += "0000000000000001,";
    Entries items(40);
    // Starts after the long text and the vector have been built, so their own allocations stay out
    // of the count.
    const support::AllocationCounter allocations;
    SavedFields::decodeList(endless, items, FALLBACK);
    // Leaves room for about two allocations per wanted entry. Splitting the whole text first would
    // need space for a million entries and go far beyond it.
    EXPECT_LT(allocations.count(), 100u);
    // Leading zeros do not matter: each of the forty entries reads as 1.
    EXPECT_EQ(items, Entries(40, 1));
}

} // namespace
