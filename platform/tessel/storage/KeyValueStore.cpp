#include "tessel/storage/KeyValueStore.h"

#include "tessel/base/Log.h"

#include <sqlite3.h>

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace tessel {

namespace {

namespace fs = std::filesystem;

constexpr int COMMITS_BETWEEN_RETRIES = 60;
const std::string TABLE = "store (key BLOB PRIMARY KEY, value BLOB NOT NULL)";
const std::string SET_UP =
    "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; CREATE TABLE IF NOT EXISTS " + TABLE;
/// Everything in a save that bears on the store, as the game makes it: the table and the index of its keys.
const std::set<std::string> STORE_SCHEMA{"table store CREATE TABLE " + TABLE, "index sqlite_autoindex_store_1 "};

/// Far above any value that the game writes. A longer key or value is left unread, so that a save cannot fill the
/// memory at start. The library counts a text's length in characters.
constexpr int LONGEST_ENTRY = 1 << 20;
const std::string SHORT_ENOUGH =
    "length(key) <= " + std::to_string(LONGEST_ENTRY) + " AND length(value) <= " + std::to_string(LONGEST_ENTRY);
const std::string READ_ALL = "SELECT key, value FROM store WHERE " + SHORT_ENOUGH;
const std::string COUNT_UNREAD = "SELECT count(*) FROM store WHERE NOT (" + SHORT_ENOUGH + ")";

/// SQLite keeps room in the path of a store for the name of its journal beside it.
constexpr std::string_view JOURNAL_SUFFIX = "-journal";
constexpr std::array FILES_BESIDE{"-wal", "-shm"};

/// The start of the file's header, and where its format numbers are: those of the file's layout that a library must
/// know to write it, and to read it, and that of its schema.
constexpr std::string_view MAGIC{"SQLite format 3\0", 16};
constexpr std::size_t HEADER_BYTES = 100;
constexpr std::size_t WRITE_FORMAT_AT = 18;
constexpr std::size_t READ_FORMAT_AT = 19;
constexpr std::size_t SCHEMA_FORMAT_AT = 44;
/// Three bytes that every version of the file's layout holds as they are: a header without them is damaged.
constexpr std::size_t FIXED_FRACTIONS_AT = 21;
constexpr std::array<unsigned char, 3> FIXED_FRACTIONS{64, 32, 32};
/// The newest that this game's library knows: a file with a write-ahead log, and the fourth schema format.
constexpr unsigned NEWEST_FILE_FORMAT = 2;
constexpr unsigned NEWEST_SCHEMA_FORMAT = 4;

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

Statement prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    return {statement, sqlite3_finalize};
}

bool execute(sqlite3* database, const char* sql) {
    return sqlite3_exec(database, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool executeWith(const Statement& statement, std::initializer_list<std::string_view> texts) {
    int index = 1;
    for (const std::string_view text : texts)
        sqlite3_bind_text64(statement.get(), index++, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    const bool done = sqlite3_step(statement.get()) == SQLITE_DONE;
    sqlite3_reset(statement.get());
    return done;
}

std::string column(const Statement& statement, int index) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement.get(), index));
    return bytes ? std::string(bytes, sqlite3_column_bytes(statement.get(), index)) : std::string{};
}

/// Errors that lie in the file's content, as against its surroundings (a full disk, a lock, missing rights).
bool meansDamage(int status) {
    return status == SQLITE_NOTADB || status == SQLITE_CORRUPT || status == SQLITE_ERROR;
}

/// What a later version may do to the store itself: give it more columns, or an index with a rule of its own. The
/// player's progress is in such a store, and this game would read it wrongly or see its writes refused.
constexpr int LATER_STORE = SQLITE_FORMAT;
const std::string LATER_COLUMNS = "table store CREATE TABLE " + TABLE.substr(0, TABLE.size() - 1) + ",";
/// In small letters: the library keeps the words between CREATE and INDEX as they were written.
constexpr std::string_view RULED_INDEX = " create unique index ";

/// A view, a trigger or other columns under the store's name would read and then refuse or lose every write. A file
/// without a store is fine: the store is made in it. Other tables, and an index that holds no rule of its own, may be
/// a later version's: they change nothing that the store reads or writes. A store that a later version changed is
/// for that version to read.
int checkSchema(sqlite3* database) {
    const Statement rows =
        prepare(database, "SELECT type || ' ' || name || ' ' || coalesce(sql, '') FROM sqlite_schema "
                          "WHERE tbl_name = 'store' COLLATE NOCASE "
                          "AND NOT (type = 'index' AND coalesce(sql, '') LIKE 'CREATE INDEX %')");
    std::set<std::string> schema;
    while (rows && sqlite3_step(rows.get()) == SQLITE_ROW)
        schema.insert(column(rows, 0));
    if (const int status = sqlite3_errcode(database); status != SQLITE_DONE)
        return status;
    if (schema.empty() || schema == STORE_SCHEMA)
        return SQLITE_OK;
    bool later = false;
    std::set<std::string> rest;
    for (const std::string& row : schema) {
        std::string lower = row;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        const bool laterRow = row.starts_with(LATER_COLUMNS) ||
                              (row.starts_with("index ") && lower.find(RULED_INDEX) != std::string::npos);
        later = later || laterRow;
        if (!laterRow)
            rest.insert(row);
    }
    const bool restIsOurs = std::includes(STORE_SCHEMA.begin(), STORE_SCHEMA.end(), rest.begin(), rest.end());
    return later && restIsOurs ? LATER_STORE : SQLITE_CORRUPT;
}

/// Renames the file, with its log, to a name that no earlier damaged store has, and gives that name; empty when the
/// file could not be moved.
std::string moveAside(const std::string& path) {
    std::error_code error;
    std::string aside = path + ".damaged";
    for (int copy = 2; fs::exists(aside, error); ++copy)
        aside = path + ".damaged" + std::to_string(copy);
    for (const char* suffix : {"-wal", "-shm", ""})
        fs::rename(path + suffix, aside + suffix, error);
    if (error)
        return {};
    log("The save %s is damaged and was moved to %s", path.c_str(), aside.c_str());
    return aside;
}

/// Whether the file's header says that a newer library wrote it. A file too short for a header, of another kind, or
/// whose header is damaged, is for SQLite to judge.
bool isFromNewerLibrary(const std::string& path) {
    std::array<char, HEADER_BYTES> header{};
    if (!std::ifstream(path, std::ios::binary).read(header.data(), header.size()) ||
        std::string_view{header.data(), MAGIC.size()} != MAGIC)
        return false;
    const auto byte = [&header](std::size_t at) { return static_cast<unsigned char>(header[at]); };
    for (std::size_t i = 0; i < FIXED_FRACTIONS.size(); ++i)
        if (byte(FIXED_FRACTIONS_AT + i) != FIXED_FRACTIONS[i])
            return false;
    const unsigned schemaFormat = byte(SCHEMA_FORMAT_AT) << 24 | byte(SCHEMA_FORMAT_AT + 1) << 16 |
                                  byte(SCHEMA_FORMAT_AT + 2) << 8 | byte(SCHEMA_FORMAT_AT + 3);
    return byte(WRITE_FORMAT_AT) > NEWEST_FILE_FORMAT || byte(READ_FORMAT_AT) > NEWEST_FILE_FORMAT ||
           schemaFormat > NEWEST_SCHEMA_FORMAT;
}

const char* const NEWER =
    "a newer version of the game wrote it, and this one cannot read it; the file is left as it is";

/// A name that no library reads as an address, and that a change of the working folder leaves as it is.
std::string absolutePath(const std::string& file) {
    std::error_code error;
    const fs::path whole = fs::absolute(file, error);
    return error ? (fs::path{"."} / file).string() : whole.string();
}

template <class Number>
std::optional<Number> parseWhole(const std::string& text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    const bool whole = error == std::errc{} && end == text.data() + text.size();
    return whole && std::isfinite(number) ? std::optional{number} : std::nullopt;
}

} // namespace

