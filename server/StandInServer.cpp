#include "server/StandInServer.h"

#include "server/DeadlineHttpServer.h"
#include "server/GameService.h"
#include "server/RankService.h"

#include <httplib.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace server {

namespace {

constexpr const char* LOOPBACK = "127.0.0.1";
constexpr const char* ADDRESS_BEFORE_PORT = "http://127.0.0.1:";
/// The same for every method, whether it comes with a length or in chunks.
constexpr std::size_t LARGEST_BODY = 256 << 10;
/// The request line and the headers.
constexpr std::size_t LONGEST_HEAD = 16 << 10;
constexpr std::size_t LONGEST_PATH = 200;
/// Far more than the game keeps under way at once. Only whole requests reach a worker.
constexpr std::size_t MOST_WORKERS = 64;
/// Connections that wait for their whole request; past them, the one that has waited longest is closed.
constexpr std::size_t MOST_WAITING = 256;
/// What the requests that wait may hold together.
constexpr std::size_t MOST_HELD_BYTES = 16 << 20;
/// For a whole request to arrive.
constexpr std::chrono::seconds PATIENCE{2};
constexpr int BAD_REQUEST = 400;
constexpr int NOT_FOUND = 404;
constexpr int UNAVAILABLE = 503;

const std::map<std::string, const char*> PAGES{
    {"/pages/title", "A portrait shoot-'em-up: 260 levels, 33 bosses, a hangar and races."},
    {"/pages/social", "This copy of the game has no community page. Its settings can name one."},
    {"/pages/store", "This copy of the game came from no store, but thank you for the rating!"},
    {"/pages/terms", "Nothing in this copy of the game costs money, and it shows no ads."},
    {"/pages/privacy", "With the built-in settings, nothing about you or your game leaves this machine."},
};

std::string withoutDoubledSlashes(std::string path) {
    path.erase(std::unique(path.begin(), path.end(), [](char a, char b) { return a == '/' && b == '/'; }), path.end());
    return path;
}

} // namespace

struct StandInServer::Running {
    Running(const std::filesystem::path& folder, std::string tokenWord)
        : database(folder / "server.db"), ranks(database, std::move(tokenWord)), services(database) {}

    void answer(const httplib::Request& request, const std::string& body, httplib::Response& response) {
        const std::string path = withoutDoubledSlashes(request.path);
        const Form form{body};
        std::lock_guard lock{mutex};
        if (!up)
            response.status = UNAVAILABLE;
        else if (const auto page = PAGES.find(path); page != PAGES.end())
            response.set_content(
                std::string{"<!doctype html><title>FreshJet</title><h1>FreshJet</h1><p>"} + page->second, "text/html");
        else if (const auto ranked = ranks.answer(path, form))
            response.set_content(*ranked, "application/json");
        else if (const auto served = services.answer(path, form))
            response.set_content(*served, "application/json");
        else
            response.status = NOT_FOUND;
    }

    void route() {
        // A long path is turned away before a pattern could exhaust the stack on it.
        http.set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
            if (request.path.size() <= LONGEST_PATH)
                return httplib::Server::HandlerResponse::Unhandled;
            response.status = NOT_FOUND;
            return httplib::Server::HandlerResponse::Handled;
        });
        http.Get(".*", [this](const auto& request, auto& response) { answer(request, "", response); });
        // The body is read here, since the library's own form reader takes only a few kilobytes.
        http.Post(".*", [this](const httplib::Request& request, httplib::Response& response,
                               const httplib::ContentReader& read) {
            std::string body;
            const auto take = [&body](const char* bytes, std::size_t count) {
                return body.append(bytes, count).size() <= LARGEST_BODY;
            };
            if (!request.is_multipart_form_data() && read(take))
                answer(request, body, response);
            else
                response.status = BAD_REQUEST;
        });
    }

    std::mutex mutex;
    Database database;
    RankService ranks;
    GameService services;
    std::atomic<bool> up = true;
    DeadlineHttpServer http{{.patience = PATIENCE,
                             .mostBytes = LONGEST_HEAD + LARGEST_BODY,
                             .mostBody = LARGEST_BODY,
                             .mostWaiting = MOST_WAITING,
                             .mostHeldBytes = MOST_HELD_BYTES,
                             .mostServed = MOST_WORKERS}};
    std::thread listener;
};

StandInServer::StandInServer(const std::filesystem::path& folder, std::string tokenWord)
    : running(std::make_unique<Running>(folder, std::move(tokenWord))) {
    httplib::Server& http = running->http;
    running->route();
    socket_t listening = INVALID_SOCKET;
    // The library's usual options would let two games share one port.
    http.set_tcp_nodelay(true).set_payload_max_length(LARGEST_BODY).set_socket_options([&listening](socket_t socket) {
        listening = socket;
    });

    const int port = http.bind_to_any_port(LOOPBACK);
    if (port < 0)
        return;
    // The library lets only five connections wait, and the kernel makes a sixth try again a second later.
    listen(listening, SOMAXCONN);
    address = ADDRESS_BEFORE_PORT + std::to_string(port);
    running->listener = std::thread{[&http] { http.listen_after_bind(); }};
    // Stopping has no effect on a server that does not run yet.
    while (!http.is_running())
        std::this_thread::yield();
}

StandInServer::~StandInServer() {
    running->http.stop();
    if (running->listener.joinable())
        running->listener.join();
}

void StandInServer::setUp(bool up) {
    running->up = up;
}

} // namespace server
