/*
 * Drives both directions between the game and its host. Calls from the game go to the installed
 * Host, which is a recording one or a mock where a test needs answers. Results come back through
 * the short free functions of HostCallbacks, called here as a host would call them, and land in
 * the callback slots of QorSDK and ChatSDK. They wait for an engine frame, so the tests fill the
 * slots with note() handlers and read the outcome through delivered(). The slots and isInit_ are
 * static members, not part of the fixture.
 */
#include "app/host/ChatSDK.h"
#include "app/host/HostCallbacks.h"
#include "app/host/HostCalls.h"
#include "app/host/QorSDK.h"
#include "app/host/abManager.h"
#include "data/util/Tools.h"
#include "tests/support/TestEngine.h"
#include "tests/support/game/RecordingHost.h"

#include <gmock/gmock.h>

#include <sstream>
#include <thread>

namespace {

using namespace HostCallbacks;
using testing::ElementsAre;

class HostBridge : public testing::Test {
protected:
    /// A handler for any slot, which notes its name and arguments.
    auto note(std::string name) {
        // Generic in its arguments, so one lambda fits each slot's signature. Each argument is
        // printed after a space and a bool as 1 or 0, so note("video") called with true and 3
        // gives "video 1 3".
        return [this, name](const auto&... arguments) {
            std::ostringstream line;
            line << name;
            ((line << ' ' << arguments), ...);
            heard.push_back(line.str());
        };
    }

    // Hands over what was heard and leaves the list empty, so that the next check sees new results
    // only.
    std::vector<std::string> delivered() {
        engine.runFrames();
        return std::exchange(heard, {});
    }

