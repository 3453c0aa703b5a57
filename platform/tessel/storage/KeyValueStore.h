#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <sys/types.h>

struct sqlite3;

namespace tessel {

/// The player's save: texts by key, kept in memory and backed by a SQLite table. All changes of a frame reach the
/// disk in one transaction, so a kill at any moment leaves the state of a whole frame. Until `open` is called it
/// works in memory alone. It outlives every other singleton.
class KeyValueStore {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    /// The name of the store's file in a save folder.
    static constexpr const char* FILE_NAME = "save.db";
    /// The store's own key, beside the game's: where a damaged file went.
    static constexpr const char* MOVED_ASIDE_KEY = "savemovedaside";

    KeyValueStore() = default;
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;
    ~KeyValueStore() { close(); }

    static KeyValueStore& instance();

    /// Closes what was open and reads the file into memory. A damaged file is moved aside and the store starts
    /// empty. False, with a log line, when the file can be neither read nor made, or when a newer version of the game
    /// wrote it: such a file is left as it is.
    bool open(const std::string& file);
    /// How long the file's whole path is against the longest that the store can be kept under, as "600 characters
    /// long, and may be at most 504"; none when it is short enough. Found without touching the disk.
    static std::optional<std::string> pathTooLong(const std::string& file);
    /// Where a damaged file was moved by an `open`, or empty when none was. It is kept in the new file until
    /// `forgetMovedAside`, so that the player can be told of it also when the game ended before they could be.
    std::string movedAsideTo() const { return getString(MOVED_ASIDE_KEY); }
    void forgetMovedAside() { erase(MOVED_ASIDE_KEY); }
    /// Commits, lets go of the file and forgets every value. False, with a log line, when changes were lost because
    /// that last commit could not write them.
    bool close();

    /// A missing key, or a text that is not of the type asked for, gives the fallback.
    bool getBool(std::string_view key, bool fallback = false) const;
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    bool contains(std::string_view key) const { return values.contains(key); }
    const Values& all() const { return values; }

    /// A flag is stored as "true" or "false", a number as its decimal text.
    void setBool(std::string_view key, bool value);
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);
    void erase(std::string_view key);

    /// Asks for the changes so far to be written with this frame's commit, even while failed writes are backing off.
    void flush() { commitsUntilRetry = 0; }
    /// Writes every change in one transaction. The frame loop calls it at each frame's end, on going to the
    /// background and on exit. A failure is logged once, keeps the changes, and is tried again a little later.
    bool commit();
    /// From a failed write until one succeeds: the changes since then are in memory alone, and the next commit that
    /// can writes them all.
    bool isFailing() const { return failing; }

    /// Hears the values that a commit is about to write, before it writes them: a replay that is killed at any moment
    /// has then heard of every state that the save can hold.
    std::function<void(const Values&)> beforeCommit;

private:
    /// A file or folder as the disk knows it, which a name that is deleted and made again does not keep.
    struct Identity {
        dev_t device = 0;
        ino_t inode = 0;
        bool operator==(const Identity&) const = default;
    };

    static std::optional<Identity> identityOf(const std::string& name);

    int load();
    /// Opens the file, making it when it is not there, and makes the store in it.
    int connect();
    void closeFile();
    /// Closes the file and forgets every value.
    void disconnect();
    std::optional<std::string> findProblemWithFile();
    std::optional<std::string> remake();
    bool writeChanges();
    std::string describe(int status) const;

    Values values;
    std::set<std::string, std::less<>> changedKeys;
    std::string path;
    sqlite3* database = nullptr;
    /// Of the file and its folder, as they were opened.
    std::optional<Identity> file;
    std::optional<Identity> folder;
    int commitsUntilRetry = 0;
    bool failing = false;
};

} // namespace tessel
