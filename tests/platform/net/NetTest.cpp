/*
 * Sends real requests from the shared HttpClient to an httplib server on the loopback address, and
 * checks which addresses openUrl passes on. Transfers go on in the background, but replies are
 * delivered on the engine's thread while frames run. The tests therefore send, wait for the
 * transfers, run frames and only then look at the replies. The server's handlers run on threads of
 * their own and share atomic counters with the tests.
 */
#include "tessel/net/HttpClient.h"
#include "tessel/net/UrlOpener.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <stdlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace {

using tessel::HttpRequest;

// Against the limit of 500 ms used below, two hops fit and the third is cut off.
constexpr std::chrono::milliseconds SLOW_HOP{200};

class HttpClient : public testing::Test {
protected:
    HttpClient() {
        server.Post("/echo", [](auto& request, auto& reply) { reply.set_content(request.body, "text/plain"); });
        server.Get("/broken", [](auto&, auto& reply) { reply.status = 500; });
        server.Get("/local", [](auto&, auto& reply) { reply.set_redirect("file:///etc/passwd"); });
        server.Get("/huge", [](auto&, auto& reply) {
            // One byte over the largest reply the client takes.
            reply.set_content(std::string(tessel::HttpClient::LARGEST_REPLY + 1, 'x'), "application/octet-stream");
        });
        // Gives no answer until the destructor sets the promise.
        server.Get("/stall", [this](auto&, auto&) { released.wait(); });
        server.Post("/same", [](auto&, auto& reply) { reply.set_redirect("/echo", 307); });
        server.Post("/seen", [](auto&, auto& reply) { reply.set_redirect("/echo", 303); });
        // Answers with the method's name, so a POST that was turned into a GET by a 303 can be
        // told from one that a 307 passed on whole.
        server.Get("/echo", [](auto& request, auto& reply) { reply.set_content(request.method, "text/plain"); });
        server.Post("/elsewhere", [this](auto&, auto& reply) { reply.set_redirect(otherHost + "/echo", 307); });
        server.Get("/loop", [](auto&, auto& reply) { reply.set_redirect("/loop"); });
        server.Get("/slow-loop", [](auto&, auto& reply) {
            std::this_thread::sleep_for(SLOW_HOP);
            reply.set_redirect("/slow-loop");
        });
        server.Get("/held", [this](auto&, auto&) {
            mostHeld = std::max(mostHeld.load(), ++held);
            while (!letGo)
                std::this_thread::sleep_for(std::chrono::milliseconds{1});
            --held;
        });
        // Enough threads to hold more requests than the client runs at once.
        server.new_task_queue = [] { return new httplib::ThreadPool(40); };
        // Runs before routing, so redirect hops are counted too. Unhandled lets the request go on
        // to its route.
        server.set_pre_routing_handler([this](auto& request, auto&) {
            ++heard;
            asOtherHost += request.get_header_value("Host").starts_with("localhost");
            return httplib::Server::HandlerResponse::Unhandled;
        });
        // One request per connection, so that no idle connection keeps a thread of the pool busy.
        server.set_keep_alive_max_count(1);
        // The system picks a free port. Binding before the thread starts makes the port known for
        // the addresses below.
        const std::string port = std::to_string(server.bind_to_any_port("127.0.0.1"));
        base = "http://127.0.0.1:" + port;
        otherHost = "http://localhost:" + port;
        serving = std::thread{[this] { server.listen_after_bind(); }};
        // httplib's stop() acts only on a running server, so the destructor relies on this wait.
        while (!server.is_running())
            std::this_thread::yield();
    }

    // The order matters. The stalled handler must be released before the server stops, as the
    // server waits for its pool threads to finish, and the serving thread must be joined before
    // its member is destroyed.
    ~HttpClient() override {
        client.shutDown();
        release.set_value();
        server.stop();
        serving.join();
    }

    void send(HttpRequest request) {
        client.send(std::move(request), [this](const tessel::HttpResponse& reply) {
            EXPECT_EQ(std::this_thread::get_id(), engineThread);
            replies.push_back(reply);
        });
    }

