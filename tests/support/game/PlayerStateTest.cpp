/*
 * Gives each test a fresh player state: a fixed date, a store in a temporary folder, and managers
 * loaded from it. The managers are singletons, so a test starts from its own store only because
 * the constructor reloads them. Game tables are written as a binary file and read back through the
 * game's own loader, and log lines, refreshes and host events are collected for the test to check.
 */
#include "tests/support/game/PlayerStateTest.h"

#include "data/tables/RunDataManager.h"
#include "data/util/DataOutputStreamEx.h"
#include "data/util/String.h"
#include "qorCore/component/editorData/EditorDataManager.h"
#include "qorCore/component/ui/UIManager.h"
#include "tessel/base/Clock.h"
#include "tessel/base/Log.h"

namespace support {

namespace {

constexpr int TABLE_COUNT = 36;

void writeCell(qor::DataOutputStreamEx& out, const Cell& cell) {
    if (const auto* number = std::get_if<int>(&cell)) {
        out.writeInt(*number);
    } else if (const auto* text = std::get_if<std::string>(&cell)) {
        out.writeUTF(*text);
    } else {
        out.writeShort(std::get<2>(cell).first);
        out.writeShort(std::get<2>(cell).second);
    }
}

/// The first row sets the kinds of the columns.
void writeColumns(qor::DataOutputStreamEx& out, const Tables::mapped_type& rows) {
    // Indexed by the variant's alternative: a first row of 5, "a" and a pair writes the kinds 1, 0
    // and 2. A table with no rows gets a column count of 0.
    constexpr int KIND_BY_ALTERNATIVE[]{1, 0, 2};
    const std::vector<Cell> first = rows.empty() ? std::vector<Cell>{} : rows.front();
    out.writeUTF("table");
    out.writeShort(static_cast<int>(first.size()));
    for (const Cell& cell : first) {
        out.writeShort(KIND_BY_ALTERNATIVE[cell.index()]);
        out.writeShort(0);
    }
}

} // namespace

PlayerStateTest::PlayerStateTest() {
    tessel::setLogSink([this](std::string_view line) { logLines.emplace_back(line); });
    tessel::Clock::setLocal(2025, 3, 5);
    openStore();
    loadManagers();
    // Drops what the loading logged, so that a test sees only its own lines.
    logLines.clear();
}

PlayerStateTest::~PlayerStateTest() {
    // Members are destroyed after this body, so the store is closed while the engine still has its
    // save folder, and the sink, which holds this object, is gone before logLines is.
    store.close();
    tessel::setLogSink({});
    Host::install(nullptr);
}

void PlayerStateTest::openStore() {
    // ASSERT_TRUE returns from the function it stands in, which a constructor can't do, so this
    // needs a void method.
    ASSERT_TRUE(store.open(engine.saveFolder() / tessel::KeyValueStore::FILE_NAME));
}

void PlayerStateTest::loadManagers() {
    GameData::getInstance().load();
    ECOManager::getInstance().load();
    WingmanManager::getInstance().load();
    PVEDataManager::getInstance().load();
}

void PlayerStateTest::restart() {
    store.close();
    // With the store closed the managers find nothing and fall back to a new player. After the
    // second load they know only what had really been saved.
    loadManagers();
    openStore();
    loadManagers();
}

void PlayerStateTest::installTables(const Tables& tables) const {
    // A copy, because all[type] below adds an empty entry for each absent table. The row blocks
    // then follow in the same order as the column blocks, provided that the given types lie within
    // 0 to 35.
    Tables all = tables;
    qor::DataOutputStreamEx out{engine.dataFolder() / "gamedata.bin"};
    out.writeShort(TABLE_COUNT);
    for (int type = 0; type < TABLE_COUNT; ++type) {
        writeColumns(out, all[type]);
    }
    out.writeShort(0);
    for (const auto& [type, rows] : all) {
        // A table with the single row 7, "x" has the columns "table", 2, 1, 0, 0, 0 above, and
        // here 1, 0, 2, 7, "x".
        out.writeShort(static_cast<int>(rows.size()));
        for (const auto& row : rows) {
            out.writeShort(0); // No links.
            out.writeShort(static_cast<int>(row.size()));
            for (const Cell& cell : row) {
                writeCell(out, cell);
            }
        }
    }
    // The file has to be complete before the loader opens it.
    ASSERT_TRUE(out.flush());
    cc::EditorDataManager::getInstance().initGameDataWithFile("gamedata.bin");
    qor::RunDataManager::getInstance().initDatas();
}

const int& PlayerStateTest::countRefreshes(const std::string& name) {
    // References into a std::map survive later insertions, so the callbacks and the caller can
    // keep this one. Asking again for a name gives the same counter, not reset.
    int& count = refreshCounts[name];
    cc::UIBase* owner = engine.add(cc::UIBase::create());
    if (name.empty()) {
        cc::UIManager::getInstance().registerUIRefreshFunction(owner, [&count] { ++count; });
    } else {
        cc::UIManager::getInstance().registerUIRefreshFunctionWithName(name, owner, [&count] { ++count; });
    }
    return count;
}

std::vector<std::string> PlayerStateTest::takeEvents() {
    // The frame comes first, so that events sent during it are included.
    engine.runFrames();
    return std::exchange(host->events, {});
}

} // namespace support
