#include "tessel/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <condition_variable>
#include <deque>
#include <list>
#include <mutex>
#include <optional>
#include <thread>

namespace tessel {

namespace {

constexpr long MOST_REDIRECTS = 5;
constexpr int POLL_MILLISECONDS = 1000;
constexpr std::chrono::milliseconds LEAST_TIME_LEFT{1};
constexpr const char* PROTOCOLS = "http,https";
/// The codes that send a request on to the address in their Location header.
constexpr std::array REDIRECTS{301L, 302L, 303L, 307L, 308L};
/// Of these, the codes that keep the method and the body.
constexpr std::array REPEATING_REDIRECTS{307L, 308L};

/// One request from its sending to its delivery. Only the engine thread touches the handler.
struct Transfer {
    HttpRequest request;
    HttpClient::Handler handler;
    long connectTimeout = 0;
    std::chrono::milliseconds timeout{};
    HttpResponse response;
    bool finished = false;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{nullptr, curl_easy_cleanup};
    long redirects = 0;
    /// Set when the transfer first starts; every redirect shares what is left of it.
    std::optional<std::chrono::steady_clock::time_point> deadline;

    void prepare();
    /// True when the reply sends the request on to the same server, and the request now goes there.
    bool followRedirect(CURLcode result);
    void takeResult(CURLcode result);
};

/// Such as "https://a.example:443"; none for an address that does not parse.
std::optional<std::string> originOf(const char* url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed{curl_url(), curl_url_cleanup};
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url, 0) != CURLUE_OK)
        return std::nullopt;
    std::string origin;
    for (const CURLUPart part : {CURLUPART_SCHEME, CURLUPART_HOST, CURLUPART_PORT}) {
        char* text = nullptr;
        if (curl_url_get(parsed.get(), part, &text, CURLU_DEFAULT_PORT) != CURLUE_OK)
            return std::nullopt;
        origin += std::string{text} + (part == CURLUPART_SCHEME ? "://" : part == CURLUPART_HOST ? ":" : "");
        curl_free(text);
    }
    std::transform(origin.begin(), origin.end(), origin.begin(), [](unsigned char c) { return std::tolower(c); });
    return origin;
}

std::size_t receive(char* bytes, std::size_t, std::size_t count, void* target) {
    std::string& body = *static_cast<std::string*>(target);
    if (count > HttpClient::LARGEST_REPLY - body.size())
        return 0;
    body.append(bytes, count);
    return count;
}

void Transfer::prepare() {
    const auto now = std::chrono::steady_clock::now();
    if (!deadline)
        deadline = now + timeout;
    // The library takes 0 for no limit at all, so a spent limit still leaves one millisecond.
    const auto left = std::max(std::chrono::duration_cast<std::chrono::milliseconds>(*deadline - now), LEAST_TIME_LEFT);
    handle.reset(curl_easy_init());
    headers.reset();
    for (const std::string& header : request.headers)
        headers.reset(curl_slist_append(headers.release(), header.c_str()));

    const auto set = [this](CURLoption option, auto value) { curl_easy_setopt(handle.get(), option, value); };
    set(CURLOPT_PRIVATE, this);
    set(CURLOPT_URL, request.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, PROTOCOLS);
    // Redirects are followed by hand, since the library would follow them to any server.
    set(CURLOPT_FOLLOWLOCATION, 0L);
    set(CURLOPT_NOSIGNAL, 1L);
    // A proxy from the environment could not reach this machine's loopback.
    set(CURLOPT_NOPROXY, "127.0.0.1,localhost");
    set(CURLOPT_CONNECTTIMEOUT, connectTimeout);
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(left.count()));
    set(CURLOPT_HTTPHEADER, headers.get());
    set(CURLOPT_WRITEFUNCTION, &receive);
    set(CURLOPT_WRITEDATA, &response.body);
    if (request.method == HttpRequest::Method::Post) {
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        set(CURLOPT_POSTFIELDS, request.body.data());
    }
}

bool Transfer::followRedirect(CURLcode result) {
    curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &response.code);
    char* location = nullptr;
    curl_easy_getinfo(handle.get(), CURLINFO_REDIRECT_URL, &location);
    if (result != CURLE_OK || !location || std::ranges::find(REDIRECTS, response.code) == REDIRECTS.end())
        return false;
    const auto origin = originOf(location);
    // Another server, or the same one without encryption, is not to hear the request, its body nor its headers.
    if (!origin || origin != originOf(request.url.c_str()) || redirects == MOST_REDIRECTS) {
        response.error = "The server redirects elsewhere or too often";
        return false;
    }
    ++redirects;
    request.url = location;
    if (std::ranges::find(REPEATING_REDIRECTS, response.code) == REPEATING_REDIRECTS.end()) {
        request.method = HttpRequest::Method::Get;
        request.body.clear();
    }
    response.body.clear();
    return true;
}

