/*
 * Checks a store that keeps a game's values in an SQLite file, using real files in a temporary
 * folder and, where needed, a replaced SQLite file layer, a file size limit or a killed child
 * process. A test sets values, lets commit, close or another open carry them to disk, and reads
 * them back through the same store or a separate reader. Captured log lines are compared too,
 * since a lasting failure must be told once and not at each frame. SQLite is also called directly,
 * to make files the store did not write.
 */
#include "tessel/storage/KeyValueStore.h"

#include "tests/support/LogLines.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>
#include <map>
#include <random>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>

namespace {

using namespace std::string_literals;

/// While it lives, every SQLite file is opened through it, and while it is full, every write fails as SQLite's own
/// file layer fails on a disk with no room left.
class FullDisk {
public:
    // The copy takes over the methods of the platform's layer, and only xOpen is replaced. The 1
    // makes it the default, so whoever opens a file without naming a layer gets this one. Files
    // opened before stay with the layer they had.
    FullDisk() : disk(*real) {
        disk.zName = "fulldisk";
        disk.xOpen = open;
        sqlite3_vfs_register(&disk, 1);
    }
    // SQLite holds the address of the registered table, so the object must stay where it was made.
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() {
        // The real layer was never unregistered, so registering it again just makes it the default
        // once more. A connection goes on using the layer it was opened with, so each one must be
        // closed before this object ends.
        sqlite3_vfs_unregister(&disk);
        sqlite3_vfs_register(real, 1);
    }

    // Static, because write and truncate are given just SQLite's file, from which no FullDisk
    // object can be reached.
    static inline bool full = false;

private:
    /// A table of the real layer's methods, with writes that can fail. It begins with the table that SQLite calls.
    struct Methods {
        // Must stay the first member: SQLite's pointer leads here, and realOf casts it back to the
        // whole struct.
        sqlite3_io_methods methods;
        const sqlite3_io_methods* real;
    };

    static const sqlite3_io_methods& realOf(sqlite3_file* file) {
        return *reinterpret_cast<const Methods*>(file->pMethods)->real;
    }

    static int open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* flagsOut) {
        // The real layer is given its own table, not the copy that SQLite passed in.
        const int status = real->xOpen(real, name, file, flags, flagsOut);
        // The file stays the real layer's own, which has a table of methods for each kind of file.
        if (status == SQLITE_OK && file->pMethods) {
            // The key is the real table, so a second file of the same kind finds the entry the
            // first one made. A map does not move its entries when it grows, so the pointers kept
            // in open files stay valid when another kind is added.
            Methods& kind = kinds.try_emplace(file->pMethods, Methods{*file->pMethods, file->pMethods}).first->second;
            kind.methods.xWrite = write;
            kind.methods.xTruncate = truncate;
            file->pMethods = &kind.methods;
        }
        return status;
    }
    // Only writing and truncating look at the flag, so files can still be opened, read and locked
    // on a full disk.
    static int write(sqlite3_file* file, const void* bytes, int count, sqlite3_int64 offset) {
        return full ? SQLITE_FULL : realOf(file).xWrite(file, bytes, count, offset);
    }
    static int truncate(sqlite3_file* file, sqlite3_int64 size) {
        return full ? SQLITE_FULL : realOf(file).xTruncate(file, size);
    }

    static inline std::map<const sqlite3_io_methods*, Methods> kinds;
    // Looked up before any test runs, while the default is still the platform's layer. Looked up
    // later, it could be the copy, whose methods would then call themselves.
    static inline sqlite3_vfs* const real = sqlite3_vfs_find(nullptr);
    sqlite3_vfs disk;
};

class KeyValueStore : public testing::Test {
protected:
    // The order matters: the file's path is taken from the folder, and the folder, being first, is
    // destroyed after the store that has a file in it.
    support::TempFolder folder;
    std::string file = folder.path() / "save.db";
    tessel::KeyValueStore store;
    support::LogLines log;
};

