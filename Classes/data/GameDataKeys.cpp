// Every key of the player state, with its kind and default. The spellings are those of existing saves.

#include "data/GameData.h"
#include "data/SignInManager.h"

#include <array>

namespace {

/// By DailyTaskType.
constexpr std::array<const char*, DAILY_TASK_TYPE_COUNT> DAILY_COUNTER_KEYS{
    "playnormalcount",   "beatbosscount", "playendlesscount", "palylottery",  "buypropcount", "getstarscount",
    "upgradeplanecount", "costcoincount", "costdiamondcount", "getcoincount", "openboxcount",
};

/// By PropKind.
constexpr std::array<const char*, PropKind::COUNT> PROP_KEYS{
    "propfirecount", "propmaxfirecount", "proplifecount", "propbombcount", "propshiledcount",
};

using Bounds = SavedFields::Bounds;

/// One past the last level once every level is won.
constexpr Bounds OPEN_LEVEL{1, LEVEL_COUNT + 1};
// The least value, 3, is also the default in declarePlaneAndGoodsKeys, so a plane the player has
// never upgraded sits at the bottom of the range.
constexpr Bounds PLANE_LEVEL_LIMIT{3, MAX_LEVEL_LIMIT};
// isCanShowPoint treats MAX_POWER_LEVEL as the step with nothing left to buy, so this upper end
// and that check have to stay the same.
constexpr Bounds POWER_LEVEL{0, MAX_POWER_LEVEL};
constexpr Bounds DODGE_LEVEL{0, MAX_DODGE_LEVEL};
// Bosses count from 0, so -1 lies just below the first one and can serve as the default without
// pointing at a boss.
constexpr Bounds FOUND_BOSS{-1, BOSS_COUNT - 1};
constexpr Bounds TASK_SET{0, 2};
// A count of days and not an index, which is why CYCLE_DAYS itself is still in range:
// setSignInIndex adds 1 to it and resetSignIn28Days puts it back to 0.
constexpr Bounds SIGNED_DAYS{0, SignInManager::CYCLE_DAYS};
/// A cloud save without one restores 0, and then the end of a run gives no boxes.
constexpr Bounds WAVE{.least = 0};

} // namespace

// The index is appended in decimal with no padding, so plane 3 reads "planelevellimit3" and plane
// 12 reads "planelevellimit12". Renumbering the planes would hand each one another plane's saved
// progress.
std::string GameData::getPlaneLevelLimitKey(int plane) {
    return "planelevellimit" + std::to_string(plane);
}

std::string GameData::getPlanePowerLevelKey(int plane) {
    return "planepowerlevel" + std::to_string(plane);
}

// This prefix starts with "key", unlike those of the limit and power level. Making them alike
// would lose the dodge levels in existing saves.
std::string GameData::getPlaneDodgeLevelKey(int plane) {
    return "keyplanedodgelevel" + std::to_string(plane);
}

std::string GameData::getPlaneShipKey(int plane) {
    return "planeshipcount" + std::to_string(plane);
}

std::string GameData::getAchievementTypeKey(int achievementLevel) {
    return "achievementcomplete" + std::to_string(achievementLevel);
}

// Takes the index from 0, not the level number from 1 that setIsPassLevelMode is given: level 5 is
// kept under "ispassmode4".
std::string GameData::getLevelIndexKey(int levelIndex) {
    return "ispassmode" + std::to_string(levelIndex);
}

std::string GameData::getBossIndexKey(int boss) {
    return "passbossmode" + std::to_string(boss);
}

std::string GameData::getDiffBossDieIndexKey(int difficulty) {
    return "diffbossdiecount" + std::to_string(difficulty);
}

// The two numbers run together, so boss 1 at difficulty 2 gives "bossjewelcount12". The keys stay
// distinct while a difficulty has one digit; boss 1 with difficulty 12 and boss 11 with difficulty
// 2 would share "bossjewelcount112".
std::string GameData::getDiffBossGetJewelKey(int boss, int difficulty) {
    return "bossjewelcount" + std::to_string(boss) + std::to_string(difficulty);
}

// Ties members to their saved keys, group by group. A key may appear once over all groups, since
// two members under the same key would share one saved value. The setters pass these same members
// to saved, so a new member needs its declaration here before a setter can rely on it.
void GameData::declareKeys() {
    saved.declareList(masks, "confusioncoefficient", 0); // First: masked keys are read with it.
    declareSettingKeys();
    declareLevelKeys();
    declarePlaneAndGoodsKeys();
    declareDailyKeys();
    declareOfferKeys();
}

