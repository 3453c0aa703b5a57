/*
 * Serves HTTP on a free loopback port from a thread of its own. The test's thread adds rules and
 * takes the noted requests while handler threads read and fill the same lists, so both sides hold
 * the mutex.
 */
#include "tests/support/game/ScriptedServer.h"

#include "tessel/net/HttpClient.h"

#include <httplib.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <utility>

namespace support {

struct ScriptedServer::State {
    struct Rule {
        std::string body;
        int code = 200;
        std::string pathPart;
    };

    void answer(const httplib::Request& request, httplib::Response& response) {
        // Waits before locking, so a held request doesn't block replyWith, and it is noted only
        // once resumed.
        stalled.wait(true);
        const std::lock_guard lock{mutex};
        requests.push_back(request.target + ' ' + request.body);
        // There is no break, so a later rule overwrites an earlier one. With "" giving 200 and
        // then "/login" giving 500, "/login" gets 500 and other paths 200; an empty part fits
        // every path.
        for (const Rule& rule : rules) {
            if (request.path.find(rule.pathPart) != std::string::npos) {
                response.status = rule.code;
                response.body = rule.body;
            }
        }
    }

    httplib::Server http;
    std::atomic<bool> stalled = false;
    std::mutex mutex;
    std::vector<Rule> rules;
    std::vector<std::string> requests;
    // Declared last, so it is destroyed first and joins while the server and the lists still
    // exist.
    std::jthread listener;
};

ScriptedServer::ScriptedServer() : state(std::make_unique<State>()) {
    const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
        state->answer(request, response);
    };
    state->http.Get(".*", answer).Post(".*", answer).set_keep_alive_max_count(1).set_tcp_nodelay(true);
    base = "http://127.0.0.1:" + std::to_string(state->http.bind_to_any_port("127.0.0.1"));
    state->listener = std::jthread{[this] { state->http.listen_after_bind(); }};
    // Until the server is running, stop() would have nothing to stop.
    while (!state->http.is_running())
        std::this_thread::yield();
}

ScriptedServer::~ScriptedServer() {
    // The client goes first, so no new requests come; held handlers are then released, as the
    // listener can't finish while they wait.
    tessel::HttpClient::instance().shutDown();
    resume();
    state->http.stop();
}

void ScriptedServer::stall() {
    state->stalled = true;
}

void ScriptedServer::resume() {
    state->stalled = false;
    state->stalled.notify_all();
}

void ScriptedServer::replyWith(std::string body, int code, std::string pathPart) {
    const std::lock_guard lock{state->mutex};
    state->rules.push_back({std::move(body), code, std::move(pathPart)});
}

std::vector<std::string> ScriptedServer::takeRequests() {
    // Waits without the mutex, which the handlers need to finish. Resume a stalled server first,
    // since held requests are still under way.
    tessel::HttpClient::instance().waitUntilIdle();
    const std::lock_guard lock{state->mutex};
    return std::exchange(state->requests, {});
}

} // namespace support
