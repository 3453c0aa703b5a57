#include "tessel/storage/KeyValueStore.h"

#include "tessel/base/Log.h"

#include <sqlite3.h>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>

namespace tessel {

namespace {

constexpr int COMMITS_BETWEEN_RETRIES = 60;
const std::string TABLE = "store (key BLOB PRIMARY KEY, value BLOB NOT NULL)";
const std::string SET_UP =
    "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; CREATE TABLE IF NOT EXISTS " + TABLE;
/// Everything in a save that bears on the store, as the game makes it: the table and the index of its keys.
const std::set<std::string> STORE_SCHEMA{"table store CREATE TABLE " + TABLE, "index sqlite_autoindex_store_1 "};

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

/// A view, a trigger or other columns under the store's name would read and then refuse or lose every write. A file
/// without a store is fine: the store is made in it.
int checkSchema(sqlite3* database) {
    const Statement rows =
        prepare(database, "SELECT type || ' ' || name || ' ' || coalesce(sql, '') FROM sqlite_schema "
                          "WHERE tbl_name = 'store' COLLATE NOCASE");
    std::set<std::string> schema;
    while (rows && sqlite3_step(rows.get()) == SQLITE_ROW)
        schema.insert(column(rows, 0));
    if (const int status = sqlite3_errcode(database); status != SQLITE_DONE)
        return status;
    return schema.empty() || schema == STORE_SCHEMA ? SQLITE_OK : SQLITE_CORRUPT;
}

/// Renames the file, with its log, to a name that no earlier damaged store has.
bool moveAside(const std::string& path) {
    std::error_code error;
    std::string aside = path + ".damaged";
    for (int copy = 2; std::filesystem::exists(aside, error); ++copy)
        aside = path + ".damaged" + std::to_string(copy);
    for (const char* suffix : {"-wal", "-shm", ""})
        std::filesystem::rename(path + suffix, aside + suffix, error);
    if (!error)
        log("The save %s is damaged and was moved to %s", path.c_str(), aside.c_str());
    return !error;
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

bool KeyValueStore::open(const std::string& file) {
    close();
    path = file;
    int status = load();
    if (meansDamage(status) && moveAside(path))
        status = load();
    if (status != SQLITE_OK)
        log("Cannot open the save %s: %s", path.c_str(), sqlite3_errstr(status));
    return status == SQLITE_OK;
}

int KeyValueStore::load() {
    int status = sqlite3_open(path.c_str(), &database);
    // Closing must not fold the log into a file that may turn out to be damaged.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Checked first, so that a file which is to be moved aside is not written to.
    if (status == SQLITE_OK)
        status = checkSchema(database);
    if (status == SQLITE_OK)
        status = sqlite3_exec(database, SET_UP.c_str(), nullptr, nullptr, nullptr);
    if (status == SQLITE_OK) {
        const Statement rows = prepare(database, "SELECT key, value FROM store");
        while (rows && sqlite3_step(rows.get()) == SQLITE_ROW)
            values.insert_or_assign(column(rows, 0), column(rows, 1));
        status = sqlite3_errcode(database);
    }
    if (status != SQLITE_DONE) {
        disconnect();
        return status;
    }
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return SQLITE_OK;
}

bool KeyValueStore::close() {
    flush();
    const bool written = commit();
    if (!written)
        log("The save %s lacks the last changes: they could not be written", path.c_str());
    disconnect();
    return written;
}

void KeyValueStore::disconnect() {
    sqlite3_close(database);
    database = nullptr;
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
    if (!database || changedKeys.empty())
        return true;
    if (commitsUntilRetry > 0) {
        --commitsUntilRetry;
        return false;
    }
    if (beforeCommit)
        beforeCommit(values);
    const bool written = execute(database, "BEGIN IMMEDIATE") && writeChanges() && execute(database, "COMMIT");
    if (written) {
        changedKeys.clear();
    } else {
        if (!failing)
            log("Cannot write the save %s: %s", path.c_str(), sqlite3_errstr(sqlite3_errcode(database)));
        execute(database, "ROLLBACK");
        commitsUntilRetry = COMMITS_BETWEEN_RETRIES;
    }
    failing = !written;
    return written;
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
