#pragma once

#include "desktop/DesktopHost.h"
#include "desktop/Options.h"

#include <memory>

namespace desktop {

/// Gives the game its surroundings for as long as it lives: the data pack, the save, the settings and the host.
/// Whoever runs the frames then installs and launches the `AppDelegate`.
class DesktopGame {
public:
    /// Throws `StartError` for a data folder, settings file or save folder that cannot be used.
    explicit DesktopGame(const Options& options);
    DesktopGame(const DesktopGame&) = delete;
    DesktopGame& operator=(const DesktopGame&) = delete;
    ~DesktopGame();

    DesktopHost& getHost() const { return *host; }

private:
    std::shared_ptr<DesktopHost> host;
};

} // namespace desktop