TEST_F(KeyValueStore, KeepsEveryKindOfValueAcrossARestart) {
    ASSERT_TRUE(store.open(file));
    store.setBool("flag", true);
    store.setInt("1draw", -7);
    // These keys differ as text but are equal as numbers, and the two below differ only in case,
    // so a column that compares either way would merge them. The zero byte and the quote in the
    // string would cut a C string short or end a quoted SQL text.
    store.setInt("01", 1);
    store.setInt("1", 2);
    store.setFloat("Share", 0.1f);
    store.setString("share", "a\0'b"s);
    store.setString("empty", "");
    store.setInt("gone", 1);
    store.commit();
    // Erased after the commit, so opening again has to write the waiting change before it reads
    // the file.
    store.erase("gone");

    ASSERT_TRUE(store.open(file));
    EXPECT_TRUE(store.getBool("flag"));
    EXPECT_EQ(store.getInt("1draw"), -7);
    EXPECT_EQ(store.getInt("01"), 1);
    EXPECT_EQ(store.getFloat("Share"), 0.1f);
    EXPECT_EQ(store.getString("share"), "a\0'b"s);
    // An empty string is a value, not a missing one, so the fallback is not used.
    EXPECT_EQ(store.getString("empty", "x"), "");
    EXPECT_EQ(store.getInt("gone", 9), 9);
}

TEST_F(KeyValueStore, JunkReadsAsTheFallback) {
    // "12x" begins with a number but does not end as one, and "nan" and "1e999" have no finite
    // value. No file is open here, so the values live in memory alone.
    for (const char* junk : {"", "12x", "nan", "1e999", "yes"}) {
        store.setString("key", junk);
        EXPECT_EQ(store.getInt("key", 5), 5) << junk;
        EXPECT_EQ(store.getFloat("key", 5), 5) << junk;
        // Both fallbacks are tried, as one alone would also pass if junk always read as that
        // value.
        EXPECT_TRUE(store.getBool("key", true) && !store.getBool("key", false)) << junk;
    }
}

TEST_F(KeyValueStore, ADamagedFileIsMovedAsideAndNeverOverwritten) {
    // In the second round the first name is taken, so the next file must get a number instead of
    // replacing the earlier one.
    for (const char* suffix : {".damaged", ".damaged2"}) {
        // The suffix makes the two contents differ, so that each moved file can be told from the
        // other.
        const std::string junk = std::string(2000, 'x') + suffix;
        support::writeFile(file, junk);
        EXPECT_TRUE(store.open(file));
        EXPECT_EQ(store.movedAsideTo(), file + suffix);
        EXPECT_EQ(support::readFile(file + suffix), junk);
        store.close();
    }
    EXPECT_EQ(log.take().size(), 2u);
    // The path leads through a regular file, so nothing can be made there.
    EXPECT_FALSE(store.open(file + "/in/a/file"));
    // Until the player has been told, also after a restart.
    ASSERT_TRUE(store.open(file));
    EXPECT_EQ(store.movedAsideTo(), file + ".damaged2");
    store.forgetMovedAside();
    ASSERT_TRUE(store.open(file));
    EXPECT_EQ(store.movedAsideTo(), "");
}

TEST_F(KeyValueStore, AStoreThatIsNotTheGamesTableIsMovedAsideAndTheGameSavesAfresh) {
    // Each file is sound SQLite with a "store" in it that cannot serve: views, tables of another
    // shape, and a right table whose trigger silently drops each insert, so that saving would seem
    // to work and keep nothing.
    for (const char* made : {
             "CREATE TABLE kept (key, value); CREATE VIEW store AS SELECT * FROM kept",
             "CREATE VIEW store AS SELECT 'coins' AS key, '9' AS value",
             "CREATE TABLE store (key, value)",
             "CREATE TABLE store (key BLOB PRIMARY KEY, value BLOB NOT NULL) WITHOUT ROWID",
             "CREATE TABLE store (key BLOB PRIMARY KEY, value BLOB NOT NULL);"
             "CREATE TRIGGER lost BEFORE INSERT ON store BEGIN SELECT RAISE(IGNORE); END",
         }) {
        // Emptied for each round, so that the name ending in ".damaged" is free again.
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directories(folder.path());
        sqlite3* database = nullptr;
        sqlite3_open(file.c_str(), &database);
        ASSERT_EQ(sqlite3_exec(database, made, nullptr, nullptr, nullptr), SQLITE_OK) << made;
        sqlite3_close(database);
        const std::string bytes = support::readFile(file);

        ASSERT_TRUE(store.open(file)) << made;
        // The second view offers 9 coins, which must not be taken for the player's.
        EXPECT_FALSE(store.contains("coins")) << made;
        store.setInt("coins", 1);
        EXPECT_TRUE(store.commit()) << made;
        ASSERT_TRUE(store.open(file));
        EXPECT_EQ(store.getInt("coins"), 1) << made;
        EXPECT_EQ(support::readFile(file + ".damaged"), bytes) << made;
        EXPECT_EQ(log.take().size(), 1u) << made;
        store.close();
    }
}

