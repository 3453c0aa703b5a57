/*
 * Plays through the level map and the forms that open over it, checking both what is on screen and
 * what is stored. The fixture brings a game to the cover; a test then writes the state it needs
 * into shared singletons such as GameData and changes to the menu scene, which acts on that state
 * as it opens. Two helpers differ only in how the scene is reached: a plain entry, or a return
 * from a level just won for the first time. Results are read from the map's items, from the list
 * of open forms and from the same singletons, so the state has to be set before the entry that
 * should react to it.
 */
#include "app/RuntimeConfigManager.h"
#include "app/gameStateM.h"
#include "app/host/QorSDK.h"
#include "battle/flow/DungeonManager.h"
#include "data/ECOManager.h"
#include "data/GameData.h"
#include "data/GameRules.h"
#include "data/tables/RDBosssData.h"
#include "data/tables/RunDataManager.h"
#include "forms/common/Navigation.h"
#include "forms/menus/start/LevelItem.h"
#include "forms/menus/start/LineItem.h"
#include "qorCore/component/ui/UIManager.h"
#include "tessel/base/Clock.h"
#include "tests/drive/Driver.h"
#include "tests/drive/Screen.h"

#include <gtest/gtest.h>

namespace {

using Forms = std::vector<std::string>;
using Return = qor::gameStateM::Return;

// Walks the tree depth first, a node before its children. A match does not end the descent, so
// matches nested in one another are found too, and the result keeps the order of the tree.
template <class T>
void collect(tessel::Node& node, std::vector<T*>& found) {
    if (auto* match = dynamic_cast<T*>(&node))
        found.push_back(match);
    for (const auto& child : node.getChildren())
        collect(*child, found);
}

// Searches the current form only, so controls on pop-ups are not found. The pointers are borrowed
// from the form, which is why the tests gather them again after the map has moved.
template <class T>
std::vector<T*> inMenu() {
    std::vector<T*> found;
    collect(*cc::UIManager::getInstance().getCurrentForm(), found);
    return found;
}

/// A returning player on the cover, with none of the day's pop-ups due.
class MainMenu : public testing::Test {
protected:
    MainMenu() {
        driver.run("set showteach 1\nwait cover");
        data.setFirstHasShowToday(true);
        data.removeAdsOfferPending = false;
    }

    // The top level is the one to be played next, so enter(12) shows 11 as passed and 13 as
    // locked. The 120 frames take the game through the scene change before anything is checked.
    void enter(int topLevel) {
        data.setTopLevel(topLevel);
        qor::RuntimeConfigManager::enterToNextScene(qor::GameState::MAIN_MENU);
        driver.frames(120);
    }

    void returnFromFirstWin(int level) {
        data.setTopLevel(level);
        // The stars are recounted while the won level is still the top level, so its own are not
        // in the total yet. For level 13 the menu starts at 36 and reaches 39 when they have
        // landed. Only enter() raises the top level.
        qor::recountStars();
        qor::DungeonManager::getInstance().curLevel = level;
        qor::gameStateM::getInstance().nextLevel = level + 1;
        qor::gameStateM::getInstance().returnState = Return::FromLevel;
        data.starsPending = true;
        enter(level + 1);
    }

    static Forms popUps() {
        Forms forms = drive::openForms();
        // The first open form is the menu itself. At least one form must be open here, and the
        // rest keep the order in which they are listed.
        forms.erase(forms.begin());
        return forms;
    }

    // Gives null when the level has no item at the moment, as the map holds only a stretch of
    // levels around the visible part.
    static qor::LevelItem* item(int level) {
        const auto items = inMenu<qor::LevelItem>();
        const auto found = std::ranges::find(items, level, &qor::LevelItem::getLevel);
        return found == items.end() ? nullptr : *found;
    }

    /// Of the map's items, which must have no gap.
    static std::pair<int, int> levelRange() {
        // The set sorts the levels and drops duplicates, so a range without gaps has as many
        // members as its ends suggest: 6 to 25 gives 25 - 6 + 1 = 20. There must be at least one
        // item.
        std::set<int> levels;
        for (const auto* each : inMenu<qor::LevelItem>())
            levels.insert(each->getLevel());
        EXPECT_EQ(*levels.rbegin() - *levels.begin() + 1, std::ssize(levels));
        return {*levels.begin(), *levels.rbegin()};
    }

    // Lists the visible marks in the fixed order below, each followed by a space, so expected
    // strings end in a space as well. The level must have an item on the map.
    static std::string marksOf(int level) {
        std::string marks;
        for (const char* name : {"bt1", "or1", "or2", "or3", "or4", "or5", "or6", "or9"})
            marks += item(level)->getPicture()->getChildByName(name)->isVisible() ? std::string(name) + " " : "";
        return marks;
    }