KeyValueStore& KeyValueStore::instance() {
    static auto* store = new KeyValueStore;
    return *store;
}

std::optional<std::string> KeyValueStore::pathTooLong(const std::string& file) {
    const std::size_t longest = sqlite3_vfs_find(nullptr)->mxPathname - JOURNAL_SUFFIX.size();
    const std::size_t length = absolutePath(file).size();
    if (length <= longest)
        return std::nullopt;
    return std::to_string(length) + " characters long, and may be at most " + std::to_string(longest);
}

bool KeyValueStore::open(const std::string& file) {
    close();
    path = absolutePath(file);
    std::optional<std::string> problem;
    if (const auto tooLong = pathTooLong(path))
        problem = "its path is " + *tooLong;
    if (!problem && isFromNewerLibrary(path))
        problem = NEWER;
    if (!problem) {
        std::vector<std::string> made;
        for (const char* suffix : FILES_BESIDE)
            if (std::error_code error; !fs::exists(path + suffix, error))
                made.push_back(path + suffix);
        int status = load();
        if (status == LATER_STORE) {
            problem = NEWER;
            // Reading made the files of an empty log beside it; the later version finds the folder as it left it.
            disconnect();
            for (const std::string& beside : made)
                if (std::error_code error; !fs::remove(beside, error) && error)
                    log("Cannot remove %s: %s", beside.c_str(), error.message().c_str());
        }
        if (meansDamage(status)) {
            disconnect();
            if (const std::string aside = moveAside(path); !aside.empty()) {
                status = load();
                setString(MOVED_ASIDE_KEY, aside);
            }
        }
        if (!problem && status != SQLITE_OK)
            problem = describe(status);
    }
    if (problem) {
        log("Cannot open the save %s: %s", path.c_str(), problem->c_str());
        disconnect();
        path.clear();
    }
    return !problem;
}

