/*
 * Holds the one engine, stage and copied pack that the inputs of a process share. The start
 * function must run before the others, since they reach these through the global `world`, which is
 * null until then. An input writes files or shows nodes, and ending its frame empties the stage
 * for the next one. Files and stored values are not reset here, so a reader that changes them has
 * to put them back itself.
 */
#include "tests/fuzz/Fuzzing.h"

#include "data/DailyTaskManager.h"
#include "data/ECOManager.h"
#include "data/GameData.h"
#include "data/PVEDataManager.h"
#include "data/WingmanManager.h"
#include "tessel/storage/KeyValueStore.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestEngine.h"
#include "tests/support/game/RecordingHost.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

namespace fuzzing {

namespace {

// The host is installed and the stage made as the World is built. The engine stays null until the
// pack is copied, as it starts on that folder.
struct World {
    support::TempFolder copy;
    std::unique_ptr<support::TestEngine> engine;
    std::shared_ptr<support::RecordingHost> host = support::RecordingHost::install();
    tessel::Ref<tessel::Node> stage = tessel::Node::create();
};

World* world = nullptr;

/// With FRESHJET_FUZZ_SEEDS=DIR, the program writes its seeds there, one file each, and ends.
void writeSeedsIfAsked() {
    const char* folder = std::getenv("FRESHJET_FUZZ_SEEDS");
    if (!folder)
        return;
    std::filesystem::create_directories(folder);
    int number = 0;
    for (const std::string& seed : seeds())
        support::writeFile(std::filesystem::path{folder} / ("seed" + std::to_string(++number)), seed);
    // Leaves before the engine starts, so `seeds` must work without a running engine here.
    std::exit(0);
}

} // namespace

void startEngineOnACopyOfThePack() {
    writeSeedsIfAsked();
    world = new World;
    const std::filesystem::path data = world->copy.path() / "pack";
    std::filesystem::copy(FRESHJET_PACK_DIR, data, std::filesystem::copy_options::recursive);
    world->engine = std::make_unique<support::TestEngine>(support::EngineOptions{.dataFolder = data});
    tessel::KeyValueStore::instance().open(world->engine->saveFolder() / tessel::KeyValueStore::FILE_NAME);
    world->engine->add(world->stage.get());
}

void writeDataFile(const std::string& path, std::string_view bytes) {
    // Truncating drops the old file's tail when the new bytes are fewer.
    std::ofstream{world->engine->dataFolder() / path, std::ios::binary | std::ios::trunc}.write(bytes.data(),
                                                                                                bytes.size());
}

void show(tessel::Node* node) {
    world->stage->addChild(node);
}

void startPlayerState() {
    GameData::getInstance().load();
    ECOManager::getInstance().load();
    WingmanManager::getInstance().load();
    PVEDataManager::getInstance().load();
    DailyTaskManager::getInstance().initDailyTask();
}

void endFrame() {
    world->engine->runFrames();
    world->stage->removeAllChildren();
    world->engine->runFrames();
}

} // namespace fuzzing
