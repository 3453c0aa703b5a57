#pragma once

#include <string>

struct sqlite3_stmt;

namespace cc {

class SQLite;

/// One prepared statement, run with `SQLite::execute`.
class SQLiteQuery {
public:
    SQLiteQuery() = default;
    SQLiteQuery(const SQLiteQuery&) = delete;
    SQLiteQuery& operator=(const SQLiteQuery&) = delete;
    ~SQLiteQuery();

    void init(SQLite& connection, const std::string& sql);
    /// Parameters count from 1. The bytes are copied. Does nothing once a call has failed.
    void bindBlob(int index, const std::string& text);

    /// The library's code for the last call; 0 is success.
    int getResultCode() const { return result; }
    sqlite3_stmt* getStatement() const { return statement; }

private:
    int result = 0;
    sqlite3_stmt* statement = nullptr;
};

} // namespace cc