int KeyValueStore::load() {
    int status = connect();
    if (status == SQLITE_OK) {
        const Statement rows = prepare(database, READ_ALL.c_str());
        while (rows && sqlite3_step(rows.get()) == SQLITE_ROW)
            values.insert_or_assign(column(rows, 0), column(rows, 1));
        status = sqlite3_errcode(database);
    }
    if (status != SQLITE_DONE)
        return status;
    if (const Statement unread = prepare(database, COUNT_UNREAD.c_str());
        unread && sqlite3_step(unread.get()) == SQLITE_ROW && sqlite3_column_int(unread.get(), 0) > 0)
        log("The save %s has values too long to be the game's, %d of them; they are left unread", path.c_str(),
            sqlite3_column_int(unread.get(), 0));
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return SQLITE_OK;
}

int KeyValueStore::connect() {
    int status = sqlite3_open(path.c_str(), &database);
    // Closing must not fold the log into a file that may turn out to be damaged.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Checked first, so that a file which is to be moved aside is not written to.
    if (status == SQLITE_OK)
        status = checkSchema(database);
    if (status == SQLITE_OK)
        status = sqlite3_exec(database, SET_UP.c_str(), nullptr, nullptr, nullptr);
    file = identityOf(path);
    folder = identityOf(fs::path{path}.parent_path().string());
    return status;
}

bool KeyValueStore::close() {
    flush();
    const bool written = commit();
    if (!written)
        log("The save %s lacks the last changes: they could not be written", path.c_str());
    disconnect();
    path.clear();
    return written;
}

void KeyValueStore::disconnect() {
    closeFile();
    values.clear();
    changedKeys.clear();
    failing = false;
}

bool KeyValueStore::getBool(std::string_view key, bool fallback) const {
    const std::string text = getString(key);
    return text == "true" || text == "1" || (fallback && text != "false" && text != "0");
}

int KeyValueStore::getInt(std::string_view key, int fallback) const {
    return parseWhole<int>(getString(key)).value_or(fallback);
}

float KeyValueStore::getFloat(std::string_view key, float fallback) const {
    return parseWhole<float>(getString(key)).value_or(fallback);
}

std::string KeyValueStore::getString(std::string_view key, std::string_view fallback) const {
    const auto found = values.find(key);
    return found == values.end() ? std::string{fallback} : found->second;
}

void KeyValueStore::setBool(std::string_view key, bool value) {
    setString(key, value ? "true" : "false");
}

void KeyValueStore::setInt(std::string_view key, int value) {
    setString(key, std::to_string(value));
}

