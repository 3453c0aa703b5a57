/*
 * Runs SQL over one SQLite handle. The text form of `execute` prepares a temporary query and
 * passes it to the other form, which steps through its rows in `sqliteStep`. Each stage leaves its
 * code in `result`.
 */
#include "qorCore/component/storage/SQLite.h"

#include "qorCore/component/storage/SQLiteQuery.h"

#include <sqlite3.h>

namespace cc {

bool SQLite::open(const std::string& path, const std::string& /*password*/) {
    close();
    result = sqlite3_open(path.c_str(), &handle);
    // SQLite usually hands out a handle even when opening fails, and it has to be closed as well.
    if (result != SQLITE_OK) {
        close();
    }
    return result == SQLITE_OK;
}

void SQLite::close() {
    // Closing a null handle does nothing, so `close` can be called repeatedly.
    sqlite3_close_v2(handle);
    handle = nullptr;
}

bool SQLite::execute(const std::string& sql, const CellCallback& callback) {
    SQLiteQuery query;
    query.init(*this, sql);
    return execute(query, callback);
}

bool SQLite::execute(SQLiteQuery& query, const CellCallback& callback) {
    result = query.getResultCode();
    // A query whose preparation or binding failed is not run.
    return result == SQLITE_OK && sqliteStep(query.getStatement(), callback);
}

bool SQLite::sqliteStep(sqlite3_stmt* statement, const CellCallback& callback) {
    int step = SQLITE_OK;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
        const int columnCount = callback ? sqlite3_column_count(statement) : 0;
        for (int column = 0; column < columnCount; ++column) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            // The size is asked for after the text, because fetching the text may convert the cell
            // and change its byte count.
            callback(columnCount, column, text ? text : "", sqlite3_column_bytes(statement, column));
        }
    }
    // The reset ends the run, so that the statement holds no lock and can be run again.
    sqlite3_reset(statement);
    result = step == SQLITE_DONE ? SQLITE_OK : step;
    return result == SQLITE_OK;
}

bool SQLite::tableExist(const std::string& name) {
    SQLiteQuery query;
    // The name is bound as a blob, which equals no text without the cast.
    query.init(*this, "SELECT name FROM sqlite_master WHERE type='table' AND name=CAST(:1 AS TEXT)");
    query.bindBlob(1, name);
    bool found = false;
    execute(query, [&found](int, int, const char*, int) { found = true; });
    return found;
}

} // namespace cc