/// Runs the statements in a new file.
void makeFile(const std::string& file, const char* statements) {
    // A file that exists is opened and altered, which the tests of later versions rely on. A
    // failed ASSERT leaves only this function, not the test that called it.
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    ASSERT_EQ(sqlite3_exec(database, statements, nullptr, nullptr, nullptr), SQLITE_OK) << statements;
    sqlite3_close(database);
}

TEST_F(KeyValueStore, WhatALaterVersionAddsBesideTheStoreIsKept) {
    // None of these changes how a row is read or written: two plain indexes, one of them partial,
    // and a table of its own.
    for (const char* added : {"CREATE INDEX byvalue ON store (value)", "CREATE TABLE later (a, b)",
                              "CREATE INDEX partly ON store (key) WHERE value <> ''"}) {
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directories(folder.path());
        ASSERT_TRUE(store.open(file));
        store.setInt("coins", 777);
        ASSERT_TRUE(store.close());
        makeFile(file, added);

        ASSERT_TRUE(store.open(file)) << added;
        EXPECT_EQ(store.movedAsideTo(), "") << added;
        EXPECT_EQ(store.getInt("coins"), 777) << added;
        store.setInt("coins", 778);
        EXPECT_TRUE(store.close()) << added;
        ASSERT_TRUE(store.open(file));
        EXPECT_EQ(store.getInt("coins"), 778) << added;
        EXPECT_TRUE(log.take().empty()) << added;
        store.close();
    }
}

// A later game may change the file's format; this one must not take such a save for a damaged one and start again,
// nor change a byte of it.
TEST_F(KeyValueStore, ASaveFromANewerVersionIsRefusedAndLeftAsItIs) {
    ASSERT_TRUE(store.open(file));
    store.setInt("coins", 777);
    ASSERT_TRUE(store.close());
    const std::string whole = support::readFile(file);
    // In SQLite's header bytes 18 and 19 are the format versions for writing and reading, at most
    // 2 so far, and byte 47 ends the schema format, at most 4. Each case goes one beyond.
    for (const auto& [at, value] : {std::pair{18, 3}, {19, 3}, {47, 5}}) {
        std::string newer = whole;
        newer[at] = static_cast<char>(value);
        support::writeFile(file, newer);
        EXPECT_FALSE(store.open(file)) << at;
        EXPECT_THAT(log.take(), testing::ElementsAre("Cannot open the save " + file +
                                                     ": a newer version of the game wrote it, and this one cannot read "
                                                     "it; the file is left as it is"))
            << at;
        EXPECT_EQ(support::readFile(file), newer) << at;
        // Files beside the save would show that SQLite had already begun to work on it, or that it
        // was taken for a damaged one.
        for (const char* beside : {"-wal", "-shm", ".damaged"})
            EXPECT_FALSE(std::filesystem::exists(file + beside)) << at << beside;
        // After the refusal the store still works in memory. The commit has no file to write and
        // succeeds, and the refused save must not change.
        store.setInt("coins", 1);
        EXPECT_TRUE(store.commit());
        EXPECT_EQ(support::readFile(file), newer) << at;
    }
    // The same for a store to which a later version gave more columns or an index with a rule of its own.
    for (const char* changed :
         {"ALTER TABLE store ADD COLUMN later INTEGER DEFAULT 0", "create unique index u on store(key, value)"}) {
        // Starts again from the whole save, so that the second change does not come on top of the
        // first.
        support::writeFile(file, whole);
        makeFile(file, changed);
        const std::string later = support::readFile(file);
        EXPECT_FALSE(store.open(file)) << changed;
        EXPECT_THAT(log.take(), testing::ElementsAre(testing::HasSubstr("a newer version of the game wrote it")))
            << changed;
        EXPECT_EQ(support::readFile(file), later) << changed;
        for (const char* beside : {"-wal", "-shm", ".damaged"})
            EXPECT_FALSE(std::filesystem::exists(file + beside)) << changed << beside;
    }
    // A header that the layout's fixed bytes show to be damaged says nothing of versions.
    std::string damaged = whole;
    // Byte 18 alone would mean a newer version. Byte 21 is the same in every sound SQLite file, so
    // with it broken the file counts as damaged and is moved aside.
    damaged[18] = 3;
    damaged[21] = 0;
    support::writeFile(file, damaged);
    EXPECT_TRUE(store.open(file));
    EXPECT_EQ(store.movedAsideTo(), file + ".damaged");
}