    support::TestEngine engine;
    std::vector<std::string> heard;
};

TEST_F(HostBridge, AHostWithoutMethodsGivesDefaults) {
    EXPECT_EQ(jniGetConfig(Host::CONFIG_USER_ID), "{}");
    EXPECT_EQ(Host::current().me(), "{}");
    EXPECT_FALSE(jniHasRewardAd() || jniIsNetworkConnected() || QorSDK::hasNotch());

    abManager& remote = abManager::getInstance();
    // Some settings are true until the first load(), which replaces them even when the host has no
    // value to give.
    EXPECT_TRUE(remote.front_3 && remote.Inter_showAD);
    remote.load();
    EXPECT_FALSE(remote.front_3 || remote.Inter_showAD || remote.star_count);
}

TEST_F(HostBridge, EachRemoteSettingTakesItsOwnKey) {
    const auto host = support::RecordingHost::install();
    abManager& r = abManager::getInstance();
    const char* keys[]{"clearing_show",     "front_3",    "cur_version",  "pay_user",
                       "show_adfull_count", "star_count", "Inter_showAD", "close_Christmas"};
    // One key at a time is set, and all eight settings are compared. With i = 1 only front_3 may
    // be 1, so a setting that reads a neighbour's key fails, as does one that keeps its value from
    // the round before. The order of keys must match the order of the members listed below.
    for (std::size_t i = 0; i < std::size(keys); ++i) {
        host->remote = {{keys[i], 1}};
        r.load();
        std::vector<int> expected(std::size(keys));
        expected[i] = 1;
        EXPECT_EQ((std::vector<int>{r.clearing_show, r.front_3, r.cur_version, r.pay_user, r.show_adfull_count,
                                    r.star_count, r.Inter_showAD, r.close_Christmas}),
                  expected);
    }
}

struct MockHost : Host {
    MOCK_METHOD(bool, hasNotch, (), (override));
    MOCK_METHOD(bool, hasRewardAd, (const std::string&), (override));
    MOCK_METHOD(void, logout, (), (override));
    MOCK_METHOD(void, query, (int), (override));
    MOCK_METHOD(void, getApp, (const std::string&), (override));
    MOCK_METHOD(void, vibrate, (int), (override));
};

TEST_F(HostBridge, CallsReachTheirMethodAndTheNotchIsAskedOnce) {
    // A strict mock fails the test on any call that is not expected below, which is what catches a
    // stray or misrouted one.
    const auto host = std::make_shared<testing::StrictMock<MockHost>>();
    Host::install(host);
    // WillOnce allows a single call, so the second hasNotch() below must be answered from what the
    // first one learned.
    EXPECT_CALL(*host, hasNotch).WillOnce(testing::Return(true));
    EXPECT_CALL(*host, hasRewardAd("freevideo")).WillOnce(testing::Return(true));
    EXPECT_CALL(*host, logout);
    // The two calls come from jniCallVoidInt and jniQuery. The plain jniCallVoid("query") has no
    // number to pass and must not reach the host.
    EXPECT_CALL(*host, query(23)).Times(2);
    EXPECT_CALL(*host, getApp("other"));
    EXPECT_CALL(*host, vibrate(50));

    EXPECT_TRUE(QorSDK::hasNotch() && QorSDK::hasNotch() && jniHasRewardAd());
    jniCallVoid("logout");
    jniCallVoid("query");
    jniCallVoidInt("query", 23);
    jniQuery(23);
    jniCallVoidString("getApp", "other");
    qor::Tools::vibrate(50);
    // A mock checks its call counts when its last owner lets go of it, so the installed reference
    // is given up before the test ends.
    Host::install(nullptr);
}

TEST_F(HostBridge, EachResultReachesItsSlotOnceTheGameHasBooted) {
    // Makes 22 calls, of which 19 are heard once the slots are filled: pr(6, 1), hal() and pv()
    // reach none of the slots set here.
    const auto reportAll = [] {
        pr(5, 0), pr(6, 1), pe("e"), ps("p"), rr(true, 3), aws(1, "s"), awc(2, "c"), awd(3, "d"), adloaded(4);
        lar("l", true), savoryeiconclicked("a", "b"), networkstatus(false), sns(1, true, 2), gr(7, false);
        lb(true, false, "x", "y"), sr(8, true, "r"), url(9, false, "u"), nd("n"), wvsuccess(), wvclose(), hal(), pv();
    };
    QorSDK::isInit_ = true;
    reportAll();
    EXPECT_THAT(delivered(), ElementsAre()) << "empty slots";

    QorSDK::paymentCallback_ = note("paid");
    QorSDK::paymentErrorCallback_ = note("error");
    QorSDK::receiveBillPricesCallback_ = note("prices");
    QorSDK::rewardAdCallback_ = note("video");
    QorSDK::adshowdCallback_ = note("shown");
    QorSDK::adclickedCallback_ = note("clicked");
    QorSDK::adclosedCallback_ = note("closed");
    QorSDK::onADLoaded_Globle_ = note("loaded");
    QorSDK::adloadCallback_ = note("load");
    QorSDK::onSavoryeIconClickedCallback_ = note("icon");
    QorSDK::onNetworkStatusChanged_Globle_ = note("network");
    QorSDK::snsCallback_ = note("social");
    QorSDK::achieveCallBack_ = note("achieved");
    QorSDK::leaderBoardCallback_ = note("board");
    QorSDK::serverCallback_ = note("server");
    QorSDK::cacheCallback_ = note("cache");
    QorSDK::receiveNotificationDataCallback_ = note("notice");
    QorSDK::onWebViewSuccessResult_ = note("web");
    QorSDK::onWebViewCloseResult_ = note("web closed");

    // The flag is true again before any frame runs, so results that came too early must have been
    // dropped when they were reported, not held back until the boot.
    QorSDK::isInit_ = false;
    reportAll();
    QorSDK::isInit_ = true;
    EXPECT_THAT(delivered(), ElementsAre()) << "before the boot";

    reportAll();
    // Reads heard directly, because delivered() would run the frames whose absence is being
    // tested.
    EXPECT_THAT(heard, ElementsAre()) << "not inside the host's call";
    // Values differ from slot to slot, so a crossed slot or a swapped argument shows. The payment
    // handler gets its two numbers in reverse: pr(5, 0) is heard as "paid 0 5".
    EXPECT_THAT(delivered(),
                ElementsAre("paid 0 5", "error e", "prices p", "video 1 3", "shown 1 s", "clicked 2 c", "closed 3 d",
                            "loaded 4", "load l 1", "icon a b", "network 0", "social 1 1 2", "achieved 7 0",
                            "board 1 0 x y", "server 8 1 r", "cache 9 0 u", "notice n", "web", "web closed"));
}

TEST_F(HostBridge, ChatAndCloudResultsNeedNoBoot) {
    ChatSDK::_onInitResult = note("init");
    ChatSDK::_onJoinRoomResult = note("join");
    ChatSDK::_onJoinAutoAddRoomResult = note("auto");
    ChatSDK::_onLeaveRoomResult = note("leave");
    ChatSDK::_onGetUserListResult = note("users");
    ChatSDK::_onGetTalkHistoriesResult = note("history");
    ChatSDK::_onTalkingResult = note("talk");
    ChatSDK::_onSetCloudDataResult = note("set");
    ChatSDK::_onGetCloudDataResult = note("get");
    onInit(), onJoinRoom("1"), onJoinAutoAddRoom("2"), onLeaveRoom("3"), onGetUserList("4"), onGetTalkHistories("5");
    // The last argument is the largest unsigned 64-bit number, 2^64 - 1. It must arrive digit for
    // digit, which a trip through a signed integer or a double would spoil.
    onTalking("a", "b", true, "c", "18446744073709551615"), onSetCloudData("k", "v", 6), onGetCloudData("k", "w");
    EXPECT_THAT(delivered(), ElementsAre("init", "join 1", "auto 2", "leave 3", "users 4", "history 5",
                                         "talk a b 1 c 18446744073709551615", "set k v 6", "get k w"));
}

TEST_F(HostBridge, AVideoListenerRunsAtMostOnceAndOnlyOnSuccess) {
    QorSDK::isInit_ = true;
    QorSDK::rewardListeners_ = {{1, note("one")}, {2, note("two")}, {3, note("three")}, {4, note("four")}};
    // Success runs listener 2 and removes it, so its second result finds nothing. Failure removes
    // listener 3 without running it, and the later success for 3 is ignored too. Number 99 has no
    // listener, and 4 gets no result and stays.
    rr(true, 2), rr(false, 3), rr(true, 3), rr(true, 1), rr(true, 2), rr(true, 99);
    EXPECT_THAT(delivered(), ElementsAre("two", "one"));
    EXPECT_THAT(QorSDK::rewardListeners_, ElementsAre(testing::Key(4)));
}

TEST_F(HostBridge, ResultsFromOtherThreadsArriveInOrderOnTheEngineThread) {
    constexpr int THREADS = 4;
    constexpr int RESULTS = 500;
    std::map<std::string, int> next;
    int received = 0;
    QorSDK::isInit_ = true;
    QorSDK::adclosedCallback_ = [&, engineThread = std::this_thread::get_id()](int number, const std::string& sender) {
        EXPECT_EQ(std::this_thread::get_id(), engineThread);
        // A sender's count starts at 0, as the map creates it. Order is checked within each
        // sender, not between them. The map and the counter need no lock while the handler runs on
        // the engine thread alone, as the check above demands.
        EXPECT_EQ(number, next[sender]++);
        ++received;
    };
    {
        std::vector<std::jthread> senders;
        for (int thread = 0; thread < THREADS; ++thread) {
            senders.emplace_back([thread] {
                for (int number = 0; number < RESULTS; ++number) {
                    // Each thread signs with 40 copies of its own letter, which is also longer
                    // than the text that common string types store inline, so the argument owns
                    // heap memory while it crosses threads.
                    awd(number, std::string(40, static_cast<char>('a' + thread)));
                }
            });
        }
        // Frames run while the threads are still sending, so results are queued and delivered at
        // once. The jthreads join at the end of this block, and the frames after it deliver what
        // was left.
        engine.runFrames(200);
    }
    engine.runFrames();
    EXPECT_EQ(received, THREADS * RESULTS);
}

} // namespace
