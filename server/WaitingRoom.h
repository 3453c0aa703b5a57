#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace server {

/// Whether the bytes that a connection has sent so far hold a whole request: its head, and the body that the head
/// announces with a length or in chunks. A request that the server is to refuse (a length past `mostBody`, a
/// malformed length or chunk) counts as whole, so that it is refused at once.
bool isWholeRequest(std::string_view received, std::size_t mostBody);

/// Holds the connections that a server has taken until their request has come whole, all on one thread, so that
/// clients that dawdle hold no worker. A connection that has not sent a whole request within the time limit or the
/// byte limit is closed, and so is the oldest one when too many wait or the requests that wait take too much memory.
class WaitingRoom {
public:
    using Clock = std::chrono::steady_clock;

    /// A connection whose request has come whole.
    struct Arrival {
        socket_t socket;
        std::string received;
        /// When the time for its request runs out.
        Clock::time_point deadline;
        /// Whether it has been told to send the body that it waits to send.
        bool asked = false;
    };

    struct Limits {
        std::chrono::milliseconds patience;
        /// Of a request line, headers and body together.
        std::size_t mostBytes;
        std::size_t mostBody;
        std::size_t mostWaiting;
        /// Of all requests that wait together.
        std::size_t mostHeldBytes;
        /// Requests handed on and not yet answered; while so many are, the room reads nothing.
        std::size_t mostServed;
    };

    /// `serve` takes each connection whose request has come whole, on this room's thread.
    WaitingRoom(Limits limits, std::function<void(Arrival)> serve);
    WaitingRoom(const WaitingRoom&) = delete;
    WaitingRoom& operator=(const WaitingRoom&) = delete;
    ~WaitingRoom();

    /// Closes the connections that wait, and hands nothing on from now on.
    void stop();

    /// Takes a connection that has just been accepted.
    void admit(socket_t socket);
    /// Tells that a request that the room handed on has been answered.
    void served();

private:
    void run();
    /// Moves the connections that were admitted into `waiting`, and closes the oldest past the limit.
    void seatNewcomers();
    /// False when the connection is to be closed.
    bool readFrom(Arrival& guest);
    void closeGuest(std::size_t index);
    void closeAll(std::vector<Arrival>& guests);
    void wake();

    const Limits limits;
    const std::function<void(Arrival)> serve;
    std::mutex mutex;
    std::vector<Arrival> newcomers;
    bool stopping = false;
    std::atomic<std::size_t> serving = 0;
    /// Only the room's thread touches these.
    std::vector<Arrival> waiting;
    std::size_t heldBytes = 0;
    int wakeUp = -1;
    std::thread thread;
};

} // namespace server
