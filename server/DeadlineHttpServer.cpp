/*
 * Serves each HTTP connection for one request, under limits of time and size. The thread that
 * accepts only hands the socket to the waiting room; the room's callback gives each arrival to a
 * worker, and `serve` lets httplib handle it through a `DeadlineStream`. Whoever ends an arrival,
 * the worker or the callback that found none, closes the socket and then tells the room with
 * `served`.
 */
#include "server/DeadlineHttpServer.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace server {

namespace {

using Clock = std::chrono::steady_clock;

/// A connection's socket, after the bytes that came before: its reads all end by one moment and within so many bytes.
class DeadlineStream final : public httplib::Stream {
public:
    // The bytes that came before count against the limit. The `min` keeps the unsigned difference
    // from wrapping: with a limit of 1000, 300 received bytes leave 700, and 1200 leave 0.
    DeadlineStream(const WaitingRoom::Arrival& arrival, std::chrono::milliseconds patience, std::size_t mostBytes)
        : connection(arrival.socket), patience(patience), readsEnd(arrival.deadline), received(arrival.received),
          bytesLeft(mostBytes - std::min(mostBytes, received.size())) {}

    // Reads share one end, so each wait gets only what is left of the time, whereas each write
    // below may wait for the full `patience`.
    bool is_readable() const override { return !received.empty() || waitFor(POLLIN, readsEnd - Clock::now()); }
    bool is_writable() const override { return waitFor(POLLOUT, patience); }

    ssize_t read(char* bytes, size_t count) override {
        // Bytes already here are handed out without a look at the clock or the limit, which they
        // were charged to at the start.
        if (!received.empty()) {
            const std::size_t taken = std::min(count, received.size());
            std::copy_n(received.begin(), taken, bytes);
            received.remove_prefix(taken);
            return static_cast<ssize_t>(taken);
        }
        if (bytesLeft == 0 || !is_readable())
            return -1;
        const ssize_t read = retried([&] { return recv(connection, bytes, std::min(count, bytesLeft), 0); });
        // A failed read returns -1, which must not change the count.
        bytesLeft -= std::max<ssize_t>(read, 0);
        return read;
    }

    ssize_t write(const char* bytes, size_t count) override {
        // Without MSG_NOSIGNAL, writing to a client that has gone would raise SIGPIPE, which by
        // default ends the process.
        return is_writable() ? retried([&] { return send(connection, bytes, count, MSG_NOSIGNAL); }) : -1;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { nameOf(getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { nameOf(getsockname, ip, port); }
    socket_t socket() const override { return connection; }

private:
    bool waitFor(short event, Clock::duration left) const {
        const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(left).count();
        pollfd watched{.fd = connection, .events = event, .revents = 0};
        // Time that has run out must not reach `poll`, which takes a negative timeout as waiting
        // for ever. Less than a whole millisecond rounds down to 0 and counts as run out.
        return milliseconds > 0 && retried([&] { return poll(&watched, 1, static_cast<int>(milliseconds)); }) > 0;
    }

    template <class Call>
    static ssize_t retried(Call call) {
        ssize_t result = 0;
        do
            result = call();
        while (result < 0 && errno == EINTR);
        return result;
    }

    /// The stand-in listens on IPv4 alone.
    void nameOf(int (*ask)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
        sockaddr_in address{};
        socklen_t size = sizeof address;
        char text[INET_ADDRSTRLEN] = {};
        // When either call fails, `ip` and `port` keep what the caller put there.
        if (ask(connection, reinterpret_cast<sockaddr*>(&address), &size) == 0 &&
            inet_ntop(AF_INET, &address.sin_addr, text, sizeof text)) {
            ip = text;
            port = ntohs(address.sin_port);
        }
    }

    const socket_t connection;
    const std::chrono::milliseconds patience;
    const Clock::time_point readsEnd;
    /// What came before and has not been read yet.
    std::string_view received;
    std::size_t bytesLeft;
};

/// Runs each job at once, on the thread that accepts: the waiting room takes the connection there.
class RunAtOnce final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> job) override { job(); }
    void shutdown() override {}
};

} // namespace

DeadlineHttpServer::DeadlineHttpServer(Limits limits)
    : limits(limits), room(limits,
                           [this](WaitingRoom::Arrival arrival) {
                               // Copied out first, because `arrival` is moved into the job and the
                               // socket is still needed if the pool refuses it.
                               const socket_t socket = arrival.socket;
                               if (!workers.add([this, arrival = std::move(arrival)] { serve(arrival); })) {
                                   ::close(socket);
                                   room.served();
                               }
                           }),
      workers(limits.mostServed) {
    // httplib owns the queue and deletes it.
    new_task_queue = [] { return new RunAtOnce; };
}

bool DeadlineHttpServer::process_and_close_socket(socket_t socket) {
    // Returns without waiting for an answer; despite the method's name, the socket stays open here
    // and is closed later.
    room.admit(socket);
    return true;
}

void DeadlineHttpServer::serve(const WaitingRoom::Arrival& arrival) {
    DeadlineStream stream{arrival, limits.patience, limits.mostBytes};
    bool closed = false;
    // The `true` asks httplib to close after this request, so no second one is read from the
    // connection.
    process_request(stream, true, closed, {});
    ::shutdown(arrival.socket, SHUT_RDWR);
    ::close(arrival.socket);
    // Comes last, when the socket has been given back.
    room.served();
}

} // namespace server