// Defaults are what a player without a save gets. The flags do not all start the same way:
// firstLoginFB starts true and is cleared by its setter, while ratedUs starts false and is set by
// its own.
void GameData::declareSettingKeys() {
    saved.declare(musicOn, "musicswitch", true);
    saved.declare(soundOn, "soundswitch", true);
    saved.declare(language, "setlanguage", "");
    saved.declare(iosVersion, "isoversion", "");
    saved.declare(fbUserId, "keyfbid", "");
    saved.declare(firstLoginFB, "isfirstloginfb", true);
    saved.declare(ratedUs, "keyisrateus", false);
    saved.declare(newUserLog, "keynewuserlog", false);
    saved.declare(showWebView, "keyshowwebview", true);
    saved.declare(tips, "istips", false);

    // Each masked member names a MaskSlot of its own, here and in the level and goods groups. A
    // new masked member needs a slot that no other one uses.
    saved.declareMasked(watchADCount, "watchadcount", 0, MaskSlot::VideosWatched, NEVER_NEGATIVE);
    saved.declare(adsRemoved, "ispaytoclosead", false);
    saved.declare(adsRemovedToday, "removadoneday", false);
    saved.declare(foreverVip, "foreverVip", false);
    saved.declare(popRewardAD, "ispoprewardad", true);
    saved.declare(subAdCount, "subadcount", 0, NEVER_NEGATIVE);
    saved.declare(freeOneAD, "isfreeonead", true);
    saved.declare(refreshReward, "refrehsreward", false);
}

void GameData::declareLevelKeys() {
    // Levels are numbered from 1 here, hence the default 1, while levelPassed and levelsTeached
    // are indexed from 0.
    saved.declareMasked(topLevel, "normallevel", 1, MaskSlot::TopLevel, OPEN_LEVEL);
    saved.declare(hasShownTeach, "showteach", false);
    saved.declareBits(levelsTeached, "propteachlevel");
    // One set of bits per level, with one bit per difficulty: setIsPassLevelMode picks the set by
    // level and the bit by difficulty.
    for (int index = 0; index < LEVEL_COUNT; ++index) {
        saved.declareBits(levelPassed[index], getLevelIndexKey(index));
    }

    saved.declare(findBossIndex, "findbossindex", -1, FOUND_BOSS);
    saved.declareBits(bossRewardTaken, "isgetbossreward");
    saved.declare(firstCompeteBoss, "firstcompeteboss", true);
    saved.declare(firstBeatBoss, "firstbeatboss", true);
    for (int boss = 0; boss < BOSS_COUNT; ++boss) {
        saved.declareBits(bossPassed[boss], getBossIndexKey(boss));
        // Jewels are counted for each pair of boss and difficulty, so this inner loop declares
        // BOSS_COUNT times Difficulty::COUNT keys in all.
        for (int difficulty = 0; difficulty < Difficulty::COUNT; ++difficulty) {
            saved.declare(bossJewels[boss][difficulty], getDiffBossGetJewelKey(boss, difficulty), 0, NEVER_NEGATIVE);
        }
    }
    // These kills are counted by difficulty alone, over all bosses, and so stand outside the boss
    // loop.
    for (int difficulty = 0; difficulty < Difficulty::COUNT; ++difficulty) {
        saved.declare(bossKillsByDifficulty[difficulty], getDiffBossDieIndexKey(difficulty), 0, NEVER_NEGATIVE);
    }

    saved.declare(highWave, "highwave", 0, NEVER_NEGATIVE);
    // The default and the least value differ on purpose of the range: a new player starts at wave
    // 1, yet a stored 0 is still accepted.
    saved.declare(endlessWaveIndex, "endlesswaveindex", 1, WAVE);
}

void GameData::declarePlaneAndGoodsKeys() {
    // The three ones stand for the three starting planes. With no bit set, planeTotalPower would
    // have no plane to add and would be left with the negated baseline, the wingmen and the tier.
    saved.declareBits(planeUnlocked, "planeunclockstatus", "00000000000111");
    saved.declareBits(planeReminded, "keyplaneremain");
    // Every plane gets its four keys, locked or not, so the arrays can be read for any plane from
    // 0 to PLANE_COUNT - 1 before it is unlocked.
    for (int plane = 0; plane < PLANE_COUNT; ++plane) {
        saved.declare(planeLevelLimit[plane], getPlaneLevelLimitKey(plane), 3, PLANE_LEVEL_LIMIT);
        saved.declare(planePowerLevel[plane], getPlanePowerLevelKey(plane), 0, POWER_LEVEL);
        saved.declare(planeDodgeLevel[plane], getPlaneDodgeLevelKey(plane), 0, DODGE_LEVEL);
        saved.declare(planeShipCount[plane], getPlaneShipKey(plane), 0, NEVER_NEGATIVE);
    }

    // PROP_KEYS has to follow the order of PropKind. Its size is fixed by COUNT, so a kind added
    // without a spelling still compiles and leaves a null pointer at the end, which this loop
    // would pass on as a key.
    for (int kind = 0; kind < PropKind::COUNT; ++kind) {
        saved.declare(propCounts[kind], PROP_KEYS[kind], 0, NEVER_NEGATIVE);
    }
    saved.declareMasked(titanDebrisCount, "debriscount", 0, MaskSlot::Debris, NEVER_NEGATIVE);
    saved.declareMasked(normalBoxCount, "normalboxcount", 0, MaskSlot::NormalBoxes, NEVER_NEGATIVE);
    saved.declareMasked(epicBoxCount, "epicboxcount", 0, MaskSlot::EpicBoxes, NEVER_NEGATIVE);
    saved.declareTime(normalBoxTime, "normalboxtime");
    saved.declareTime(epicBoxTime, "epicboxtime");
    saved.declare(firstOpenBox, "firstopenbox", true);
}

