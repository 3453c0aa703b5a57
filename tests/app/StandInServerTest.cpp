#include "server/StandInServer.h"

#include "app/GameSettings.h"
#include "app/online/DataServerManager.h"
#include "app/pvp/FakePvpManager.h"
#include "qorCore/component/tools/Tools.h"
#include "server/Database.h"
#include "server/WaitingRoom.h"
#include "tests/support/game/PlayerStateTest.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

namespace {

using namespace testing;

// Gives each test a running server on an empty folder, with the game's settings pointing at it.
// The engine, the managers and the save store come from the base class.
class StandInServer : public support::PlayerStateTest {
protected:
    StandInServer() { start(); }

    // Also restarts the server in the middle of a test. The old one is destroyed first, so two
    // servers never share the folder, and both addresses are set again because the new server may
    // listen elsewhere. The service address ends in a slash and the rank address does not.
    void start() {
        server.reset();
        server = std::make_unique<server::StandInServer>(folder.path(), GameSettings::current().tokenWord);
        GameSettings::current().rankUrl = server->getAddress();
        GameSettings::current().serviceUrl = server->getAddress() + "/";
    }

    // A reply is handed to the game in a frame, and its callback may send the next request, so
    // waiting once is not enough. Eight rounds of waiting and running frames cover chains such as
    // registering, then uploading.
    void settle() {
        for (int frame = 0; frame < 8; ++frame) {
            tessel::HttpClient::instance().waitUntilIdle();
            engine.runFrames();
        }
    }

    /// The reply's body, or its code when that is not 200.
    std::string post(const std::string& path, const std::string& body,
                     const char* type = "application/x-www-form-urlencoded") {
        // Every call makes its own client and connection. Having no reply at all is told apart
        // from an error code, because the server may close a connection before the sender is done.
        const auto reply = httplib::Client{server->getAddress()}.Post(path, body, type);
        return !reply ? "cut off" : reply->status == 200 ? reply->body : std::to_string(reply->status);
    }

    std::string postSigned(const std::string& call, const std::string& device, const std::string& user,
                           const std::string& fields, const std::string& stamp = "1000") {
        // The token covers the user, a fixed word, the device and the stamp, in that order, so it
        // has to be built from the same values as the fields. The extra fields are not part of it.
        // With expire=50 and the usual stamp of 1000, what a call stores lasts until 1050.
        const std::string token = cc::Tools::md5(user + "jetjet1" + device + stamp);
        return post("/Appdata/" + call, "app_id=1&rank_tag=t&rk=k&expire=50&start=9&user_id=" + user +
                                            "&uuid=" + device + "&stamp=" + stamp + "&token=" + token + fields);
    }

