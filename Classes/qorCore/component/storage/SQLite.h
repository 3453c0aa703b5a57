#pragma once

#include <functional>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace cc {

class SQLiteQuery;

/// One connection to a database file. Failures are not reported beyond the kept result code.
class SQLite {
public:
    /// Runs for every cell of every row. The text of a NULL cell is empty.
    using CellCallback = std::function<void(int columnCount, int column, const char* text, int byteCount)>;

    SQLite() = default;
    SQLite(const SQLite&) = delete;
    SQLite& operator=(const SQLite&) = delete;
    ~SQLite() { close(); }

    /// The file is a plain database: the password has no effect.
    bool open(const std::string& path, const std::string& password = {});
    void close();

    /// Each answers whether it succeeded.
    bool execute(const std::string& sql, const CellCallback& callback = nullptr);
    bool execute(SQLiteQuery& query, const CellCallback& callback = nullptr);
    bool sqliteStep(sqlite3_stmt* statement, const CellCallback& callback);
    bool transactionStart() { return execute("BEGIN;"); }
    bool transactionCommit() { return execute("COMMIT;"); }
    bool transactionRollback() { return execute("ROLLBACK;"); }

    bool tableExist(const std::string& name);

    /// The library's code for the last call; 0 is success.
    int getResultCode() const { return result; }
    sqlite3* getHandle() const { return handle; }

private:
    int result = 0;
    sqlite3* handle = nullptr;
};

} // namespace cc
