#include "tessel/net/HttpClient.h"
#include "tessel/net/UrlOpener.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <future>
#include <thread>

namespace {

using tessel::HttpRequest;

class HttpClient : public testing::Test {
protected:
    HttpClient() {
        server.Post("/echo", [](auto& request, auto& reply) { reply.set_content(request.body, "text/plain"); });
        server.Get("/broken", [](auto&, auto& reply) { reply.status = 500; });
        server.Get("/local", [](auto&, auto& reply) { reply.set_redirect("file:///etc/passwd"); });
        server.Get("/huge", [](auto&, auto& reply) {
            reply.set_content(std::string(tessel::HttpClient::LARGEST_REPLY + 1, 'x'), "application/octet-stream");
        });
        server.Get("/stall", [this](auto&, auto&) { released.wait(); });
        server.set_keep_alive_max_count(1);
        base = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        serving = std::thread{[this] { server.listen_after_bind(); }};
        while (!server.is_running())
            std::this_thread::yield();
    }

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
    std::shared_future<void> released = release.get_future();
    httplib::Server server;
    std::thread serving;
    std::string base;
};

TEST_F(HttpClient, AStalledRequestHoldsUpNeitherFramesNorOtherRequests) {
    send({.url = base + "/stall"});
    send({.method = HttpRequest::Method::Post, .url = base + "/echo", .body = "&a=1", .tag = "mine"});
    while (replies.empty())
        engine.runFrames();
    EXPECT_TRUE(replies[0].succeeded);
    EXPECT_EQ(replies[0].body + replies[0].tag, "&a=1mine");
    EXPECT_EQ(client.pendingCount(), 1u);
}

TEST_F(HttpClient, EveryFailureIsReportedOnceAndNeverInsideTheSend) {
    const std::vector<std::string> urls{base + "/broken",     base + "/huge",       base + "/local", "",
                                        "file:///etc/passwd", "http://127.0.0.1:1/"};
    for (const std::string& url : urls)
        send({.url = url, .tag = url});
    client.waitUntilIdle();
    EXPECT_TRUE(replies.empty());
    engine.runFrames(3);
    ASSERT_EQ(replies.size(), urls.size());
    EXPECT_EQ(replies[0].code, 500);
    for (const auto& reply : replies)
        EXPECT_TRUE(!reply.succeeded && reply.body.empty() && !reply.error.empty()) << reply.tag;
}

TEST(UrlOpener, OpensOnlyWebAndMailAddresses) {
    std::string opened;
    tessel::setUrlHandler([&](const std::string& url) { opened += url + " "; });
    for (const char* url :
         {"", "--help", "/bin/sh", "file:///etc/passwd", "https://a.example/;x", "mailto:me@a.example"})
        tessel::openUrl(url);
    tessel::setUrlHandler({});
    EXPECT_EQ(opened, "https://a.example/;x mailto:me@a.example ");
}

} // namespace
