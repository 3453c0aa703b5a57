/*
 * Keeps the server's tables in SQLite and runs single statements on them. The constructor tries
 * the given file and falls back to a database in memory, and both ways go through `open`, which
 * also creates the tables. `run` binds, steps and collects everything as text.
 */
#include "server/Database.h"

#include <sqlite3.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace server {

namespace {

// Runs at every opening, so tables that exist are left alone. Values arrive as text, and the
// column types turn them into numbers: "12.5" is stored in `score` as 12.5.
constexpr const char* SET_UP = R"(
PRAGMA journal_mode = WAL;
PRAGMA synchronous = NORMAL;
CREATE TABLE IF NOT EXISTS users (id INTEGER PRIMARY KEY, app TEXT, uuid TEXT, UNIQUE (app, uuid));
CREATE TABLE IF NOT EXISTS scores (board TEXT, user TEXT, score REAL, expires INTEGER, PRIMARY KEY (board, user));
CREATE TABLE IF NOT EXISTS texts (user TEXT, name TEXT, text TEXT, expires INTEGER, PRIMARY KEY (user, name));
CREATE TABLE IF NOT EXISTS cloud_saves (user TEXT PRIMARY KEY, text TEXT);
CREATE TABLE IF NOT EXISTS redeemed (user TEXT, code TEXT, PRIMARY KEY (user, code));
)";

} // namespace

Database::Database(const std::filesystem::path& file) {
    // By its whole path, so that no file name is read as an address.
    std::error_code error;
    const std::filesystem::path whole = std::filesystem::absolute(file, error);
    if (open((error ? std::filesystem::path{"."} / file : whole).c_str()))
        return;
    std::fprintf(stderr, "Cannot use %s; the stand-in server will remember nothing\n", file.c_str());
    open(":memory:");
}

Database::~Database() {
    sqlite3_close(connection);
}

bool Database::open(const char* file) {
    // Closes the handle of a failed first try, which SQLite may leave allocated; closing null does
    // nothing.
    sqlite3_close(connection);
    // SQLite reads a file lazily, so one that is no database may open well and fail only at the
    // set-up.
    return sqlite3_open(file, &connection) == SQLITE_OK &&
           sqlite3_exec(connection, SET_UP, nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::vector<Database::Row> Database::run(const char* sql, const Row& values) {
    sqlite3_stmt* prepared = nullptr;
    // When this fails, `prepared` stays null, stepping it returns an error, and the throw at the
    // end reports it.
    sqlite3_prepare_v2(connection, sql, -1, &prepared, nullptr);
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement{prepared, sqlite3_finalize};
    int index = 1;
    // Parameters count from 1. The texts are bound without a copy, which holds because `values`
    // outlives the statement.
    for (const std::string& value : values)
        sqlite3_bind_text64(prepared, index++, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);

    std::vector<Row> rows;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(prepared)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(prepared); ++column) {
            // The text is fetched before its length, since fetching may convert the value. NULL
            // comes back as an empty string, just like an empty text.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(prepared, column));
            row.emplace_back(text ? text : "", sqlite3_column_bytes(prepared, column));
        }
    }
    if (status != SQLITE_DONE)
        throw std::runtime_error{sqlite3_errmsg(connection)};
    return rows;
}

} // namespace server
