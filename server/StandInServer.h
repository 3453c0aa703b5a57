#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace server {

/// Stands in for all of the game's online services, on a free loopback port and threads of its own, for as long as it
/// lives. Beside the services' paths it has "/country" and the pages "/pages/NAME". A connection carries one request,
/// which must come whole within a few seconds; clients that dawdle hold up no one else's.
class StandInServer {
public:
    /// Its data is "server.db" in the folder. `tokenWord` is what it shares with the rank client.
    StandInServer(const std::filesystem::path& folder, std::string tokenWord);
    ~StandInServer();

    /// Such as "http://127.0.0.1:40123"; empty when no port could be had.
    const std::string& getAddress() const { return address; }
    /// While it is down, every request gets the code 503.
    void setUp(bool up);

private:
    struct Running;

    std::unique_ptr<Running> running;
    std::string address;
};

} // namespace server