    support::TestEngine engine;
    tessel::HttpClient& client = tessel::HttpClient::instance();
    std::thread::id engineThread = std::this_thread::get_id();
    std::vector<tessel::HttpResponse> replies;
    std::promise<void> release;
    // Taken from the promise above, which must therefore be declared first.
    std::shared_future<void> released = release.get_future();
    httplib::Server server;
    std::thread serving;
    std::string base;
    /// The same server under another name.
    std::string otherHost;
    /// Requests that the server heard, and those of them sent to the other name. Its threads count them.
    std::atomic<int> heard = 0;
    std::atomic<int> asOtherHost = 0;
    /// Requests to "/held" that the server holds until it may let them go, and the most of them at once.
    std::atomic<int> held = 0;
    std::atomic<int> mostHeld = 0;
    std::atomic<bool> letGo = false;
};

TEST_F(HttpClient, AStalledRequestHoldsUpNeitherFramesNorOtherRequests) {
    send({.url = base + "/stall"});
    send({.method = HttpRequest::Method::Post, .url = base + "/echo", .body = "&a=1", .tag = "mine"});
    // Would never end if the stalled request held up the second one.
    while (replies.empty())
        engine.runFrames();
    EXPECT_TRUE(replies[0].succeeded);
    EXPECT_EQ(replies[0].body + replies[0].tag, "&a=1mine");
    EXPECT_EQ(client.pendingCount(), 1u);
}

TEST_F(HttpClient, EveryFailureIsReportedOnceAndNeverInsideTheSend) {
    // In turn: an error status, a reply that is too long, a redirect to a file, an empty address,
    // a file address, and a port where no server is expected.
    const std::vector<std::string> urls{base + "/broken",     base + "/huge",       base + "/local", "",
                                        "file:///etc/passwd", "http://127.0.0.1:1/"};
    for (const std::string& url : urls)
        send({.url = url, .tag = url});
    client.waitUntilIdle();
    // All transfers are over, yet nothing has been delivered, because no frame has run since the
    // sends. This holds for addresses refused at once as well.
    EXPECT_TRUE(replies.empty());
    engine.runFrames(3);
    ASSERT_EQ(replies.size(), urls.size());
    EXPECT_EQ(replies[0].code, 500);
    for (const auto& reply : replies)
        EXPECT_TRUE(!reply.succeeded && reply.body.empty() && !reply.error.empty()) << reply.tag;
}

TEST_F(HttpClient, FollowsRedirectsOnlyWithinTheSameServer) {
    const auto post = [this](const char* path) {
        send({.method = HttpRequest::Method::Post, .url = base + path, .body = "&id=7", .tag = path});
    };
    post("/same");
    post("/seen");
    post("/elsewhere");
    send({.url = base + "/loop", .tag = "/loop"});
    client.waitUntilIdle();
    engine.runFrames();
    // The indices below rely on finished requests being delivered in the order they were sent.
    ASSERT_EQ(replies.size(), 4u);
    EXPECT_EQ(replies[0].body, "&id=7") << "a 307 keeps the method and the body";
    EXPECT_EQ(replies[1].body, "GET");
    for (const auto& reply : {replies[2], replies[3]})
        EXPECT_TRUE(!reply.succeeded && reply.body.empty() && !reply.error.empty()) << reply.tag;
    EXPECT_EQ(replies[2].code, 307);
    // 3 + 2 + 1 + 5 = 11, so the redirect to the other name was not followed and the loop was
    // given up at its sixth redirect.
    EXPECT_EQ(heard, 11) << "3 posts, 2 of them followed, and the loop's first request and 5 hops";
    EXPECT_EQ(asOtherHost, 0);
}

