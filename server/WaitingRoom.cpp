#include "server/WaitingRoom.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <optional>

namespace server {

namespace {

constexpr std::string_view LINE_END = "\r\n";
constexpr std::string_view HEAD_END = "\r\n\r\n";
constexpr int HEX = 16;
/// What one read takes from a connection at most.
constexpr std::size_t READ_SIZE = 16 << 10;
/// Past the last moment, so that a deadline that has just come is seen when the wait ends.
constexpr std::chrono::milliseconds SLACK{1};
/// The interim answer to a client that waits to be asked for its body.
constexpr std::string_view GO_ON = "HTTP/1.1 100 Continue\r\n\r\n";

/// How the head says that its body comes.
struct Framing {
    std::optional<std::size_t> length;
    bool chunked = false;
    bool malformed = false;
    /// The client sends its body only when told to, or when it tires of waiting.
    bool waitsToBeAsked = false;
};

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    return first == text.npos ? std::string_view{} : text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string lowered(std::string_view text) {
    std::string lower{text};
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

/// `head` is the request line and the headers, each line with its end.
Framing framingOf(std::string_view head) {
    Framing framing;
    for (std::size_t start = head.find(LINE_END) + LINE_END.size(); start < head.size();) {
        const std::size_t end = head.find(LINE_END, start);
        const std::string_view line = head.substr(start, end - start);
        start = end + LINE_END.size();
        const std::size_t colon = line.find(':');
        const std::string name = lowered(trimmed(line.substr(0, colon)));
        const std::string_view value = colon == line.npos ? std::string_view{} : trimmed(line.substr(colon + 1));
        if (name == "content-length") {
            std::size_t length = 0;
            const auto [stop, error] = std::from_chars(value.data(), value.data() + value.size(), length);
            framing.malformed |= error != std::errc{} || stop != value.data() + value.size();
            framing.length = length;
        } else if (name == "transfer-encoding") {
            framing.chunked = lowered(value).find("chunked") != std::string::npos;
        } else if (name == "expect") {
            framing.waitsToBeAsked = lowered(value) == "100-continue";
        }
    }
    return framing;
}

/// Whether the chunks have come up to the last and the end of what follows it, or together announce more than
/// `mostBody`.
bool chunksAreWhole(std::string_view body, std::size_t mostBody) {
    for (std::size_t at = 0, announced = 0;;) {
        const std::size_t end = body.find(LINE_END, at);
        if (end == body.npos)
            return false;
        const std::string_view sizeText = trimmed(body.substr(at, std::min(end, body.find(';', at)) - at));
        std::size_t size = 0;
        const auto [stop, error] = std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), size, HEX);
        if (error != std::errc{} || stop != sizeText.data() + sizeText.size() || size > mostBody - announced)
            return true;
        announced += size;
        at = end + LINE_END.size();
        // The last chunk is followed by trailers, if any, and an empty line.
        if (size == 0)
            return body.find(HEAD_END, end) != body.npos;
        if (body.size() - at < size + LINE_END.size())
            return false;
        at += size + LINE_END.size();
    }
}

/// Whether the head has come whole, with no byte of the body yet, and asks to be told to send the body.
bool waitsToBeAskedForBody(std::string_view received) {
    const std::size_t headEnd = received.find(HEAD_END);
    return headEnd != received.npos && headEnd + HEAD_END.size() == received.size() &&
           framingOf(received.substr(0, headEnd + LINE_END.size())).waitsToBeAsked;
}

} // namespace

bool isWholeRequest(std::string_view received, std::size_t mostBody) {
    const std::size_t headEnd = received.find(HEAD_END);
    if (headEnd == received.npos)
        return false;
    const Framing framing = framingOf(received.substr(0, headEnd + LINE_END.size()));
    const std::string_view body = received.substr(headEnd + HEAD_END.size());
    if (framing.malformed)
        return true;
    if (framing.chunked)
        return chunksAreWhole(body, mostBody);
    const std::size_t length = framing.length.value_or(0);
    return length > mostBody || body.size() >= length;
}

WaitingRoom::WaitingRoom(Limits limits, std::function<void(Arrival)> serve)
    : limits(limits), serve(std::move(serve)), wakeUp(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)),
      thread([this] { run(); }) {}