void Transfer::takeResult(CURLcode result) {
    curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &response.code);
    response.succeeded = result == CURLE_OK && response.code / 100 == 2;
    if (result != CURLE_OK) {
        response.body = {};
        response.error = result == CURLE_WRITE_ERROR ? "The reply is too large" : curl_easy_strerror(result);
    } else if (!response.error.empty()) {
        response.body = {};
    } else if (!response.succeeded) {
        response.error = "HTTP " + std::to_string(response.code);
    }
    handle.reset();
}

} // namespace

/// Owns the thread that drives every transfer.
class HttpClient::Worker {
public:
    Worker() : multi(curl_multi_init()), thread([this] { run(); }) {}

    ~Worker() {
        {
            std::lock_guard lock{mutex};
            stopping = true;
        }
        curl_multi_wakeup(multi);
        thread.join();
        for (Transfer& transfer : transfers)
            curl_multi_remove_handle(multi, transfer.handle.get());
        transfers.clear();
        curl_multi_cleanup(multi);
    }

    void add(Transfer transfer) {
        std::lock_guard lock{mutex};
        Transfer& added = transfers.emplace_back(std::move(transfer));
        // Counted with those under way, since the thread may not have started them yet.
        if (unfinished == HttpClient::MOST_AT_ONCE + HttpClient::MOST_WAITING) {
            added.response.error = "Too many requests are waiting";
            added.finished = true;
            return;
        }
        waiting.push_back(&added);
        ++unfinished;
        curl_multi_wakeup(multi);
    }

    std::list<Transfer> takeFinished() {
        std::lock_guard lock{mutex};
        std::list<Transfer> finished;
        for (auto next = transfers.begin(); next != transfers.end();)
            if (const auto transfer = next++; transfer->finished)
                finished.splice(finished.end(), transfers, transfer);
        return finished;
    }

    void waitUntilIdle() {
        std::unique_lock lock{mutex};
        idle.wait(lock, [this] { return unfinished == 0; });
    }

    std::size_t count() const { return transfers.size(); }

private:
    void run() {
        while (startWaiting()) {
            int remaining = 0;
            curl_multi_perform(multi, &remaining);
            while (const CURLMsg* message = curl_multi_info_read(multi, &remaining))
                finish(message->easy_handle, message->data.result);
            curl_multi_poll(multi, nullptr, 0, POLL_MILLISECONDS, nullptr);
        }
    }

    /// False when the thread is to end.
    bool startWaiting() {
        std::lock_guard lock{mutex};
        startWhatFits();
        return !stopping;
    }

    /// Under the lock.
    void startWhatFits() {
        for (; running < HttpClient::MOST_AT_ONCE && !waiting.empty(); waiting.pop_front())
            start(*waiting.front());
    }

    /// Under the lock.
    void start(Transfer& transfer) {
        transfer.prepare();
        if (curl_multi_add_handle(multi, transfer.handle.get()) == CURLM_OK)
            ++running;
        else
            markFinished(transfer, CURLE_FAILED_INIT);
    }

    void finish(CURL* handle, CURLcode result) {
        void* transfer = nullptr;
        curl_easy_getinfo(handle, CURLINFO_PRIVATE, &transfer);
        curl_multi_remove_handle(multi, handle);
        auto& finished = *static_cast<Transfer*>(transfer);
        const bool redirected = finished.followRedirect(result);
        std::lock_guard lock{mutex};
        --running;
        if (redirected)
            start(finished);
        else
            markFinished(finished, result);
        startWhatFits();
    }

    void markFinished(Transfer& transfer, CURLcode result) {
        transfer.takeResult(result);
        transfer.finished = true;
        if (--unfinished == 0)
            idle.notify_all();
    }

    std::mutex mutex;
    std::condition_variable idle;
    /// In the order of sending. Only the engine thread adds and removes.
    std::list<Transfer> transfers;
    /// Sent and not started yet, oldest first.
    std::deque<Transfer*> waiting;
    std::size_t running = 0;
    std::size_t unfinished = 0;
    bool stopping = false;
    CURLM* multi;
    std::thread thread;
};

HttpClient::HttpClient() = default;

HttpClient& HttpClient::instance() {
    static auto* client = new HttpClient;
    return *client;
}

void HttpClient::send(HttpRequest request, Handler handler) {
    if (!worker) {
        [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
        worker = std::make_unique<Worker>();
    }
    HttpResponse response{.tag = request.tag};
    worker->add({std::move(request), std::move(handler), connectTimeout, transferTimeout, std::move(response)});
}

void HttpClient::deliverReplies() {
    if (pendingCount() == 0)
        return;
    for (const Transfer& transfer : worker->takeFinished())
        if (transfer.handler)
            transfer.handler(transfer.response);
}

void HttpClient::waitUntilIdle() {
    if (pendingCount() > 0)
        worker->waitUntilIdle();
}

std::size_t HttpClient::pendingCount() const {
    return worker ? worker->count() : 0;
}

void HttpClient::shutDown() {
    worker.reset();
}

} // namespace tessel
