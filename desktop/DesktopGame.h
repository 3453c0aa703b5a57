#pragma once

#include "desktop/DesktopHost.h"
#include "desktop/Options.h"

#include <functional>
#include <memory>

namespace server {
class StandInServer;
}

namespace desktop {

class SaveLock;
struct Settings;

/// Gives the game its surroundings for as long as it lives: the data pack, the save, the settings, the host
/// and the stand-in server.
/// Whoever runs the frames then installs and launches the `AppDelegate`.
class DesktopGame {
public:
    /// Reads the data pack and the settings, then calls `beforeWriting`, and only then makes or takes the save
    /// folder. Throws `StartError` for a data folder, settings file or save folder that cannot be used, and lets
    /// one from `beforeWriting` through.
    explicit DesktopGame(const Options& options, const std::function<void()>& beforeWriting = {});
    DesktopGame(const DesktopGame&) = delete;
    DesktopGame& operator=(const DesktopGame&) = delete;
    ~DesktopGame();

    /// Ends the game, commits the save and lets go of it, as the destructor does, and says whether the save holds
    /// every change.
    bool finish();

    DesktopHost& getHost() const { return *host; }
    /// Null when the settings give every address.
    server::StandInServer* getServer() const { return standIn.get(); }

private:
    void useSaveFolder(const std::filesystem::path& folder);
    void serveMissingAddresses(Settings& settings, const std::filesystem::path& saveFolder);

    std::unique_ptr<SaveLock> saveLock;
    std::unique_ptr<server::StandInServer> standIn;
    std::shared_ptr<DesktopHost> host;
    bool finished = false;
    bool saved = false;
};

} // namespace desktop