void GameData::declareDailyKeys() {
    // The order of DAILY_COUNTER_KEYS decides which counter gets which key. Swapping two entries
    // would swap the saved progress of two tasks, and a type added without an entry would get a
    // null key.
    for (int type = 0; type < DAILY_TASK_TYPE_COUNT; ++type) {
        saved.declare(dailyCounters[type], DAILY_COUNTER_KEYS[type], 0);
    }
    saved.declare(todayTaskIndex, "dailytaskindex", 0, TASK_SET);
    saved.declare(todayFirstCoins, "firstingamecoin", 0, NEVER_NEGATIVE);
    saved.declare(todayFirstJewels, "firstingamediamond", 0, NEVER_NEGATIVE);
    saved.declare(todayFirstStars, "firstingamestars", 0);
    saved.declareBits(dailyTasksClaimed, "dailytaskcomplete");
    saved.declareBits(dailyChestsTaken, "accdailytaskreward");
    saved.declare(signInIndex, "signinindex", 0, SIGNED_DAYS);
    saved.declare(hasSignInToday, "hassignintoday", false);
    saved.declare(signInShownToday, "showsignintoday", false);
    saved.declare(intervalDays, "everyotherdaypropsub", 0, NEVER_NEGATIVE);
    saved.declare(showPassLevelCount, "showpasslevelcount", 0);
    saved.declare(jewelUFOCount, "jewelCount", 0, NEVER_NEGATIVE);
    saved.declareTime(jewelUFOTime, "jeweladd");

    // Running totals, kept apart from the daily counters above: the setters add to them and do not
    // overwrite them.
    saved.declare(accCostCoinCount, "acccostcoincount", 0, NEVER_NEGATIVE);
    saved.declare(accCostJewelCount, "acccostjewelcount", 0, NEVER_NEGATIVE);
    saved.declare(accBeatEnemyCount, "accbeatenemycount", 0, NEVER_NEGATIVE);
    saved.declare(accBeatBossCount, "accbeatbosscount", 0, NEVER_NEGATIVE);
    saved.declare(accBuyPropCount, "accbuypropcount", 0, NEVER_NEGATIVE);
    saved.declare(accPlayLuckyCount, "accplayluckycount", 0, NEVER_NEGATIVE);
    saved.declare(accHeroDieCount, "accherodiecount", 0, NEVER_NEGATIVE);
    // One set of bits per achievement level, under "achievementcomplete0" and upwards.
    for (int level = 0; level < ACHIEVEMENT_LEVEL_COUNT; ++level) {
        saved.declareBits(achievementsClaimed[level], getAchievementTypeKey(level));
    }
}

void GameData::declareOfferKeys() {
    saved.declare(lotteryWatchVideo, "lotterywatchvideo", true);
    saved.declare(lotteryFreeSpin, "lotteryfreespin", false);
    saved.declareTime(lotteryTime, "freespintime");
    saved.declareTime(winLotteryTime, "keywinlotteryt");
    saved.declare(firstShowWinLottery, "firstshowwinl", true);
    saved.declare(winLotteryCount, "keywinlcount", 0, NEVER_NEGATIVE);
    saved.declare(mainLotteryCount, "keymainlcount", 0, NEVER_NEGATIVE);

    // True means the restore is still to be done; setReStore stores false.
    saved.declare(needRestore, "isrestore", true);
    saved.declareTime(giftTime, "giftpacktime");
    saved.declare(giftType, "giftrewardtype", 0);
    saved.declare(gift099, "gift099", true);
    saved.declareTime(athenaTime, "keyathenatime");
    // The key reads as the opposite of the member: true under "keyisopenathena" means not opened
    // yet, and openAthenaTime stores false. Go by the member when reading a save.
    saved.declare(athenaNotOpened, "keyisopenathena", true);
    saved.declare(firstShowLegendPack, "keyfirstshowlp", true);
    saved.declare(legendPackBought, "keybuylpack", false);
    saved.declareTime(legendPackTime, "keylegendptime");

    saved.declareBits(halloweenBought, "keyHallowngift");
    saved.declareBits(halloweenGiven, "keygiveHallowngift");
    saved.declare(halloweenCost, "keyhallowncost", 0);
    // Here too the key and the member point opposite ways: true means open, and setIsCloseChirs
    // stores false.
    saved.declare(christmasOpen, "keycloeschirs", true);
    saved.declare(christmasItemIds, "keychirtmasstr", "");
    saved.declare(totalBellCount, "keytotalbellcount", 0, NEVER_NEGATIVE);
    saved.declare(curBellCount, "keycurbellcount", 0, NEVER_NEGATIVE);
    // Starts at 3 and changes by the signed amount given to setChirsShopRefCount: an amount of -1
    // takes it from 3 to 2.
    saved.declare(christmasRefreshesLeft, "keychirsshop", 3);
    saved.declareBits(christmasSold, "keychirssold");
    saved.declareBits(christmasRewardsTaken, "kyechirsreward");
}
