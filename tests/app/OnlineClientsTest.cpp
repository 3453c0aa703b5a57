// The clients against a scripted server, with requests and replies written out by hand.
#include "app/GameSettings.h"
#include "app/online/DataServerManager.h"
#include "app/online/DcUtil.h"
#include "app/online/FBRole.h"
#include "app/online/UserBehaviorAnalyze.h"
#include "app/online/paraUrlPic.h"
#include "app/pvp/FakePvpManager.h"
#include "qorCore/component/server/ServerFunction.h"
#include "tessel/base/Clock.h"
#include "tests/support/game/PlayerStateTest.h"
#include "tests/support/game/ScriptedServer.h"

#include <gmock/gmock.h>

namespace {

using namespace std::chrono_literals;
using namespace testing;
using Texts = std::vector<std::string>;

// Goes into requests as rank_tag, rank_type and date, in this order.
const qor::BackendFuntion::Board BOARD{"tag", "allrak", "201907"};
// The MD5 digests of "7secret42dev1700000000" and "8,9secret42dev1700000000".
const std::string SIGNED = "app_id=42&user_id=7&uuid=dev&stamp=1700000000&token=ad9f0a3dfcccc835e0c1357b72948751";
// The user ids are the first part of the signed text, so a request about users 8 and 9 carries
// another token than one about the player, though app, device and stamp are the same.
const std::string SIGNED_FOR_OTHERS =
    "app_id=42&user_id=8,9&uuid=dev&stamp=1700000000&token=6faef2c432136b6b24b019aceedc1e2b";

// Sends the clients to one local server and gathers what they ask and what they report back. A
// test scripts a reply, makes calls, and then uses settle() to let requests, replies and callbacks
// run their course.
class OnlineClients : public support::PlayerStateTest {
protected:
    OnlineClients() {
        // The time goes into the stamp and the token of each signed request, so it has to stand
        // still for the expected texts to match.
        tessel::Clock::set(tessel::Clock::Time{1'700'000'000s});
        GameSettings::current().rankUrl = server.address();
        GameSettings::current().tokenWord = "secret";
        cc::ServerFunction::countryAddress = server.address() + "/geo";
        // The answer to the login request, whose path holds "myid". It makes the player user 7,
        // the id that the signed requests then carry.
        server.replyWith(R"({"status":1,"data":"7"})", 200, "myid");
    }

    /// Runs frames, in well under a second of the game's time, until a chain of requests has ended.
    Texts settle() {
        Texts all;
        for (int frame = 0; frame < 8; ++frame) {
            // Requests are taken before the frames run, because a reply handled in a frame may
            // send the next request of the chain, which the following pass picks up. Eight passes
            // are enough for the chains here.
            for (const std::string& request : server.takeRequests())
                all.push_back(request);
            engine.runFrames();
        }
        return all;
    }

    // Comes first in tests that expect user_id=7. It also takes the login request away, so that a
    // later settle() lists only the test's own requests.
    void logIn() {
        ranks.init("42", "dev", nullptr);
        ranks.login("", "", nullptr);
        EXPECT_THAT(settle(), ElementsAre("/User/myid app_id=42&uuid=dev&plat= &plat_id= "));
    }

    std::unique_ptr<cc::ServerFunction> makeServiceClient(const std::string& nick = "") {
        auto client = std::make_unique<cc::ServerFunction>();
        client->initConfig("42", "dev", nick, "1.0", 4, server.address() + "/", false);
        // The country is asked for twice. Both requests are taken here, and their answers are in
        // before a test sends user information, which includes the country code.
        EXPECT_THAT(settle(), ElementsAre("/geo ", "/geo "));
        return client;
    }

    // Notes success or failure as a plus or minus before the message: a refused request gives
    // "-request too long". Further arguments are accepted and ignored, so it suits callbacks with
    // longer signatures.
    auto note() {
        return [this](bool ok, const std::string& text, const auto&...) { heard.push_back((ok ? "+" : "-") + text); };
    }

    auto noteOutcome() {
        return [this](bool ok, const auto&...) { outcomes.push_back(ok); };
    }

    // Each of these makes four requests, one for each way of reading a reply.
    void askRankServer() {
        // These two callbacks are given no success flag, so a list with nothing in it counts as
        // failure.
        const auto listed = [this](const auto& list, const auto&...) { outcomes.push_back(!list.empty()); };
        ranks.login("", "", noteOutcome());
        ranks.postRankScore(BOARD, 1, noteOutcome());
        ranks.pullRankUserData(BOARD, 1, 1, 1, listed);
        ranks.pullUserData("k", {"8"}, listed);
    }

    // Takes the picture's address separately, as that request does not go through the service's
    // own address.
    void askServices(cc::ServerFunction& service, const std::string& picture) {
        service.registerUserInfo(noteOutcome());
        service.sumbitCDkey("x", noteOutcome());
        service.pullEmailData(noteOutcome());
        service.cacheImage(picture, noteOutcome());
    }

    support::ScriptedServer server;
    qor::BackendFuntion& ranks = qor::BackendFuntion::getInstance();
    Texts heard;
    std::vector<bool> outcomes;
};

TEST_F(OnlineClients, RankRequestsAreSignedAndEncoded) {
    logIn();
    // The player is already logged in, so neither a request nor a callback may follow.
    ranks.login("", "", [](bool, bool) { FAIL() << "a second login calls nothing"; });
    // The score travels as text with six decimals: 2.5 becomes 2.500000.
    ranks.postRankScore(BOARD, 2.5f, nullptr);
    ranks.pullRankUserData(BOARD, 250, 251, 1, nullptr);
    // Ampersand, percent, plus and line break are encoded, as they would change how the body is
    // split or decoded. Quotes, braces and colons go through as they are.
    ranks.commitUserData("k", "{\"a&b\":\"50%+\n\"}", nullptr);
    ranks.pullUserData("k", {"8", "9"}, nullptr);
    ranks.removeUserFromRank("8,9", BOARD, nullptr);
    // A list of 1024 characters does not fit the request. The callback hears of it, and the five
    // requests below are all that is sent.
    ranks.removeUserFromRank(std::string(1024, 'x'), BOARD, note());
    const std::string board = "&rank_tag=tag&rank_type=allrak&date=201907";
    EXPECT_THAT(settle(),
                UnorderedElementsAre("/Appdata/setRankList " + SIGNED + board + "&score=2.500000&expire=2592000",
                                     "/Appdata/getRankRange " + SIGNED + board + "&start=250&end=251&order=1",
                                     "/Appdata/commit " + SIGNED + R"(&rk=k&rv={"a%26b":"50%25%2B%0A"}&expire=2592000)",
                                     "/Appdata/get " + SIGNED_FOR_OTHERS + "&rk=k",
                                     "/Appdata/deleteRankUser " + SIGNED_FOR_OTHERS + board));
    EXPECT_THAT(heard, ElementsAre("-request too long"));
}

TEST_F(OnlineClients, ABodyTooLongForItsBufferIsRefusedAndNeverSent) {
    // Each of the three clients' bodies is made too long by a different field: the nick in the
    // user information, the device id in the login and the tag in the score.
    const auto service = makeServiceClient(std::string(480, 'n'));
    ranks.init("42", std::string(240, 'd'), nullptr);
    // The second flag tells a refusal by the server from other failures. A body that was never
    // sent must give false for both.
    ranks.login("", "", [this](bool ok, bool refused) { heard.push_back(ok || refused ? "answered" : "-login"); });
    ranks.postRankScore({std::string(700, 't'), "allrak", "201907"}, 1, note());
    service->registerUserInfo(note());
    EXPECT_THAT(settle(), IsEmpty());
    EXPECT_THAT(heard, UnorderedElementsAre("-login", "-request too long", "-request too long"));
}

TEST_F(OnlineClients, RankRepliesLeaveOutThePlayerAndWhatIsNoRecord) {
    logIn();
    // One reply serves both questions. The rank list takes numbers only and skips the player's own
    // 7, which leaves user 9. The record list takes 8 as a record and reports 5, which is false,
    // as missing; the empty text of 4 counts as neither.
    server.replyWith(R"({"status":1,"data":{"9":1.5,"7":2,"8":"text","5":false,"4":""}})");
    ranks.pullRankUserData(BOARD, 1, 1, 1, [&](auto& entries, auto& message) {
        EXPECT_THAT(entries, ElementsAre(qor::RankUserData{"9", 1.5f}));
        heard.push_back(message);
    });
    ranks.pullUserData("k", {"8", "5", "4"}, [&](auto& records, auto& missing, auto& message) {
        EXPECT_THAT(records, ElementsAre(qor::UserData{"8", "text"}));
        EXPECT_THAT(missing, ElementsAre("5"));
        heard.push_back(message);
    });
    settle();
    EXPECT_THAT(heard, ElementsAre("", ""));
    EXPECT_THAT(host->events, Contains("load_success"));
}

TEST_F(OnlineClients, ARankRangeGivesNoMorePlayersThanAskedForWhateverTheReplyNames) {
    logIn();
    std::string reply = R"({"status":1,"data":{"9":3)";
    for (int user = 0; user < 20'000; ++user)
        reply += ",\"u" + std::to_string(user) + "\":1";
    server.replyWith(reply + "}}");
    // The reply names 20,001 players and the request covers places 1 to 2. Only the first three
    // entries come through, in the order of the reply.
    ranks.pullRankUserData(BOARD, 1, 2, 1, [&](auto& entries, auto&) {
        EXPECT_THAT(entries,
                    ElementsAre(qor::RankUserData{"9", 3}, qor::RankUserData{"u0", 1}, qor::RankUserData{"u1", 1}));
        heard.push_back("answered");
    });
    settle();
    EXPECT_THAT(heard, ElementsAre("answered"));
}

TEST_F(OnlineClients, ARecordsReplyCountsOnlyTheUsersAskedAboutAndEachOnce) {
    logIn();
    // User 8 appears twice, and the first text wins. User 9 is false twice but is reported missing
    // once. User 6 and the 20,000 others were not asked about, so they must appear in neither
    // list.
    std::string reply = R"({"status":1,"data":{"8":"text","8":"again","9":false,"9":false,"6":"stranger")";
    for (int user = 0; user < 20'000; ++user)
        reply += ",\"u" + std::to_string(user) + "\":false";
    server.replyWith(reply + "}}");
    ranks.pullUserData("k", {"8", "9"}, [&](auto& records, auto& missing, auto&) {
        EXPECT_THAT(records, ElementsAre(qor::UserData{"8", "text"}));
        EXPECT_THAT(missing, ElementsAre("9"));
        heard.push_back("answered");
    });
    settle();
    EXPECT_THAT(heard, ElementsAre("answered"));
}

TEST_F(OnlineClients, EveryHostileReplyIsReportedAsOneFailure) {
    const auto service = makeServiceClient();
    // The first reply would be a success but for its HTTP code. The others are empty, not JSON,
    // not an object, nested 200,000 levels deep, full of values of the wrong type, unsuccessful by
    // code or status, or 9 MiB of blanks.
    const std::pair<std::string, int> replies[]{{R"({"status":1,"msg":"ok","error":"","data":{}})", 500},
                                                {"", 200},
                                                {"<html>", 200},
                                                {"[1]", 200},
                                                {std::string(200'000, '['), 200},
                                                {R"({"status":"1","msg":1,"error":[],"data":7})", 200},
                                                {R"({"status":1,"data":[]})", 404},
                                                {R"({"status":0})", 200},
                                                {std::string(9 << 20, ' '), 200}};
    for (const auto& [body, code] : replies) {
        // This reply must answer the login as well, whose failure is one of the eight expected.
        server.replyWith(body, code);
        askRankServer();
        settle();
        askServices(*service, server.address());
        settle();
        // Exactly eight entries, all false, mean that no call was left without an answer or got
        // two. The list is emptied for the next reply, and the failure message quotes only the
        // start of a body that may run to megabytes.
        EXPECT_EQ(std::exchange(outcomes, {}), std::vector(8, false)) << body.substr(0, 60);
    }
    EXPECT_EQ(service->countryCode, "WW");
}

TEST_F(OnlineClients, AServerThatIsDownFailsEveryCall) {
    const std::string nowhere = "http://127.0.0.1:1";
    GameSettings::current().rankUrl = nowhere;
    DcUtil::dotUrl = nowhere + "/api/Dot/";
    cc::ServerFunction::countryAddress = nowhere + "/geo";
    cc::ServerFunction service;
    // Set up by hand, because makeServiceClient() expects its two country requests to reach the
    // server.
    service.initConfig("42", "dev", "", "1.0", 4, nowhere + "/", false);
    askRankServer();
    askServices(service, nowhere);
    // Has no callback to report failure, so it only has to end without disturbing the other calls.
    DcUtil::onEvent("lost");
    for (int frame = 0; frame < 8; ++frame) {
        // No server sees these requests, so the loop waits on the HTTP client instead of using
        // settle(). Each pass then runs the frames in which failures are handed to the callbacks.
        tessel::HttpClient::instance().waitUntilIdle();
        engine.runFrames();
    }
    EXPECT_EQ(outcomes, std::vector(8, false));
    EXPECT_EQ(service.countryCode, "WW");
}

TEST_F(OnlineClients, AStalledServerHoldsUpNoFrameAndFailsInTheEnd) {
    const auto service = makeServiceClient();
    auto& http = tessel::HttpClient::instance();
    server.stall();
    askRankServer();
    askServices(*service, server.address());
    engine.runFrames(100);
    // After 100 frames all eight requests are still under way, which shows that the frames did not
    // wait for them.
    EXPECT_EQ(http.pendingCount(), 8u);
    // Shutting down drops the open requests without calling anyone back. The client can be used
    // again afterwards, as the second half relies on it.
    http.shutDown();
    EXPECT_THAT(outcomes, IsEmpty());

    // With a limit of 20 ms, the stalled requests now end as ordinary failures, one per call.
    http.setTransferTimeout(20ms);
    askRankServer();
    askServices(*service, server.address());
    settle();
    EXPECT_EQ(outcomes, std::vector(8, false));
}

TEST_F(OnlineClients, AReloadWithoutAServerFailsAndTheNextTriesAgain) {
    auto& races = qor::FakePvpManager::getInstance();
    GameSettings::current().rankUrl = "http://127.0.0.1:1";
    // This first attempt fails as well, but it has no callback, so outcomes holds only the two
    // reloads.
    races.init("42", "dev", 2350, 0, 0, "");
    settle();
    races.reloadUserData(noteOutcome());
    settle();
    EXPECT_EQ(races.getState(), qor::FakePvpManager::State::Failed);

    GameSettings::current().rankUrl = server.address();
    // An answer with status -1 puts the races in the state Refused, while a server that cannot be
    // reached gives Failed. A reload is accepted from Failed, and its callback gets false in both
    // cases.
    server.replyWith(R"({"status":-1,"msg":"banned"})");
    races.reloadUserData(noteOutcome());
    settle();
    EXPECT_EQ(races.getState(), qor::FakePvpManager::State::Refused);
    EXPECT_THAT(outcomes, ElementsAre(false, false));
}

TEST_F(OnlineClients, ThePvpChainDownloadsRecordsAndClearsAwayEmptyEntries) {
    auto& races = qor::FakePvpManager::getInstance();
    races.dataCallback = [&](const Texts& records) { heard = records; };
    server.replyWith(R"({"status":1,"msg":"ok"})", 200, "setRankList");
    // Of these five entries, 7 is the player, which leaves four opponents.
    server.replyWith(R"({"status":1,"data":{"a":0,"b":0,"c":0,"7":0,"d":0}})", 200, "getRankRange");
    // Nothing can be saved before init() has run.
    EXPECT_FALSE(races.commitUserData("early"));
    races.init("42", "dev", 2350, 0, 3, "");
    races.reloadUserData([](bool) { FAIL() << "a reload during a request is dropped"; });
    // Logging in, posting the score and asking for the range follow one another, each after the
    // reply to the one before, so the order is checked too. The score of 3 is the one given to
    // init().
    EXPECT_THAT(settle(), ElementsAre(HasSubstr("myid"),
                                      HasSubstr("rank_tag=ltest201906&rank_type=allrak&date=201907&score=3.000000"),
                                      HasSubstr("start=250&end=250&order=1")));
    EXPECT_EQ(races.getState(), qor::FakePvpManager::State::Failed) << "four others are too few";

    // Of the five users asked about, a and c have records and b is false. Only b is then deleted
    // from the rank; d and e, which the reply does not mention, are left alone.
    server.replyWith(R"({"status":1,"data":{"a":"A","b":false,"c":"C"}})", 200, "/get");
    server.replyWith(R"({"status":1,"data":{"a":0,"b":0,"c":0,"d":0,"e":0}})", 200, "getRankRange");
    std::vector<bool> reloads;
    races.reloadUserData([&](bool ok) { reloads.push_back(ok); });
    // The login and the score are not repeated: a reload starts at the range.
    EXPECT_THAT(settle(),
                ElementsAre(HasSubstr("getRankRange"), AllOf(HasSubstr("user_id=a,b,c,d,e&"), EndsWith("&rk=UserData")),
                            StartsWith("/Appdata/deleteRankUser app_id=42&user_id=b&")));
    EXPECT_THAT(heard, ElementsAre("A", "C"));

    // An empty list in place of the range's object makes the reload fail, and its callback is
    // still called.
    server.replyWith(R"({"status":1,"data":[]})");
    races.reloadUserData([&](bool ok) { reloads.push_back(ok); });
    settle();
    EXPECT_THAT(reloads, ElementsAre(true, false));
}

TEST_F(OnlineClients, ServiceRequestsHaveTheirPathsAndBodies) {
    server.replyWith(R"({"countryCode":"SE"})", 200, "geo");
    const auto client = makeServiceClient("A \"&\" B");
    const auto ever = cc::LeaderBoradType::AllTime;
    // The nick is escaped as JSON first and encoded for the body second, so its quotes get
    // backslashes and the ampersand becomes %26. The closing brace is left off because
    // postRankScore adds extraData to the same object.
    const std::string info = R"({"countryCode":"SE","nick":"A \"%26\" B")";
    const std::string board = R"(type={"allrak":""})";
    // Pairs each call with the full request it must cause, path and body separated by a space.
    const std::pair<std::function<void()>, std::string> calls[]{
        {[&] { client->registerUserInfo(); }, "/api/Index/setUserInfo?appid=42 uinfo=" + info + "}&uid=dev"},
        {[&] { client->getServerTimeRange(nullptr); }, "/api/gamefile/getTimeRange?appid=42 "},
        {[&] { client->sumbitCDkey("a&uid=b", nullptr); },
         "/api/Redcode/authRedCode &appid=42&uid=dev&redcode=a%26uid=b"},
        {[&] { client->pullEmailData(nullptr); }, "/api/Email/getEmailInfo?appid=42 uid=dev&lid=4"},
        {[&] { client->pullRankData("t", ever, 1, 9, nullptr); },
         "/api/Index/getUserRakInfo?appid=42 uid=dev&tag=t&" + board + "&start=1&end=9"},
        {[&] { client->postRankScore("5", "t", ever, nullptr, true, 1); },
         "/api/Index/setRaktype?appid=42 uid=dev&tag=t&score=5&uinfo=" + info + R"(,"extraData":null}&)" + board +
             "&iscover=1"},
        {[&] { client->getServerTime(nullptr); }, "/api/index/gettime "}};
    for (const auto& [call, request] : calls) {
        call();
        EXPECT_THAT(settle(), Contains(request));
    }
    client->sumbitCDkey(std::string(500, 'x'), note());
    EXPECT_THAT(settle(), IsEmpty());
    EXPECT_THAT(heard, ElementsAre("-request too long"));
}

TEST_F(OnlineClients, EachServiceHasItsOwnStatusOfSuccess) {
    auto client = makeServiceClient();
    // Status 1 is success for registering and for the time range, 200 for redeeming, and -1003 for
    // registering only. The expected list below has three entries for each status, in the order of
    // the calls.
    for (const char* status : {"1", "200", "-1003"}) {
        server.replyWith(std::string{R"({"error":"e","data":[{"goods_id":"3","goods_num":7},1],"status":)"} + status +
                         "}");
        client->registerUserInfo(note());
        client->getServerTimeRange([&](bool open) { heard.push_back(open ? "open" : "shut"); });
        client->sumbitCDkey("x", [&](bool ok, auto&, auto& rewards) {
            heard.push_back(ok ? "redeemed" : "refused");
            // The id is read from text, so "3" gives 3, while the amount 7 is a bare number here
            // and gives 0. The entry 1 is no object and is skipped. The rewards are passed on even
            // when the code is refused.
            EXPECT_THAT(rewards, ElementsAre(cc::CDkeyReward{3, 0}));
        });
        settle();
    }
    EXPECT_THAT(heard, ElementsAre("+e", "open", "refused", "-e", "shut", "redeemed", "+e", "shut", "refused"));

    server.replyWith(R"({"status":200,"error":"","data":{"goods_id":"3","goods_num":"7"}})");
    // Starts with one entry, so that it can end up empty only if the callback ran with success and
    // brought no rewards.
    std::vector<cc::CDkeyReward> redeemed{{0, 0}};
    client->sumbitCDkey("x", [&](bool ok, auto&, auto& rewards) { redeemed = ok ? rewards : redeemed; });
    settle();
    EXPECT_THAT(redeemed, IsEmpty()) << "rewards come only in a list";
    // Here the status is absent, a text or a fraction. None of them counts as a status, and the
    // callback is not called at all, not even with false.
    for (const char* withoutStatus : {"{}", R"({"status":"1"})", R"({"status":1.5})"}) {
        server.replyWith(withoutStatus);
        client->getServerTimeRange([](bool) { FAIL() << "no status, no call"; });
        settle();
    }
    client->registerUserInfo([](bool, auto&) { FAIL() << "the client is gone"; });
    // The client goes while its request is under way. The reply arrives during settle() and must
    // not reach the callback.
    client.reset();
    settle();
}

TEST_F(OnlineClients, TheCloudSaveRegistersOnceOnADeviceAndLogsOutWhenItCannotPull) {
    struct SocialHost : support::RecordingHost {
        // Reports a login, so that the cloud save has an account to work with and can log it out.
        bool isLogin() override { return true; }
        void logout() override { ++logouts; }
        int logouts = 0;
    };
    const auto social = std::make_shared<SocialHost>();
    Host::install(social);
    const std::string key = "0123456789abcdef0123456789abcdef";
    GameSettings::current() = {.appId = "42", .appKey = key, .serviceUrl = server.address() + "/"};
    // The save is JSON held as text inside the JSON reply, so it is parsed twice before its level
    // 9 reaches the kit.
    server.replyWith(R"({"status":1,"error":"","data":"{\"UD_TopLevelID\":9}"})");
    qor::DataServerManager cloud;
    cloud.loadingServeData(true);
    // The app key serves as the user id in the cloud requests.
    const std::string pull = "/api/Index/getUserData?appid=42 uid=" + key;
    EXPECT_THAT(settle(), UnorderedElementsAre("/geo ", "/geo ",
                                               "/api/Index/setUserInfo?appid=42 uinfo="
                                               R"({"countryCode":"WW","nick":"qor"}&uid=)" +
                                                   key,
                                               pull));
    EXPECT_EQ(cloud.getKit().topLevel, 9);
    EXPECT_TRUE(data.getIsPassLevelMode(2, 0) && !data.firstLoginFB);

    server.replyWith(R"({"status":0,"error":"none"})");
    cloud.loadingServeData(true);
    // The second load asks for the save without registering again. Its reply has status 0, and
    // that failed pull causes the single logout.
    EXPECT_THAT(settle(), UnorderedElementsAre("/geo ", pull));
    EXPECT_EQ(social->logouts, 1);
}

TEST_F(OnlineClients, AProfilePictureFillsItsNodeWhileItsOwnerLives) {
    // The picture may be an address nested under data and url or a plain text. Input that is no
    // JSON leaves the fields empty.
    EXPECT_EQ(FBRole{R"({"picture":{"data":{"url":"u"}}})"}.picture, "u");
    EXPECT_EQ(FBRole{R"({"picture":"p","name":7})"}.picture, "p");
    EXPECT_EQ(FBRole{"junk"}.name, "");

    engine.writeImage("face.png", tessel::Image{200, 100});
    server.replyWith(support::readFile(engine.dataFolder() / "face.png"));
    auto* frame = engine.add(tessel::Node::create());
    frame->setContentSize({100, 100});
    const cc::SelfWatcher owner;
    paraUrlPic::paraPicrl(server.address(), frame, owner.watch());
    // This watcher's owner is a temporary that is gone by the end of the statement. The picture is
    // still requested but may not be added to the frame.
    paraUrlPic::paraPicrl(server.address(), frame, cc::SelfWatcher{}.watch());
    // An empty address sends nothing, so three calls make two requests and one child.
    paraUrlPic::paraPicrl("", frame, owner.watch());
    EXPECT_EQ(settle().size(), 2u);
    ASSERT_EQ(frame->getChildrenCount(), 1u);
    // Width and height are fitted separately: 100 / 200 gives 0.5 and 100 / 100 gives 1, so the
    // picture is stretched to fill the frame.
    EXPECT_EQ(frame->getChildren()[0]->getScaleX(), 0.5f);
    EXPECT_EQ(frame->getChildren()[0]->getScaleY(), 1);
}

TEST_F(OnlineClients, ASpendingSegmentIsReportedOnceAndRemembered) {
    auto& analysis = qor::UserBehaviorAnalyze::getInstance();
    analysis.init();
    for (const float paid : {0.99f, 0.99f, 5.99f, 1.0f, 1.0f})
        analysis.recordPayBehavior(paid);
    // A second init() must find the segment again: the player still counts as paying, and the
    // payment of 3 that follows repeats no report. Six payments thus end in three events, one per
    // segment.
    analysis.init();
    EXPECT_TRUE(analysis.isPayUserType());
    analysis.recordPayBehavior(3);
    EXPECT_THAT(takeEvents(), ElementsAre("UserSmallPay", "UserMiddlePay", "UserBigPay"));
}

} // namespace
