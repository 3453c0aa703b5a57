#pragma once

#include <httplib.h>

#include <chrono>

namespace server {

/// An HTTP server that takes one request on each connection and gives up on the connection when the request has not
/// come whole within a time limit, however slowly it trickles in.
class DeadlineHttpServer final : public httplib::Server {
public:
    /// For reading a whole request, and for each write of the reply.
    explicit DeadlineHttpServer(std::chrono::milliseconds patience) : patience(patience) {}

private:
    bool process_and_close_socket(socket_t socket) override;

    const std::chrono::milliseconds patience;
};

} // namespace server
