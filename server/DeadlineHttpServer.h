#pragma once

#include <httplib.h>

#include <chrono>
#include <cstddef>

namespace server {

/// An HTTP server that takes one request on each connection and gives up on the connection when the request has not
/// come whole within a time limit, however slowly it trickles in, or within so many bytes, in whichever form its body
/// comes.
class DeadlineHttpServer final : public httplib::Server {
public:
    /// `patience` is for reading a whole request, and for each write of the reply; `mostBytes` is what a connection
    /// may send in all, its request line and headers with its body.
    DeadlineHttpServer(std::chrono::milliseconds patience, std::size_t mostBytes)
        : patience(patience), mostBytes(mostBytes) {}

private:
    bool process_and_close_socket(socket_t socket) override;

    const std::chrono::milliseconds patience;
    const std::size_t mostBytes;
};

} // namespace server
