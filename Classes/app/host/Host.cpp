#include "app/host/Host.h"

namespace {

/// Both live until the process ends, because forms that are destroyed at exit still call the host.
std::shared_ptr<Host>& installedHost() {
    static auto* host = new std::shared_ptr<Host>;
    return *host;
}

Host& hostWithoutMethods() {
    static auto* host = new Host;
    return *host;
}

} // namespace

Host& Host::current() {
    return installedHost() ? *installedHost() : hostWithoutMethods();
}

void Host::install(std::shared_ptr<Host> host) {
    installedHost() = std::move(host);
}