// Deleted while the game runs, the file and its log live on until the game ends, and with them every change since.
TEST_F(KeyValueStore, ASaveDeletedFromItsFolderWhileTheGameRunsIsMadeAgainWhole) {
    // First the save alone is deleted, which leaves its log without a file, then all three
    // together.
    for (const std::vector<std::string>& deleted : {std::vector<std::string>{""}, {"", "-wal", "-shm"}}) {
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directories(folder.path());
        ASSERT_TRUE(store.open(file));
        store.setInt("coins", 777);
        store.setInt("level", 3);
        ASSERT_TRUE(store.commit());
        for (const std::string& suffix : deleted)
            std::filesystem::remove(file + suffix);
        // Only the coins change, yet the level must be in the new file too, so writing just the
        // changed keys would not be enough.
        store.setInt("coins", 5777);
        EXPECT_TRUE(store.commit()) << deleted.size();
        EXPECT_FALSE(store.isFailing());

        tessel::KeyValueStore reader;
        ASSERT_TRUE(reader.open(file));
        EXPECT_EQ(reader.getInt("coins"), 5777) << deleted.size();
        EXPECT_EQ(reader.getInt("level"), 3) << deleted.size();
        reader.close();
        EXPECT_THAT(log.take(), testing::ElementsAre(testing::HasSubstr("was deleted while the game ran")));
        // One more change shows that the store now writes to the new file and not to the deleted
        // one.
        store.setInt("coins", 5778);
        EXPECT_TRUE(store.close());
        ASSERT_TRUE(reader.open(file));
        EXPECT_EQ(reader.getInt("coins"), 5778);
        reader.close();
    }
}

// Neither a folder made again nor a file put in the save's place is the game's to write to.
TEST_F(KeyValueStore, ASaveWhoseFolderIsDeletedOrWhoseFileIsReplacedFailsAsOnAFullDisk) {
    const auto replaceFile = [this] {
        std::filesystem::remove(file);
        support::writeFile(file, "another's");
    };
    const auto deleteFolder = [this] { std::filesystem::remove_all(folder.path()); };
    const auto makeFolderAgain = [this] {
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directories(folder.path());
    };
    struct Case {
        std::function<void()> change;
        std::string reason;
        std::string left;
    };
    // The folder made again has the same path but is another folder, so comparing paths would not
    // tell the difference. The last field is what the path must hold afterwards, and a missing
    // file reads as empty.
    for (const auto& [change, reason, left] : {Case{replaceFile, "another file took its place", "another's"},
                                               Case{deleteFolder, "its folder was deleted or moved", ""},
                                               Case{makeFolderAgain, "its folder was deleted or moved", ""}}) {
        // Undoes the round before, which left another's file or no folder.
        std::filesystem::create_directories(folder.path());
        std::filesystem::remove(file);
        ASSERT_TRUE(store.open(file));
        store.setInt("coins", 777);
        ASSERT_TRUE(store.commit());
        change();
        store.setInt("coins", 5777);
        EXPECT_FALSE(store.commit()) << reason;
        EXPECT_TRUE(store.isFailing()) << reason;
        // A hundred more failing commits must add no line, so the log below has just the first
        // failure and the loss told at closing.
        for (int frame = 0; frame < 100; ++frame)
            store.commit();
        EXPECT_FALSE(store.close()) << reason;
        EXPECT_THAT(log.take(), testing::ElementsAre("Cannot write the save " + file + ": " + reason,
                                                     testing::HasSubstr("lacks the last changes")));
        EXPECT_EQ(support::readFile(file), left) << reason;
    }
}

