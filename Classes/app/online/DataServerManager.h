#pragma once

#include "app/online/StorageDataKit.h"
#include "qorCore/component/server/ServerFunction.h"

namespace qor {

/// The cloud save: carries the player's progress to the game-service server and back. It is a client of its own, and
/// optional: the game does not start it.
class DataServerManager : public cc::ServerFunction {
public:
    /// The one that was made last; null when there is none.
    static DataServerManager* getCurrent() { return current; }
    DataServerManager() { current = this; }
    ~DataServerManager() override { current = nullptr; }

    /// With true: registers once on each device, and pulls the cloud's progress into the kit.
    void loadingServeData(bool wanted);
    void registerUser();
    /// When this device is registered already it pulls at once, and `done` is not called.
    void registerUserCallback(std::function<void(bool ok)> done);
    /// A failure logs the player out of the social login.
    void pullCloudData();
    const StorageDataKit& getKit() const { return kit; }

    static std::string buildUserDefaultInfoJson();
    static StorageDataKit parseUserDefaultInfo(const std::string& text) { return StorageDataKit::fromJson(text); }
    void syncLocalToCloud(Done done) { postUserDefaultData(buildUserDefaultInfoJson(), std::move(done)); }
    /// Balances and stocks are added to what the player has.
    static void syncCloudToLocal(const StorageDataKit& restored);

private:
    /// The user id of this client is the app key.
    std::string loggedUserId() const override { return "***"; }

    static inline DataServerManager* current = nullptr;
    StorageDataKit kit;
};

} // namespace qor
