#pragma once

#include <memory>
#include <string>
#include <vector>

namespace support {

/// A real HTTP server on loopback that notes each request and gives the reply that the test chose.
class ScriptedServer {
public:
    ScriptedServer();
    ~ScriptedServer();

    /// With no "/" at its end.
    const std::string& address() const { return base; }
    /// For every request from now on whose path holds `pathPart`; the latest rule that fits counts.
    void replyWith(std::string body, int code = 200, std::string pathPart = "");
    /// From now on it takes requests and answers none.
    void stall();
    /// Answers again, first the requests that it held.
    void resume();
    /// Waits for the requests under way, and gives all since the last call, each as "path?query body".
    std::vector<std::string> takeRequests();

private:
    struct State;

    std::unique_ptr<State> state;
    std::string base;
};

} // namespace support