TEST_F(KeyValueStore, ANameIsNeverReadAsAnAddress) {
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());
    // As SQLite addresses, the first would lead to the folder "saves", and the others would keep
    // the data in memory and lose it. The paths are relative because they have to begin with
    // "file:".
    for (const std::string name : {"file:saves", "file:save?mode=memory&x=", "file::memory:"}) {
        std::filesystem::create_directories(name);
        ASSERT_TRUE(store.open(name + "/save.db")) << name;
        store.setInt("coins", 777);
        EXPECT_TRUE(store.close()) << name;
        tessel::KeyValueStore reader;
        // The full path does not begin with "file:", so the reader finds the save only if it was
        // written under the literal name.
        ASSERT_TRUE(reader.open(folder.path() / name / "save.db")) << name;
        EXPECT_EQ(reader.getInt("coins"), 777) << name;
    }
    EXPECT_FALSE(std::filesystem::exists("saves"));
    // The working folder belongs to the whole process, so later tests would otherwise start in a
    // folder that is removed.
    std::filesystem::current_path(before);
}

TEST_F(KeyValueStore, APathTooLongForTheLibraryIsRefusedBeforeAnythingIsMade) {
    // SQLite makes a journal's name by adding "-journal" to the save's, so those 8 characters must
    // fit as well. With a limit of 512 the longest path is 504.
    const std::size_t longest = sqlite3_vfs_find(nullptr)->mxPathname - std::string_view{"-journal"}.size();
    std::filesystem::path deep = folder.path();
    // Each turn adds a slash and 99 letters, as a single name may not be so long. From a folder of
    // 20 characters this stops at 420, and a slash and 83 letters then make 504.
    while (deep.string().size() + 100 < longest)
        deep /= std::string(99, 'f');
    const std::string fits = (deep / std::string(longest - deep.string().size() - 1, 's')).string();
    std::filesystem::create_directories(deep);
    EXPECT_EQ(tessel::KeyValueStore::pathTooLong(fits), std::nullopt);
    ASSERT_TRUE(store.open(fits));
    store.setInt("coins", 1);
    EXPECT_TRUE(store.close());

    // One character over the limit is enough to be refused.
    const std::string tooLong = fits + "s";
    const std::string reason =
        std::to_string(longest + 1) + " characters long, and may be at most " + std::to_string(longest);
    EXPECT_EQ(tessel::KeyValueStore::pathTooLong(tooLong), reason);
    EXPECT_FALSE(store.open(tooLong));
    EXPECT_THAT(log.take(), testing::ElementsAre("Cannot open the save " + tooLong + ": its path is " + reason));
    EXPECT_FALSE(std::filesystem::exists(tooLong));
}

// What the game never writes must not fill the memory: such a value reads as missing, and is not written over
// unless the game writes the key.
TEST_F(KeyValueStore, AValueTooLongToBeTheGamesIsLeftUnread) {
    ASSERT_TRUE(store.open(file));
    // The limit is 1 << 20 bytes for a key and for a value. The pair of exactly that length must
    // come back, and the pair one byte longer must not, which leaves three entries with the coins.
    store.setString("long", std::string(1 << 20, '1'));
    store.setString(std::string(1 << 20, 'k'), "1");
    store.setString("longer", std::string((1 << 20) + 1, '1'));
    store.setString(std::string((1 << 20) + 1, 'k'), "1");
    store.setInt("coins", 777);
    ASSERT_TRUE(store.close());

    ASSERT_TRUE(store.open(file));
    EXPECT_EQ(store.all().size(), 3u);
    EXPECT_EQ(store.getString("long").size(), 1u << 20);
    EXPECT_EQ(store.getInt("coins"), 777);
    EXPECT_FALSE(store.contains("longer"));
    EXPECT_THAT(log.take(),
                testing::ElementsAre(testing::HasSubstr("has values too long to be the game's, 2 of them")));
}

TEST_F(KeyValueStore, AFullDiskIsLoggedOnceAndTheChangesAreWrittenLater) {
    ASSERT_TRUE(store.open(file));
    store.setInt("coins", 1);
    store.commit();

    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit becomes 0. The hard one is kept, since a process without privileges
    // could not raise it again.
    const rlimit full{0, limit.rlim_max};
    // Without this the signal would end the process; ignored, it lets the write fail with an
    // error.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    store.setInt("coins", 2);
    bool written = false;
    for (int frame = 0; frame < 200; ++frame)
        written |= store.commit();
    // Put back before the first check, as the limit holds for the whole process, also for a report
    // that is written to a file.
    setrlimit(RLIMIT_FSIZE, &limit);
    EXPECT_FALSE(written);
    EXPECT_EQ(log.take().size(), 1u);

    tessel::KeyValueStore reader;
    reader.open(file);
    EXPECT_EQ(reader.getInt("coins"), 1);
    // The test does not ask that the very next commit succeeds, so the store may let some frames
    // pass between two attempts.
    for (int frame = 0; frame < 100; ++frame)
        store.commit();
    reader.open(file);
    EXPECT_EQ(reader.getInt("coins"), 2);
}