    // Declared before the server and so destroyed after it: the folder is still there while the
    // server shuts down.
    support::TempFolder folder;
    std::unique_ptr<server::StandInServer> server;
};

TEST_F(StandInServer, EveryTierHasOpponentsAndKeepsTheUploadedRecord) {
    auto& races = qor::FakePvpManager::getInstance();
    // The opponents that arrive go into the pool that the checks below read.
    races.dataCallback = [this](const auto& records) { pvp.paraData(records); };
    races.init("1", "dev", 2350, 0, 0, "");
    int weakest = 0;
    for (int tier = 0; tier <= 6; ++tier) {
        settle();
        // The new opponents are asked for only in the callback of the tier change, when the server
        // has answered it. Without that order, the pool could still be that of the tier before.
        races.reCommitLevelInt(static_cast<float>(tier), [&](bool) { races.reloadUserData(); });
        settle();
        ASSERT_GE(pvp.pool.size(), 5u) << tier;
        // The exchange gives the power kept from the tier before and stores the current one, so
        // the last opponent of each tier must be stronger than that of the tier below. The first
        // tier is compared with 0.
        EXPECT_GT(pvp.pool.back()->power, std::exchange(weakest, pvp.pool.back()->power)) << tier;
    }
    // Percent, ampersand, plus, quote, backslash and a character outside ASCII would each be
    // damaged by a slip in the form encoding or in the JSON.
    const std::string record = "{\"id\":\"100% & + \\\" 飞\"}";
    std::string stored;
    races.commitUserData(record);
    settle();
    // The restart makes sure that the record is read back from the folder and not from the
    // server's memory.
    start();
    races.loadSelfData([&](const std::string& text) { stored = text; });
    settle();
    EXPECT_EQ(stored, record);
}

TEST_F(StandInServer, RefusesWrongTokensAndOtherPeoplesEntries) {
    // The second "ann" gets id 1 again: a device keeps its id, and asking twice does not use up a
    // new one.
    for (const auto& [device, id] : {std::pair{"ann", "1"}, {"bob", "2"}, {"ann", "1"}})
        EXPECT_THAT(post("//User/myid", std::string{"&app_id=1&uuid="} + device),
                    HasSubstr(std::string{"\"data\":\""} + id));
    const auto refused = HasSubstr("\"status\":-1");
    EXPECT_THAT(post("/Appdata/commit", "app_id=1&user_id=1&uuid=ann&stamp=1&token=0123"), HasSubstr("wrong token"));
    // The token is right for this device and user, but entry 1 belongs to ann, so bob may not
    // write to it. A device that never registered may not even read.
    EXPECT_THAT(postSigned("commit", "bob", "1", "&rv=forged"), refused);
    EXPECT_THAT(postSigned("get", "stranger", "1", ""), refused);

    postSigned("setRankList", "ann", "1", "&score=2.5");
    // The quote and the dashes have to come back as plain text from the read below.
    postSigned("commit", "ann", "1", "&rv=x'--");
    EXPECT_THAT(postSigned("deleteRankUser", "bob", "1", ""), refused);
    EXPECT_THAT(postSigned("getRankRange", "bob", "2", ""), HasSubstr(R"("data":{"1":2.5})"));
    // One call may ask for several users. User 2 is registered but has stored nothing, which is
    // answered with false and not with an error.
    EXPECT_THAT(postSigned("get", "bob", "1,2", ""), HasSubstr(R"("data":{"1":"x'--","2":false})"));
    // 1000 + 50 = 1050, so the record has just expired at this stamp. From then on bob may delete
    // the entry of ann that he was refused before.
    EXPECT_THAT(postSigned("get", "bob", "1", "", "1050"), HasSubstr(R"({"1":false})")) << "expired";
    EXPECT_THAT(postSigned("deleteRankUser", "bob", "1", "", "1050"), Not(refused));
}

TEST_F(StandInServer, AGiftCodeGrantsAgainOnARepeatUnlessAnOlderGameWasToldItOnce) {
    const auto redeem = [this](const std::string& fields) {
        return post("/api/Redcode/authRedCode", "&appid=1" + fields);
    };
    const std::string grant = R"({"status":200,"error":"","data":[{"goods_id":"0","goods_num":"5000"}]})";
    EXPECT_EQ(redeem("&uid=a&redcode=freshjet"), grant);
    // The repeat comes after a restart and in capitals, and still gets the same grant: neither the
    // case of the letters nor the server's memory plays a part.
    start();
    EXPECT_EQ(redeem("&uid=a&redcode=FRESHJET"), grant) << "a game killed before it saved the grant asks again";
    // %26 decodes to an ampersand inside the value, so the code is "FRESHJET&x" and not FRESHJET
    // followed by another field.
    EXPECT_THAT(redeem("&uid=b&redcode=FRESHJET%26x"), HasSubstr("unknown code"));

    // The server is stopped before the test opens its database, then started again to find the new
    // row, which stands for a grant told to an older game. The mark counts for that player and
    // that code: the same player can still redeem the other one.
    server.reset();
    server::Database{folder.path() / "server.db"}.run("INSERT INTO redeemed VALUES ('old', 'SHINY')");
    start();
    EXPECT_THAT(redeem("&uid=old&redcode=shiny"), HasSubstr("used code"));
    EXPECT_THAT(redeem("&uid=old&redcode=FRESHJET"), HasSubstr("\"status\":200"));
}

TEST_F(StandInServer, AnswersTheGameServicesAsTheGameReadsThem) {
    // The address is static and the code is cleared below, so the "WW" at the end can only have
    // come from this server.
    cc::ServerFunction::countryAddress = server->getAddress() + "/country";
    cc::ServerFunction service;
    service.countryCode.clear();
    service.initConfig("1", "ann", "Ann & \"Co\"", "", 4, GameSettings::current().serviceUrl, false);
    std::vector<std::string> heard;
    // These callbacks write to locals of the test, so the replies must have come before it
    // returns; settling below sees to that. The requests may be answered in any order, hence the
    // unordered comparison.
    service.registerUserInfo([&](bool ok, auto&) { heard.push_back(ok ? "registered" : "unregistered"); });
    service.getServerTimeRange([&](bool open) { heard.push_back(open ? "open" : "shut"); });
    service.sumbitCDkey("shiny", [&](bool ok, auto&, auto& rewards) {
        heard.push_back(ok ? "redeemed" : "refused");
        EXPECT_THAT(rewards, ElementsAre(cc::CDkeyReward{1, 20}));
    });
    settle();
    EXPECT_THAT(heard, UnorderedElementsAre("registered", "shut", "redeemed"));
    EXPECT_EQ(service.countryCode, "WW");
    // The doubled slash belongs to the path, and the server has to accept it. The empty events and
    // the encoded ampersand must not upset it either.
    for (const char* path : {"OnEventVer", "StartLevelVer", "LevelFailedVer", "LevelSuccessVer"})
        EXPECT_THAT(post(std::string{"/api/Dot//"} + path, "&appid=1&uid=ann&event1=&event2=&event3=a%26b&version=1"),
                    HasSubstr(R"("status":1)"))
            << path;
}

TEST_F(StandInServer, SurvivesJunkAndHugeBodies) {
    // The server may refuse before it has read everything. The client then sees either the code or
    // a closed connection, and both count as a refusal.
    EXPECT_THAT(post("/User/myid", std::string(4 << 20, 'x')), AnyOf("400", "cut off"));
    EXPECT_THAT(post("/" + std::string(8000, 'a'), ""), AnyOf("404", "cut off"));
    EXPECT_THAT(post("/User/myid", "--x", "multipart/form-data; boundary=x"), AnyOf("400", "cut off"));
    // None of these bodies is a proper form, but each is read as far as it goes and then fails for
    // lack of a valid token, as any unsigned request does.
    for (const char* junk : {"%", "uuid=%u12%zz%", "=&=&&", "\xFF\xFE=\xFF"})
        EXPECT_THAT(post("/Appdata/getRankRange", junk), HasSubstr("wrong token"));
    post("/User/myid", "app_id=1&uuid=ann");
    // A score that is not a number is kept as 0.0, which leaves the ranking's JSON valid. The end
    // of 1e300 is beyond any integer type and must still give the full range.
    postSigned("setRankList", "ann", "1", "&score=nan");
    EXPECT_THAT(postSigned("getRankRange", "ann", "1", "&end=1e300"), HasSubstr(R"({"1":0.0})"));
    // Set to down, the server still listens and answers, but with 503.
    server->setUp(false);
    EXPECT_EQ(post("/api/Dot//OnEventVer", ""), "503");
}

TEST_F(StandInServer, AnswersOthersWhileAClientDawdles) {
    std::string meanwhile;
    const std::string body = "app_id=1&uuid=slow";
    // The client calls this for each part of the body. The first call sends one byte; the second
    // makes a whole other request before it sends the rest, so a server that served one client at
    // a time would never get to answer it.
    const auto sendInTwoGoes = [&](std::size_t offset, std::size_t, httplib::DataSink& sink) {
        if (offset > 0)
            meanwhile = post("/User/myid", "app_id=1&uuid=quick");
        return sink.write(body.data() + offset, offset == 0 ? 1 : body.size() - 1);
    };
    const auto reply =
        httplib::Client{server->getAddress()}.Post("/User/myid", body.size(), sendInTwoGoes, "text/plain");
    // The quick client gets id 1 although the slow one connected first: an id is given once a
    // request is complete.
    EXPECT_THAT(meanwhile, HasSubstr(R"("data":"1")"));
    ASSERT_TRUE(reply);
    EXPECT_THAT(reply->body, HasSubstr(R"("data":"2")"));
}

TEST(WaitingRoom, HandsOnARequestOnceItsHeadAndTheBodyItAnnouncesHaveCome) {
    constexpr std::size_t MOST_BODY = 100;
    const std::string head = "POST /x HTTP/1.1\r\nHost: a\r\n";
    const std::string chunked = head + "Transfer-Encoding: chunked\r\n\r\n";
    // True means that the request can be handed on, not that it is good: one that has to be
    // refused counts as whole. Chunk sizes are hexadecimal, so 65 is 101 bytes and over the limit.
    // Two chunks of 32 make 50 + 50 = 100 and still fit, while 32 and 33 make 101 and do not.
    for (const auto& [received, whole] : std::initializer_list<std::pair<std::string, bool>>{
             {"GET / HTTP/1.1\r\n\r\n", true},
             {head, false},
             {head + "Content-Length: 5\r\n\r\nabc", false},
             {head + "content-length:5 \r\n\r\nabcde", true},
             // What is to be refused is refused at once, not at the end of the time limit.
             {head + "Content-Length: 101\r\n\r\n", true},
             {head + "Content-Length: 5x\r\n\r\n", true},
             {chunked + "3\r\nabc\r\n", false},
             {chunked + "3\r\nabc\r\n0\r\n", false},
             {chunked + "3;x=1\r\nabc\r\n0\r\n\r\n", true},
             {chunked + "3\r\nabc\r\n0\r\nX-Trailer: 1\r\n", false},
             {chunked + "3\r\nabc\r\n0\r\nX-Trailer: 1\r\n\r\n", true},
             {chunked + "65\r\n", true},
             // Small chunks that add up to more than the limit are refused as one that is too large.
             {chunked + "32\r\n" + std::string(50, 'a') + "\r\n32\r\n", false},
             {chunked + "32\r\n" + std::string(50, 'a') + "\r\n33\r\n", true},
             {chunked + "zz\r\n", true},
         }) {
        EXPECT_EQ(server::isWholeRequest(received, MOST_BODY), whole) << received;
    }
}

/// Connections to the server that each send a request a byte at a time, one every so often, until they are let go or
/// it ends; or, when they reconnect, until they are told to stop.
class DrippingClients {
public:
    DrippingClients(const std::string& address, int count, std::chrono::milliseconds every = std::chrono::seconds{1},
                    bool reconnect = false) {
        server = {.sin_family = AF_INET, .sin_port = htons(std::stoi(address.substr(address.rfind(':') + 1)))};
        inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
        for (int client = 0; client < count; ++client)
            connections.push_back(connectOne());
        // Started last, once every connection is in the list. When reconnecting, this thread also
        // replaces entries of the list, so the list may not be read elsewhere until it has ended.
        dripping = std::thread{[this, every, reconnect] {
            // Every connection gets the same byte in a round, and the request starts over when it
            // is through. A new connection goes on from the current byte, not from the start.
            // MSG_NOSIGNAL turns a send to a closed connection into an error; without it, SIGPIPE
            // would end the test process.
            for (std::size_t sent = 0; !stopping; ++sent, std::this_thread::sleep_for(every))
                for (int& connection : connections)
                    if (send(connection, &REQUEST[sent % REQUEST.size()], 1, MSG_NOSIGNAL) < 0 && reconnect) {
                        close(connection);
                        connection = connectOne();
                    }
        }};
    }

    // The thread is joined before the connections are closed, or it could send to a descriptor
    // that is closed or already belongs to something else. Joining can take as long as one pause
    // between two bytes.
    ~DrippingClients() {
        stopping = true;
        dripping.join();
        for (const int connection : connections)
            close(connection);
    }

    /// Waits until the server has closed every connection, but no longer than the limit.
    bool allLetGo(std::chrono::seconds limit) {
        // Makes recv give up with EAGAIN after this long without data, where it would otherwise
        // wait for good.
        const timeval patience{.tv_sec = limit.count(), .tv_usec = 0};
        for (const int connection : connections) {
            setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
            char reply[256];
            ssize_t got = 0;
            while ((got = recv(connection, reply, sizeof reply, 0)) > 0)
                ;
            // Running out of time is the one outcome that means the server still holds the
            // connection. An end of data or a reset means that it has let go.
            if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                return false;
        }
        return true;
    }

private:
    // The length of 9 fits "uuid=slow". The whole request has 56 bytes, so at one byte a second it
    // would take almost a minute to complete.
    static constexpr std::string_view REQUEST = "POST /User/myid HTTP/1.1\r\nContent-Length: 9\r\n\r\nuuid=slow";

    int connectOne() {
        const int connection = socket(AF_INET, SOCK_STREAM, 0);
        // A failed connection is recorded as a test failure, but the descriptor is returned all
        // the same, so it gets closed with the others.
        EXPECT_EQ(connect(connection, reinterpret_cast<sockaddr*>(&server), sizeof server), 0);
        return connection;
    }

    sockaddr_in server{};
    std::vector<int> connections;
    // Atomic because the destructor sets it on one thread while the dripping thread reads it on
    // another.
    std::atomic<bool> stopping = false;
    std::thread dripping;
};

TEST_F(StandInServer, AnswersTheGameAtOnceWhileManyClientsDripTheirRequests) {
    DrippingClients slow{server->getAddress(), 40};
    const auto asked = std::chrono::steady_clock::now();
    // Id 1 also shows that none of the 40 slow requests was taken as complete, as that would have
    // used the first id.
    EXPECT_THAT(post("/User/myid", "app_id=1&uuid=quick"), HasSubstr(R"("data":"1")"));
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds{4});
    // The slow requests need 56 seconds, so connections closed this early were cut off by the
    // server before they were complete.
    EXPECT_TRUE(slow.allLetGo(std::chrono::seconds{10}));
}

TEST_F(StandInServer, AnswersTheGameWithinASecondWhileHundredsOfClientsDripAndReconnect) {
    // These clients come back as soon as they are cut off, so the load stays on for all eight
    // requests. The same device asks each time and keeps id 1, and the slowest answer is the one
    // that counts.
    DrippingClients slow{server->getAddress(), 300, std::chrono::milliseconds{300}, true};
    std::chrono::steady_clock::duration longest{};
    for (int request = 0; request < 8; ++request) {
        std::this_thread::sleep_for(std::chrono::milliseconds{400});
        const auto asked = std::chrono::steady_clock::now();
        EXPECT_THAT(post("/User/myid", "app_id=1&uuid=quick"), HasSubstr(R"("data":"1")"));
        longest = std::max(longest, std::chrono::steady_clock::now() - asked);
    }
    EXPECT_LT(longest, std::chrono::seconds{1});
}

/// The most memory that the process has held, in KiB.
std::size_t peakKilobytes() {
    // The kernel keeps this peak, and it does not fall when memory is freed. The number is read
    // from the first digit on the line up to the unit; without such a line the result is 0.
    std::ifstream status{"/proc/self/status"};
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:"))
            return std::stoul(line.substr(line.find_first_of("0123456789")));
    return 0;
}

/// A connection to the server at the address, or -1.
int connectTo(const std::string& address) {
    // The caller owns the descriptor and has to close it. After a failed connection it is closed
    // here, and -1 is returned.
    sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(std::stoi(address.substr(address.rfind(':') + 1)))};
    inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    if (connect(connection, reinterpret_cast<sockaddr*>(&server), sizeof server) == 0)
        return connection;
    close(connection);
    return -1;
}

TEST_F(StandInServer, AsksAClientThatWaitsToSendItsBodyForIt) {
    const int connection = connectTo(server->getAddress());
    ASSERT_GE(connection, 0);
    // Well within the second that a client usually waits before it sends its body unasked.
    const timeval patience{.tv_sec = 0, .tv_usec = 500'000};
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    // The head announces the 19 bytes of "app_id=1&uuid=quick" and asks for leave to send them.
    // The test sends no body until it has read the interim reply.
    const std::string head = "POST /User/myid HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 19\r\n\r\n";
    send(connection, head.data(), head.size(), MSG_NOSIGNAL);
    std::array<char, 4096> bytes{};
    const ssize_t interim = recv(connection, bytes.data(), bytes.size(), 0);
    // A timeout makes recv return -1, which would turn into a huge length; taken as 0, it gives an
    // empty text and a plain test failure.
    EXPECT_THAT(std::string(bytes.data(), std::max<ssize_t>(interim, 0)), StartsWith("HTTP/1.1 100 Continue\r\n\r\n"));
    send(connection, "app_id=1&uuid=quick", 19, MSG_NOSIGNAL);
    std::string reply;
    // Reads until the server closes the connection or nothing comes for half a second.
    for (ssize_t got = 0; (got = recv(connection, bytes.data(), bytes.size(), 0)) > 0;)
        reply.append(bytes.data(), got);
    close(connection);
    EXPECT_THAT(reply, AllOf(HasSubstr("HTTP/1.1 200 OK"), HasSubstr(R"("data":"1")")));
}

/// Sends the head, then the piece again and again, up to so many bytes or until the server closes the connection.
void sendUntilCut(const std::string& address, const std::string& head, const std::string& piece, std::size_t most) {
    const int connection = connectTo(address);
    ASSERT_GE(connection, 0);
    // Once a send fails, the server has cut the connection and the loop ends. The limit counts the
    // pieces alone, without the head.
    bool open = send(connection, head.data(), head.size(), MSG_NOSIGNAL) > 0;
    for (std::size_t sent = 0; open && sent < most; sent += piece.size())
        open = send(connection, piece.data(), piece.size(), MSG_NOSIGNAL) > 0;
    close(connection);
}

TEST_F(StandInServer, HoldsNoMoreThanAFewMegabytesOfRequestsOfAnyMethodOrForm) {
    constexpr std::size_t EACH = 64 << 20;
    constexpr int CLIENTS = 4;
    const std::string kilobyte(1 << 10, 'a');
    const std::string header = "X-Junk: " + std::string(4000, 'b') + "\r\n";
    // Three ways to send without end: a body of announced length, a chunked body whose chunks of
    // hexadecimal 400 are the 1024 bytes of the piece, and headers with no blank line to close
    // them. Each goes out from four clients with up to 64 MiB each, so one flood could bring 256
    // MiB.
    const std::array<std::pair<std::string, std::string>, 3> floods{{
        {"PUT /x HTTP/1.1\r\nContent-Length: " + std::to_string(EACH) + "\r\n\r\n", kilobyte},
        {"PATCH /x HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", "400\r\n" + kilobyte + "\r\n"},
        {"DELETE /x HTTP/1.1\r\n", header},
    }};
    // Taken before the first flood. The clients run in this process too, so their memory counts
    // towards the growth, which has to stay below 16 MiB over all three floods.
    const std::size_t before = peakKilobytes();
    for (const auto& [head, piece] : floods) {
        std::vector<std::thread> clients;
        for (int client = 0; client < CLIENTS; ++client)
            clients.emplace_back(sendUntilCut, server->getAddress(), head, piece, EACH);
        for (std::thread& client : clients)
            client.join();
    }
    EXPECT_LT(peakKilobytes() - before, 16u << 10);
    EXPECT_THAT(post("/User/myid", "app_id=1&uuid=after"), HasSubstr(R"("data":"1")"));
}

TEST_F(StandInServer, ARestoreNeverTakesVipAwayNorKeepsAJunkCoin) {
    // The order matters: the first save grants VIP, and the second, which says false, must not
    // take it back. "12e9" is not a plain row of digits, so the balance stays at "0".
    for (const char* cloudText : {R"({"UD_vip":true})", R"({"UD_vip":false,"UD_cirCoinC":"12e9"})"}) {
        qor::DataServerManager::syncCloudToLocal(qor::DataServerManager::parseUserDefaultInfo(cloudText));
        EXPECT_TRUE(data.foreverVip) << cloudText;
        EXPECT_EQ(wingmen.wingmanCoin, "0") << cloudText;
    }
}

TEST_F(StandInServer, TheCloudSaveCarriesProgressIntoANewSaveFolder) {
    // Every value set here differs from a new player's, so a field lost on the way would show in
    // the final comparison. The wingman coin has 30 digits, more than any built-in integer holds,
    // and has to travel as text.
    data.setTopLevel(40);
    economy.plusCoin(1234);
    data.setPlaneUnclock(5);
    data.setDodgeLevel(5, 7);
    data.setFindBossIndex(3);
    data.setIsPassBossMode(32, 2);
    data.setBossDiffModeGetJewel(32, 2, 4);
    wingmen.setWingmanUnclock(9);
    wingmen.wingmanCoin = "123456789012345678901234567890";
    const std::string progress = qor::DataServerManager::buildUserDefaultInfoJson();
    EXPECT_THAT(progress, AllOf(StartsWith(R"({"UD_TopLevelID":40,"UD_CoinC":1234,)"),
                                EndsWith(R"("pBoss_32_2":true,"gBossJ_32_2":4})")));
    qor::DataServerManager cloud;
    // Registering and uploading are both asked for before settling, so the upload has to cope with
    // an id that has not come yet.
    cloud.registerUser();
    cloud.syncLocalToCloud(nullptr);
    settle();

    const support::TempFolder newSaves;
    // A new save file and reloaded managers stand for a new player. The level of 1 proves that
    // nothing of the old progress is left in memory, so what appears later came from the cloud.
    store.open(newSaves.path() / "save.db");
    loadManagers();
    ASSERT_EQ(data.topLevel, 1);
    cloud.loadingServeData(true);
    settle();
    EXPECT_TRUE(data.getIsPassLevelMode(2, 0));
    qor::DataServerManager::syncCloudToLocal(cloud.getKit());
    // Opening the file again and reloading makes sure that the restored progress was written to
    // the save and does not only live in the managers.
    store.open(newSaves.path() / "save.db");
    loadManagers();
    // The level counts and balances of a new player are 0, so adding to them restores them.
    EXPECT_EQ(qor::DataServerManager::buildUserDefaultInfoJson(), progress);
    // Nothing that was logged on the way may contain the application's key.
    EXPECT_THAT(logLines, Each(Not(HasSubstr(GameSettings::current().appKey))));
    // The store has to let go of its file before the temporary folder, a local of this test, is
    // removed.
    store.close();
}

} // namespace
