#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct sqlite3;

namespace server {

/// The stand-in server's tables. Not for two threads at once.
class Database {
public:
    using Row = std::vector<std::string>;

    /// When the file cannot be used, the tables live in memory for this run.
    explicit Database(const std::filesystem::path& file);
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    /// Runs one statement with the texts bound to its "?". Throws `std::runtime_error` when it fails.
    std::vector<Row> run(const char* sql, const Row& values = {});

private:
    bool open(const char* file);

    sqlite3* connection = nullptr;
};

} // namespace server