WaitingRoom::~WaitingRoom() {
    stop();
    close(wakeUp);
}

void WaitingRoom::stop() {
    {
        std::lock_guard lock{mutex};
        stopping = true;
        closeAll(newcomers);
    }
    wake();
    if (thread.joinable())
        thread.join();
    closeAll(waiting);
    heldBytes = 0;
}

void WaitingRoom::closeAll(std::vector<Arrival>& guests) {
    for (const Arrival& guest : guests)
        close(guest.socket);
    guests.clear();
}

void WaitingRoom::admit(socket_t socket) {
    {
        std::lock_guard lock{mutex};
        if (stopping) {
            close(socket);
            return;
        }
        newcomers.push_back({socket, {}, Clock::now() + limits.patience});
    }
    wake();
}

void WaitingRoom::served() {
    --serving;
    wake();
}

void WaitingRoom::wake() {
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = write(wakeUp, &one, sizeof one);
}

void WaitingRoom::run() {
    std::vector<pollfd> watched;
    while (true) {
        {
            std::lock_guard lock{mutex};
            if (stopping)
                return;
        }
        seatNewcomers();
        const auto now = Clock::now();
        for (std::size_t guest = waiting.size(); guest-- > 0;)
            if (waiting[guest].deadline <= now)
                closeGuest(guest);

        watched.assign(1, pollfd{.fd = wakeUp, .events = POLLIN, .revents = 0});
        // While the workers are all taken, what the guests send waits in the system's buffers.
        if (serving < limits.mostServed)
            for (const Arrival& guest : waiting)
                watched.push_back({.fd = guest.socket, .events = POLLIN, .revents = 0});
        // The oldest guest's deadline is the first to come.
        const int timeout =
            waiting.empty()
                ? -1
                : static_cast<int>(
                      std::chrono::ceil<std::chrono::milliseconds>(waiting.front().deadline - now + SLACK).count());
        if (poll(watched.data(), watched.size(), timeout) <= 0)
            continue;
        if (watched[0].revents != 0) {
            std::uint64_t count = 0;
            [[maybe_unused]] const auto read = ::read(wakeUp, &count, sizeof count);
        }
        for (std::size_t guest = watched.size() - 1; guest-- > 0 && serving < limits.mostServed;) {
            if (watched[guest + 1].revents == 0)
                continue;
            if (!readFrom(waiting[guest])) {
                closeGuest(guest);
            } else if (isWholeRequest(waiting[guest].received, limits.mostBody)) {
                heldBytes -= waiting[guest].received.size();
                Arrival whole = std::move(waiting[guest]);
                waiting.erase(waiting.begin() + static_cast<std::ptrdiff_t>(guest));
                ++serving;
                serve(std::move(whole));
            } else if (!waiting[guest].asked && waitsToBeAskedForBody(waiting[guest].received)) {
                waiting[guest].asked = true;
                [[maybe_unused]] const auto sent =
                    send(waiting[guest].socket, GO_ON.data(), GO_ON.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
            }
        }
        while (heldBytes > limits.mostHeldBytes)
            closeGuest(0);
    }
}

void WaitingRoom::seatNewcomers() {
    {
        std::lock_guard lock{mutex};
        std::move(newcomers.begin(), newcomers.end(), std::back_inserter(waiting));
        newcomers.clear();
    }
    while (waiting.size() > limits.mostWaiting)
        closeGuest(0);
}

bool WaitingRoom::readFrom(Arrival& guest) {
    char bytes[READ_SIZE];
    const std::size_t room = std::min(limits.mostBytes - guest.received.size(), sizeof bytes);
    const ssize_t got = recv(guest.socket, bytes, room, MSG_DONTWAIT);
    if (got < 0)
        return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
    if (got == 0)
        return false;
    guest.received.append(bytes, static_cast<std::size_t>(got));
    heldBytes += static_cast<std::size_t>(got);
    // Past the limit only a request that is to be refused at once may stay.
    return guest.received.size() < limits.mostBytes || isWholeRequest(guest.received, limits.mostBody);
}

void WaitingRoom::closeGuest(std::size_t index) {
    heldBytes -= waiting[index].received.size();
    close(waiting[index].socket);
    waiting.erase(waiting.begin() + static_cast<std::ptrdiff_t>(index));
}

} // namespace server
