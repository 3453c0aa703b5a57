/*
 * Owns one SQLite statement from `init` until the next `init` or the destructor. The first failure
 * stays in `result`, which stops later binds.
 */
#include "qorCore/component/storage/SQLiteQuery.h"

#include "qorCore/component/storage/SQLite.h"

#include <sqlite3.h>

namespace cc {

SQLiteQuery::~SQLiteQuery() {
    sqlite3_finalize(statement);
}

void SQLiteQuery::init(SQLite& connection, const std::string& sql) {
    sqlite3_finalize(statement);
    statement = nullptr;
    sqlite3* handle = connection.getHandle();
    // A closed connection counts as misuse, and the statement stays null.
    result = handle ? sqlite3_prepare_v2(handle, sql.c_str(), -1, &statement, nullptr) : SQLITE_MISUSE;
}

void SQLiteQuery::bindBlob(int index, const std::string& text) {
    if (result == SQLITE_OK) {
        // SQLite makes its own copy, so callers may pass temporaries, as `KVStorage2D::write`
        // does.
        result = sqlite3_bind_blob64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT);
    }
}

} // namespace cc
