#pragma once

#include "data/util/Row.h"

#include <string>
#include <string_view>
#include <vector>

namespace qor {

/// A strict reader of comma-separated files with LF line ends. Fields may be quoted, with doubled quotes inside.
/// It stops at the first syntax error and keeps the rows before it. The header is row 0.
class Csv {
public:
    Csv() = default;
    explicit Csv(const std::string& path) { Parse(path); }
    Csv(const Csv&) = delete;
    Csv& operator=(const Csv&) = delete;

    /// The file's content; empty when it is missing.
    static std::string Load(const std::string& path);
    void Parse(const std::string& path);
    void parseText(std::string_view content);
    void setHeader();

    /// Throws a C string when the row does not exist.
    const Row& operator[](std::size_t row) const;
    const std::vector<Row>& getRows() const { return rows; }
    const std::vector<std::string>& getHeader() const { return header; }
    /// Empty unless parsing stopped early.
    const std::string& getError() const { return error; }

private:
    std::vector<Row> rows;
    std::vector<std::string> header;
    std::string error;
};

} // namespace qor
