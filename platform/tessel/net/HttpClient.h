#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tessel {

struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url;
    /// Sent form-encoded unless a header says otherwise.
    std::string body;
    /// Each as "Name: value".
    std::vector<std::string> headers;
    /// Comes back in the response.
    std::string tag;
};

struct HttpResponse {
    /// The transfer completed with a code from 200 to 299.
    bool succeeded = false;
    /// 0 when no server answered.
    long code = 0;
    std::string body;
    std::string error;
    std::string tag;
};

/// Fetches http and https addresses on a thread of its own, several at once, so a stalled server holds up neither a
/// frame nor most other requests. Certificates are checked, replies are bounded in size, and a redirect is followed
/// only to the same scheme, host and port.
class HttpClient {
public:
    using Handler = std::function<void(const HttpResponse&)>;

    static constexpr std::size_t LARGEST_REPLY = 8 << 20;
    /// Transfers under way at once; the others wait their turn, in the order of sending.
    static constexpr std::size_t MOST_AT_ONCE = 16;
    /// Requests that may wait; one sent while so many wait fails at once.
    static constexpr std::size_t MOST_WAITING = 1024;

    static HttpClient& instance();

    /// The handler runs exactly once, on the engine thread and never inside this call, also when the request fails.
    /// The time limits of a request run from its start, not from its sending.
    void send(HttpRequest request, Handler handler);

    /// Applies to the requests sent from now on.
    void setConnectTimeout(int seconds) { connectTimeout = seconds; }
    int getConnectTimeout() const { return connectTimeout; }
    /// A request that has not ended by then fails, however much of its reply has come, and however many redirects it
    /// followed.
    void setTransferTimeout(std::chrono::milliseconds limit) { transferTimeout = limit; }

    /// Runs the handlers of finished requests, oldest first. The frame loop calls it once a frame.
    void deliverReplies();
    /// Blocks until no transfer is under way. A replay calls it between frames, so that every reply arrives in the
    /// frame after its request; the game never does.
    void waitUntilIdle();
    /// Requests whose handlers have not run yet.
    std::size_t pendingCount() const;
    /// Abandons every request without calling its handler, and ends the thread. A later `send` starts it again.
    void shutDown();

private:
    HttpClient();

    class Worker;
    std::unique_ptr<Worker> worker;
    int connectTimeout = 30;
    std::chrono::milliseconds transferTimeout = std::chrono::minutes{1};
};

} // namespace tessel