TEST_F(KeyValueStore, OnAFullDiskEveryChangeWaitsForTheFirstCommitThatCanWriteIt) {
    // Must come before the store is opened, or the store's file would use the real layer.
    const FullDisk disk;
    ASSERT_TRUE(store.open(file));
    store.setInt("coins", 1);
    store.setInt("gone", 1);
    ASSERT_TRUE(store.commit());

    FullDisk::full = true;
    store.setInt("coins", 5000);
    store.erase("gone");
    EXPECT_FALSE(store.commit());
    EXPECT_TRUE(store.isFailing());
    // Set while writing already fails, so it has to join the changes that wait. Neither it nor the
    // flush may cause a second log line.
    store.setString("gift", "FRESHJET");
    store.flush();
    EXPECT_FALSE(store.commit());
    const auto lines = log.take();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], testing::HasSubstr("database or disk is full"));

    tessel::KeyValueStore reader;
    ASSERT_TRUE(reader.open(file));
    // One coin and one "gone" make 2, the state before the failed commit. A half written one would
    // give 5001 or 1.
    EXPECT_EQ(reader.getInt("coins") + reader.getInt("gone"), 2);
    reader.close();

    FullDisk::full = false;
    // After a flush the next commit has to write at once, with no wait for a later frame.
    store.flush();
    EXPECT_TRUE(store.commit());
    EXPECT_FALSE(store.isFailing());
    ASSERT_TRUE(reader.open(file));
    EXPECT_EQ(reader.getInt("coins"), 5000);
    EXPECT_EQ(reader.getString("gift"), "FRESHJET");
    EXPECT_FALSE(reader.contains("gone"));
    reader.close();

    // What is still unwritten when the game ends is lost, and closing says so.
    store.setInt("coins", 6000);
    FullDisk::full = true;
    EXPECT_FALSE(store.close());
    FullDisk::full = false;
    EXPECT_THAT(log.take().back(), testing::HasSubstr("lacks the last changes"));
    ASSERT_TRUE(store.open(file));
    EXPECT_EQ(store.getInt("coins"), 5000);
    EXPECT_TRUE(store.close());
}

TEST_F(KeyValueStore, AKillAtAnyMomentLeavesAWholeFrame) {
    constexpr int KEYS = 40;
    // Forty values of over 300 bytes make some 12,000 bytes a frame, more than one of SQLite's
    // usual pages, so a frame written in part would show.
    const auto valueOf = [](int frame) { return std::to_string(frame).append(300, '.'); };
    std::mt19937 chance{1};
    int frame = 0;
    // Goes on past 40 kills until at least one frame has reached the disk, since on a slow machine
    // each child might die too early.
    for (int kills = 0; kills < 40 || frame == 0; ++kills) {
        const pid_t child = fork();
        // The child has its own copy of the counter and goes on from the last frame the parent
        // found. It never leaves this loop and ends only by the kill.
        if (child == 0) {
            for (store.open(file);; store.commit()) {
                store.setInt("frame", ++frame);
                for (int key = 0; key < KEYS; ++key)
                    store.setString(std::to_string(key), valueOf(frame));
            }
        }
        // Up to 20 ms, from a fixed seed, so the waits are the same in each run although the
        // moments they hit are not.
        std::this_thread::sleep_for(std::chrono::microseconds{chance() % 20'000});
        kill(child, SIGKILL);
        // Returns when the child is gone, and its file locks with it.
        waitpid(child, nullptr, 0);

        ASSERT_TRUE(store.open(file));
        // The save may be ahead of the parent's number but never behind it, as that would mean a
        // lost frame.
        ASSERT_GE(store.getInt("frame"), frame);
        frame = store.getInt("frame");
        // With nothing saved yet the frame is 0 and the fallback is the value of frame 0, so an
        // empty store passes too.
        for (int key = 0; key < KEYS; ++key)
            ASSERT_EQ(store.getString(std::to_string(key), valueOf(0)), valueOf(frame));
        // Closed before the next fork, because an SQLite connection must not be carried into a
        // child process.
        store.close();
    }
    EXPECT_TRUE(log.take().empty());
}

} // namespace