    // Declared before the reference below, so the game exists by the time GameData is fetched.
    // Each test gets a fixture, and with it a driver, of its own.
    drive::Driver driver;
    GameData& data = GameData::getInstance();
};

TEST_F(MainMenu, MapShowsWhatIsPassedNextAndLocked) {
    enter(12);
    EXPECT_EQ(levelRange(), std::pair(6, 25));
    for (auto [level, marks] :
         {std::pair{7, "bt1 or1 or9 "}, {8, "bt1 or2 or9 "}, {12, "bt1 or6 "}, {13, "or3 "}, {20, "or4 "}})
        EXPECT_EQ(marksOf(level), marks) << level;
    std::string stages;
    for (const auto* path : inMenu<qor::LineItem>())
        stages += std::to_string(path->getStage());
    // One digit for each of the 20 lines, in tree order: five at stage 2, one at stage 1 and
    // fourteen at stage 0.
    EXPECT_EQ(stages, "22222100000000000000");
    // The middle of the current level's rectangle comes to 440. A rectangle is twice as high as its spot, 30 in the
    // sample map, and the level's item stands 80 above the spot's foot: 50 above that middle.
    EXPECT_EQ(item(12)->convertToWorldSpace({0, 0}).y, 440 + 80 - 30);

    // A locked level must ignore the tap, while the passed level 11 is chosen and opens its form.
    driver.tap(drive::middleOf(*item(13)->getPicture()));
    EXPECT_EQ(popUps(), Forms{});
    driver.tap(drive::middleOf(*item(11)->getPicture()));
    EXPECT_EQ(qor::DungeonManager::getInstance().curLevel, 11);
    EXPECT_EQ(popUps(), Forms{"gamein"});
}

TEST_F(MainMenu, MapScrollsFromEndToEndWithFourPieces) {
    enter(261);
    EXPECT_EQ(levelRange(), std::pair(256, 275));
    EXPECT_EQ(marksOf(260), "bt1 or2 or9 ");
    EXPECT_EQ(item(260)->convertToWorldSpace({0, 0}).y, 630);

    // Each drag moves the finger 600 down, and 80 of them carry the map from level 261 to its
    // first levels. The frames after the loop let it come to rest before positions are compared.
    for (int drags = 0; drags < 80; ++drags)
        driver.drag({240, 660}, {240, 60}, 4);
    driver.frames(120);
    ASSERT_EQ(levelRange(), std::pair(1, 20));
    EXPECT_EQ(item(1)->convertToWorldSpace({0, 0}).y, 300);
    EXPECT_EQ(marksOf(1), "bt1 or1 or9 ");

    for (int drags = 0; drags < 80; ++drags)
        driver.drag({240, 80}, {240, 680}, 4);
    driver.frames(120);
    ASSERT_TRUE(item(260));
    // This is the height that level 260 had on entry, so the trip to the other end and back must
    // not shift the map.
    EXPECT_EQ(item(260)->convertToWorldSpace({0, 0}).y, 630);
    EXPECT_EQ(popUps(), Forms{});
}

TEST_F(MainMenu, StarsLandOneByOneWhileTheMenuTakesNoTouches) {
    returnFromFirstWin(13);
    EXPECT_EQ(driver.query("stars"), "36");
    // The frames in enter() are over, but the stars are still on their way, so a tap by name
    // cannot reach its control and throws. After 180 more frames the same tap must open the shop.
    EXPECT_THROW(driver.tap("interface", "or26"), drive::Failure);
    driver.run("frames 180\nexpect text interface tb6 39\nexpect key star 39\ntap interface or26\nwait shop");
    EXPECT_FALSE(data.starsPending);
    EXPECT_EQ(qor::gameStateM::getInstance().returnState, Return::None);
}

TEST_F(MainMenu, FirstWinIsFollowedUpByItsTopLevel) {
    data.resultCount = 3;
    // Keyed by the new top level, so the level won is one lower. The whole list of pop-ups is
    // compared: two names mean that both are open, in that order.
    for (const auto& [topLevel, expected] : {std::pair<int, Forms>{5, {"gamein", "ads"}},
                                             {6, {"ads"}},
                                             {7, {"trytanban"}},
                                             {9, {"trytanban1"}},
                                             {10, {"ads", "yadianna"}},
                                             {11, {"tpack"}},
                                             {17, {"jiesuor"}},
                                             {21, {"pvp_jie"}},
                                             {22, {"ads", "valuepack"}}}) {
        // Set again in each round, so that what an earlier round did with it cannot decide whether
        // an ad form comes up.
        data.setIsPopRewardAD(true);
        returnFromFirstWin(topLevel - 1);
        driver.frames(180);
        EXPECT_EQ(popUps(), expected) << topLevel;
    }
}

TEST_F(MainMenu, TutorialsLeadToThePlanesAndToPvpOnce) {
    for (auto [topLevel, announcement, entry, form] :
         {std::tuple{7, "trytanban", "or20", "upgrade"}, {21, "pvp_jie", "bt8", "pvp_zhu"}}) {
        returnFromFirstWin(topLevel - 1);
        driver.wait(announcement);
        driver.frames(90);
        driver.tap(announcement, "bt1");
        driver.frames(90);
        // Taps a point on the screen instead of a named control, because a tap by name throws when
        // the control is blocked. The running tutorial has to swallow this touch.
        driver.tap(drive::middleOf(*drive::findShownControl("interface", "or26")));
        EXPECT_EQ(popUps(), Forms{});
        driver.tap("interface", entry);
        driver.wait(form);
        driver.frames(30);
        EXPECT_FALSE(qor::isTutorialRunning());

        // The same win is returned from a second time, and now neither the announcement nor its
        // tutorial may come.
        returnFromFirstWin(topLevel - 1);
        driver.frames(180);
        EXPECT_EQ(popUps(), Forms{});
    }
    EXPECT_EQ(driver.query("missing"), "0");
}

TEST_F(MainMenu, TrialOfferComesOnlyForALockedPlaneThatIsSold) {
    data.setPlaneUnclock(4);
    // Plane 4 gets no offer because it has just been unlocked; 9 and 13 get none although this
    // test leaves them as they were. The pending flag is cleared either way, so a refused offer
    // does not wait for the next menu.
    for (auto [plane, offered] : {std::pair{3, true}, {4, false}, {8, true}, {9, false}, {13, false}}) {
        data.tryPlaneId = plane;
        data.trialOfferPending = true;
        enter(3);
        EXPECT_EQ(qor::isPopUpOpen("dazhe399"), offered) << plane;
        EXPECT_FALSE(data.trialOfferPending);
    }
}

TEST_F(MainMenu, RaceAndEventModesReopenTheirHomeOverTheMap) {
    for (auto [mode, home] : {std::pair{BattleMode::Pvp, "pvp_zhu"}, {BattleMode::Activity, "sdj"}}) {
        data.gameMode = mode;
        enter(30);
        EXPECT_TRUE(qor::isPopUpOpen(home));
        // The mode goes back to normal once the home form is open, so the next entry would show
        // the plain map.
        EXPECT_EQ(data.gameMode, BattleMode::Normal);
    }
}

TEST_F(MainMenu, EndlessTargetCatchesUpOneStepAMenu) {
    data.gameMode = BattleMode::Endless;
    data.setHighWave(40);
    // The target rises by 12 with each entry until it lies above the best wave, 40: 24, 36, 48.
    // The fourth entry leaves it at 48, and so the boxes and the prize stay too.
    for (auto [target, boxes, prize] :
         {std::tuple{"24", "1", "or12"}, {"36", "2", "or2"}, {"48", "2", "or12"}, {"48", "2", "or12"}}) {
        enter(9);
        EXPECT_EQ(driver.query("text endless tb9"), target);
        EXPECT_EQ(driver.query("text endless tb10"), boxes);
        EXPECT_TRUE(drive::findShownControl("endless", prize)) << target;
    }
}

TEST_F(MainMenu, BossPanelOpensOnAWaitingRewardPaysItOnceAndStartsTheChosenFight) {
    const auto& bosses = qor::RunDataManager::table<qor::RDBosssData>();
    // The checks below count coins, which is what boss 1 pays only while the table gives it this
    // reward type.
    ASSERT_EQ(bosses.getRewardType(1), 2);
    data.gameMode = BattleMode::Boss;
    data.setIsPassBossMode(0, Difficulty::NORMAL);
    data.setIsPassBossMode(1, Difficulty::HARD);
    data.setBossDiffModeGetJewel(2, Difficulty::HARD, bosses.getDropNum(2));
    enter(28);

    const int coins = ECOManager::getInstance().coins;
    driver.run("expect text boss tb1 2\nexpect text boss bt9 (hidden)");
    // The callback is copied and run twice in a row, as two quick taps would do. The coins may
    // rise by one reward only.
    const auto claim = drive::findShownControl("boss", "bt8")->getTouchEndCallback();
    claim(nullptr);
    claim(nullptr);
    driver.frames(2);
    EXPECT_EQ(ECOManager::getInstance().coins, coins + bosses.getRewardNum(1));
    EXPECT_EQ(popUps(), Forms{"boss_gold"});
    qor::closePopUp("boss_gold");

    // bt3 moves on from boss index 1 to 2, and bt4 then steps through the difficulties: 20%, 0%
    // where the whole drop number was recorded as taken above, and 60% at the last one, where bt4
    // hides.
    driver.run(R"(frames 2
        expect text boss tb13 Claimed
        tap boss bt3
        expect text boss bt9 (shown)
        expect text boss tb10 20%
        tap boss bt4
        expect text boss tb10 0%
        tap boss bt4
        expect text boss tb10 60%
        expect text boss bt4 (hidden)
        tap boss bt6
        expect form gamein)");
    EXPECT_EQ(qor::DungeonManager::getInstance().bossIndex, 2);
    EXPECT_EQ(data.bossDifficulty, Difficulty::HELL);
}

TEST_F(MainMenu, CarouselTurnsAndDropsAnOfferThatRunsOut) {
    data.setGift099One();
    data.setBuyLPack(true);
    // Puts the start of the offer 6 seconds short of four hours ago. At 60 frames a second, the
    // 220 frames up to the first tap take under 4 seconds, and the 400 after it run past the end.
    data.setLegendPTime(tessel::Clock::seconds() - 4 * 3600 + 6);
    enter(21);
    // Opens the offer whose page is in front, closes it again and returns its name, so the
    // carousel can be asked repeatedly.
    const auto tapCarousel = [this] {
        driver.tap(drive::middleOf(*drive::findShownControl("interface", "or65")));
        const std::string opened = drive::topForm();
        qor::closePopUp(opened);
        return opened;
    };
    driver.frames(100);
    EXPECT_EQ(tapCarousel(), "2999bao");
    driver.frames(400);
    EXPECT_FALSE(data.legendPackBought);
    EXPECT_FALSE(drive::findShownControl("interface", "or72"));

    // A change of tab turns the pages off; a single page must come back without a turn.
    driver.run("tap interface bt2\ntap interface bt1\nframes 90");
    EXPECT_EQ(tapCarousel(), "valuepack");
}

TEST_F(MainMenu, TipPaysItsCoinsOnceAndFollowsTheNetwork) {
    auto& economy = ECOManager::getInstance();
    const int coins = economy.coins;
    economy.pendingCoin = 70;
    driver.run(R"(open adstixing
        wait adstixing
        expect text adstixing or4 (shown)
        host isNetworkConnected false
        frames 61
        expect text adstixing or8 (shown)
        expect text adstixing or4 (hidden)
        tap adstixing or8
        wait online
        tap online bt2
        wait adstixing)");
    // Copied before the tap, so that it can be run once more after the button has paid. The 70
    // coins must not be added twice.
    const auto collectCoins = drive::findShownControl("adstixing", "or5")->getTouchEndCallback();
    driver.tap("adstixing", "or5");
    collectCoins(nullptr);
    driver.wait("cover");
    EXPECT_EQ(economy.coins, coins + 70);
}

TEST_F(MainMenu, InterstitialCountsForALevelOrCompletesTheVideoThatItStoodInFor) {
    enter(3);
    data.passLevelAdPending = true;
    data.videoByFullAd = true;
    data.pendingMovieType = MovieType::Jewel;
    // In the first round the ad stands in for a video: it pays the jewel reward and leaves the
    // level count at 0. In the second it is an ordinary one: the level count becomes 1 and the
    // reward count stays at 1.
    for (int repeat = 0; repeat < 2; ++repeat) {
        QorSDK::adshowdCallback_(1, "");
        EXPECT_EQ(data.showPassLevelCount, repeat);
        QorSDK::adclosedCallback_(1, "");
        driver.frames(3);
        EXPECT_EQ(data.jewelUFOCount, 1);
    }
    EXPECT_FALSE(data.passLevelAdPending);
}

TEST_F(MainMenu, EveryHelpPageAndNoticeHasAWayOut) {
    for (const std::string help : {"bosswenhao", "boxwenhao", "endlessw1", "luckywen", "gamewen", "shipwen", "upgradew",
                                   "dailywen", "zhuanwen", "chouwenhao", "liaowen"})
        driver.run("open " + help + "\nwait " + help + "\nback\nwait cover");
    // These two notices are left through their own button, not with the back key like the help
    // pages above.
    for (const std::string notice : {"trytanban1", "jiesuor"})
        driver.run("open " + notice + "\nwait " + notice + "\ntap " + notice + " bt1\nwait cover");
    EXPECT_EQ(driver.query("missing"), "0");
}

} // namespace
