/*
 * Checks that a save is never torn when the process dies at a random moment. Each round forks a
 * child that plays on the shared save folder, kills it, loads what it left and compares coins and
 * jewels with the number of frames played. The folder is kept between rounds, so the totals keep
 * growing.
 */
#include "data/ECOManager.h"
#include "data/GameData.h"
#include "tessel/storage/KeyValueStore.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>
#include <thread>

namespace {

// What one frame leaves after spending: 100 - 30 coins and 5 - 2 jewels. A save from the middle of
// a frame would break these multiples.
constexpr int COINS_A_FRAME = 70;
constexpr int JEWELS_A_FRAME = 3;

void loadSave(const std::filesystem::path& folder) {
    ASSERT_TRUE(tessel::KeyValueStore::instance().open(folder / tessel::KeyValueStore::FILE_NAME));
    GameData::getInstance().load();
    ECOManager::getInstance().load();
}

/// Every frame passes a level, earns and spends. Writes a byte to the pipe once its first frame has ended.
[[noreturn]] void playUntilKilled(const std::filesystem::path& folder, int pipe) {
    support::TestEngine engine{{.dataFolder = folder, .saveFolder = folder}};
    loadSave(folder);
    for (bool first = true;; first = false) {
        ECOManager& economy = ECOManager::getInstance();
        economy.plusCoin(COINS_A_FRAME + 30);
        economy.plusJewel(JEWELS_A_FRAME + 2);
        GameData::getInstance().setWatchADCount(1); // Masked too, and it counts the frames.
        economy.plusCoin(-30);
        economy.plusJewel(-2);
        engine.runFrames();
        // The byte sent is the terminator of the empty string. _exit skips the exit handlers
        // inherited from the test process.
        if (first && write(pipe, "", 1) != 1) {
            _exit(1);
        }
    }
}

TEST(KilledProcess, ComesBackWithTheValuesOfAWholeFrame) {
    const support::TempFolder folder;
    setenv("TMPDIR", folder.path().c_str(), 1); // A killed engine cannot remove its scratch folder.
    std::mt19937 random{7};
    int framesPlayed = 0;
    for (int round = 0; round < 20; ++round) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            playUntilKilled(folder.path(), ends[1]);
        }
        // With its own write end closed, the parent reads end of file instead of waiting forever
        // if the child dies early.
        close(ends[1]);
        char started;
        EXPECT_EQ(read(ends[0], &started, 1), 1);
        close(ends[0]);
        std::this_thread::sleep_for(std::chrono::microseconds{random() % 5000});
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        loadSave(folder.path());
        // The loaded values stay in the managers, so the store can be closed before the next fork.
        tessel::KeyValueStore::instance().close();
        const int frames = GameData::getInstance().watchADCount;
        ASSERT_GT(frames, framesPlayed);
        ASSERT_EQ(ECOManager::getInstance().coins, frames * COINS_A_FRAME);
        ASSERT_EQ(ECOManager::getInstance().jewels, frames * JEWELS_A_FRAME);
        framesPlayed = frames;
    }
    unsetenv("TMPDIR");
}

} // namespace
