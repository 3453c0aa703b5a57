#pragma once

#include "data/ECOManager.h"
#include "data/GameData.h"
#include "data/PVEDataManager.h"
#include "data/WingmanManager.h"
#include "tessel/storage/KeyValueStore.h"
#include "tests/support/TestEngine.h"
#include "tests/support/game/RecordingHost.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace support {

/// A cell of a game table: an integer, a text or a pair.
using Cell = std::variant<int, std::string, std::pair<int, int>>;
/// The rows of some tables, by table type.
using Tables = std::map<int, std::vector<std::vector<Cell>>>;

/// A new player on a real store, at noon on 5 March 2025, with an empty data folder.
class PlayerStateTest : public testing::Test {
protected:
    PlayerStateTest();
    ~PlayerStateTest() override;

    /// Has every manager read the store, as the boot does.
    static void loadManagers();
    /// Closes the store, makes the managers forget what they knew, and loads the save file again.
    void restart();
    /// Writes a table file with these tables, all others empty, and fills the registry from it.
    void installTables(const Tables& tables) const;
    /// Counts how often the refresh name is fired from now on; the empty name stands for the unnamed refresh.
    const int& countRefreshes(const std::string& name);
    /// The events that the host was sent since the last call, after running a frame.
    std::vector<std::string> takeEvents();

    TestEngine engine;
    std::shared_ptr<RecordingHost> host = RecordingHost::install();
    std::vector<std::string> logLines;
    tessel::KeyValueStore& store = tessel::KeyValueStore::instance();
    GameData& data = GameData::getInstance();
    ECOManager& economy = ECOManager::getInstance();
    WingmanManager& wingmen = WingmanManager::getInstance();
    PVEDataManager& pvp = PVEDataManager::getInstance();

private:
    void openStore();

    std::map<std::string, int> refreshCounts;
};

} // namespace support