TEST_F(HttpClient, TheTimeLimitHoldsForTheWholeRequestRedirectsIncluded) {
    constexpr std::chrono::milliseconds LIMIT{500};
    client.setTransferTimeout(LIMIT);
    const auto start = std::chrono::steady_clock::now();
    send({.url = base + "/slow-loop"});
    client.waitUntilIdle();
    const auto took = std::chrono::steady_clock::now() - start;
    // The client outlives this test, so the short limit must not stay behind for others.
    client.setTransferTimeout(std::chrono::minutes{1});
    engine.runFrames();
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_FALSE(replies[0].succeeded);
    EXPECT_EQ(replies[0].error, "Timeout was reached");
    // A limit that started anew with each hop would never be reached, as one hop takes 200 ms of
    // the 500 allowed.
    EXPECT_LT(took, LIMIT + SLOW_HOP) << "six hops would take " << (6 * SLOW_HOP).count() << " ms";
}

TEST_F(HttpClient, RunsSixteenTransfersAtOnceAndLetsABoundedQueueWait) {
    constexpr std::size_t PAST_THE_QUEUE = 3;
    constexpr std::size_t SENT = tessel::HttpClient::MOST_AT_ONCE + tessel::HttpClient::MOST_WAITING + PAST_THE_QUEUE;
    for (std::size_t request = 0; request < SENT; ++request)
        send({.url = base + "/held"});
    engine.runFrames();
    // No held request can finish yet, so the only replies after one frame are the refusals of the
    // three that found the queue full.
    ASSERT_EQ(replies.size(), PAST_THE_QUEUE);
    for (const auto& reply : replies)
        EXPECT_EQ(reply.error, "Too many requests are waiting");
    // Lets go only when every slot is taken; otherwise early requests could finish before the peak
    // was reached.
    while (held < static_cast<int>(tessel::HttpClient::MOST_AT_ONCE))
        std::this_thread::yield();
    letGo = true;
    client.waitUntilIdle();
    engine.runFrames();
    // A plain number rather than the constant, so a change to the limit shows up here.
    EXPECT_EQ(mostHeld, 16);
    ASSERT_EQ(replies.size(), SENT);
    EXPECT_EQ(std::ranges::count_if(replies, &tessel::HttpResponse::succeeded), SENT - PAST_THE_QUEUE);
}

TEST(UrlOpener, OpensOnlyWebAndMailAddresses) {
    std::string opened;
    // Takes the place of the desktop's opener and records what gets past the check on addresses.
    tessel::setUrlHandler([&](const std::string& url) { opened += url + " "; });
    for (const char* url :
         {"", "--help", "/bin/sh", "file:///etc/passwd", "https://a.example/;x", "mailto:me@a.example"})
        tessel::openUrl(url);
    // The handler refers to a local string, and the next test needs openUrl to reach the desktop's
    // opener again.
    tessel::setUrlHandler({});
    EXPECT_EQ(opened, "https://a.example/;x mailto:me@a.example ");
}

// Without a program to take the address, nothing would open while the game took the link as followed.
TEST(UrlOpener, OpensThroughTheDesktopsOpenerAndSaysWhenThereIsNone) {
    const std::string path = std::getenv("PATH");
    support::TempFolder bin{support::programFolder()};
    // The folder is still empty, so no opener can be found on the path.
    setenv("PATH", bin.path().c_str(), 1);
    EXPECT_FALSE(tessel::openUrl("https://a.example/page"));

    const auto handed = bin.path() / "handed";
    // The script writes to another name and then renames it, so the file never appears half
    // written. It calls mv by its full path because PATH holds nothing but this folder.
    support::writeFile(bin.path() / "xdg-open", "#!/bin/sh\necho \"$1\" > " + handed.string() + ".part\n/bin/mv " +
                                                    handed.string() + ".part " + handed.string() + "\n");
    std::filesystem::permissions(bin.path() / "xdg-open", std::filesystem::perms::owner_all);
    EXPECT_TRUE(tessel::openUrl("https://a.example/page"));
    setenv("PATH", path.c_str(), 1);
    // openUrl may return before the script is done, so the test looks for the file for up to 500 ×
    // 10 ms, or 5 seconds.
    for (int tries = 0; tries < 500 && !std::filesystem::exists(handed); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds{10});
    EXPECT_EQ(support::readFile(handed), "https://a.example/page\n");
}

} // namespace
