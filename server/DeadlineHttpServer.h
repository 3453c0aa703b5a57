#pragma once

#include "server/WaitingRoom.h"
#include "server/WorkerPool.h"

#include <httplib.h>

#include <chrono>
#include <cstddef>

namespace server {

/// An HTTP server that takes one request on each connection and gives up on the connection when the request has not
/// come whole within a time limit, however slowly it trickles in, or within so many bytes, in whichever form its body
/// comes. A connection waits for its whole request without a worker, so that clients that dawdle hold up no one.
class DeadlineHttpServer final : public httplib::Server {
public:
    /// Its workers are as many as the requests that may be served at once.
    using Limits = WaitingRoom::Limits;

    explicit DeadlineHttpServer(Limits limits);
    /// The room stops handing requests on before the workers end, and hears of their answers until then.
    ~DeadlineHttpServer() override { room.stop(); }

private:
    bool process_and_close_socket(socket_t socket) override;
    /// On a worker.
    void serve(const WaitingRoom::Arrival& arrival);

    const Limits limits;
    WaitingRoom room;
    WorkerPool workers;
};

} // namespace server