void KeyValueStore::setFloat(std::string_view key, float value) {
    char digits[32];
    setString(key, {digits, std::to_chars(digits, std::end(digits), value).ptr});
}

void KeyValueStore::setString(std::string_view key, std::string_view value) {
    const auto found = values.find(key);
    if (found != values.end() && found->second == value)
        return;
    changedKeys.emplace(key);
    values.insert_or_assign(std::string{key}, std::string{value});
}

void KeyValueStore::erase(std::string_view key) {
    if (const auto found = values.find(key); found != values.end()) {
        changedKeys.emplace(key);
        values.erase(found);
    }
}

bool KeyValueStore::commit() {
    if (path.empty() || changedKeys.empty())
        return true;
    if (commitsUntilRetry > 0) {
        --commitsUntilRetry;
        return false;
    }
    if (beforeCommit)
        beforeCommit(values);
    std::optional<std::string> problem = findProblemWithFile();
    if (!problem && !(execute(database, "BEGIN IMMEDIATE") && writeChanges() && execute(database, "COMMIT"))) {
        problem = describe(sqlite3_errcode(database));
        execute(database, "ROLLBACK");
    }
    if (!problem) {
        changedKeys.clear();
    } else {
        if (!failing)
            log("Cannot write the save %s: %s", path.c_str(), problem->c_str());
        commitsUntilRetry = COMMITS_BETWEEN_RETRIES;
    }
    failing = problem.has_value();
    return !failing;
}

std::optional<KeyValueStore::Identity> KeyValueStore::identityOf(const std::string& name) {
    struct stat status {};
    if (stat(name.c_str(), &status) != 0)
        return std::nullopt;
    return Identity{.device = status.st_dev, .inode = status.st_ino};
}

/// The store writes to a file that was deleted, or to one that another took the place of, as well as to its own, and
/// loses everything when the game ends. One deleted from its folder is made again whole; any other is written to by
/// no one.
std::optional<std::string> KeyValueStore::findProblemWithFile() {
    const auto now = identityOf(path);
    if (database && now == file)
        return std::nullopt;
    if (identityOf(fs::path{path}.parent_path().string()) != folder)
        return "its folder was deleted or moved";
    if (now)
        return "another file took its place";
    return remake();
}

std::optional<std::string> KeyValueStore::remake() {
    closeFile();
    // What is beside a deleted file belongs to it, and the new one would read it as its own.
    std::error_code error;
    for (const char* suffix : FILES_BESIDE)
        fs::remove(path + suffix, error);
    if (const int status = connect(); status != SQLITE_OK) {
        const std::string reason = describe(status);
        closeFile();
        for (const std::string suffix : {"", "-wal", "-shm"})
            fs::remove(path + suffix, error);
        return "it was deleted, and cannot be made again: " + reason;
    }
    for (const auto& [key, value] : values)
        changedKeys.insert(key);
    log("The save %s was deleted while the game ran, and is made again with every value", path.c_str());
    return std::nullopt;
}

void KeyValueStore::closeFile() {
    sqlite3_close(database);
    database = nullptr;
    file.reset();
}

/// The library's own words, but a disk or quota without room is said to be full, whatever the library made of it.
std::string KeyValueStore::describe(int status) const {
    if (status == LATER_STORE)
        return NEWER;
    const int primary = status & 0xff;
    const bool fromTheSystem = primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN;
    if (const int error = sqlite3_system_errno(database); fromTheSystem && (error == ENOSPC || error == EDQUOT))
        return sqlite3_errstr(SQLITE_FULL);
    return sqlite3_errstr(status);
}

bool KeyValueStore::writeChanges() {
    const Statement put = prepare(database, "INSERT OR REPLACE INTO store VALUES (?, ?)");
    const Statement remove = prepare(database, "DELETE FROM store WHERE key = ?");
    if (!put || !remove)
        return false;
    for (const std::string& key : changedKeys) {
        const auto found = values.find(key);
        if (!(found == values.end() ? executeWith(remove, {key}) : executeWith(put, {key, found->second})))
            return false;
    }
    return true;
}

} // namespace tessel
