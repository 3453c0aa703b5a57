/*
 * Feeds short texts to the CSV parser and compares its rows, header and error message, then checks
 * indexing and a small bit flag type. An error ends parsing but leaves the complete rows before it
 * readable.
 */
#include "data/util/Csv.h"
#include "data/util/FlagEx.h"

#include <gtest/gtest.h>

namespace {

using Cells = std::vector<std::vector<std::string>>;

TEST(Csv, KeepsTheRowsBeforeTheFirstError) {
    struct Case {
        const char* text;
        Cells cells;
        const char* error;
        bool hasHeader;
    };
    // The header is set only when parsing reaches the end of the text, so an unclosed quote still
    // has one while earlier errors do not. A line break inside quotes is stored as \r\n.
    const Case cases[]{
        {"a,b\n1,2", {{"a", "b"}, {"1", "2"}}, "", true},
        {",a,,\nx\"y\nz,", {{"", "a", "", ""}, {"x\"y"}, {"z", ""}}, "", true},
        {"\"a,\"\"b\"\"\nc\",\"\"\n\"d\"", {{"a,\"b\"\r\nc", ""}, {"d"}}, "", true},
        {"", {}, "", false},
        {"a\n\nb\n", {{"a"}}, "语法错误：有空行", false},
        {"a\n\"b\"c\n", {{"a"}}, "语法错误： 转义字符 \" 不能完成转义 或 引号字段结尾引号没有紧贴字段分隔符", false},
        {"a\r\nb\r\n", {}, R"(语法错误： 行分隔用了回车 \r。但未使用回车换行 \r\n )", false},
        {"a\nb,\"c", {{"a"}}, "语法错误： 引号字段未闭合", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        qor::Csv csv;
        csv.parseText(c.text);
        Cells cells;
        for (const qor::Row& row : csv.getRows()) {
            cells.push_back(row.cells);
            // Rows point to the header held by the Csv object rather than to a copy.
            EXPECT_EQ(row.header, c.hasHeader ? &csv.getHeader() : nullptr);
        }
        EXPECT_EQ(cells, c.cells);
        EXPECT_EQ(csv.getError(), c.error);
        EXPECT_EQ(csv.getHeader(), c.hasHeader ? c.cells[0] : Cells::value_type{});
    }
}

TEST(Csv, AMissingRowOrCellThrows) {
    qor::Csv csv;
    csv.parseText("a,b\n1\n");
    EXPECT_EQ(csv[1][0], "1");
    // Row 0 is the header line, and row 1 has a single cell, so index 1 is already out of range.
    EXPECT_THROW(csv[1][1], const char*);
    EXPECT_THROW(csv[2], const char*);
}

TEST(FlagEx, ACheckNeedsAllOfItsBits) {
    qor::FlagEx flags{0b001};
    flags.setFlag(0b110);
    flags.clearFlag(0b010);
    EXPECT_TRUE(flags.checkFlag(0b101));
    // The flags are 101 by now. Bit 001 is set but 010 was cleared, and one match is not enough.
    EXPECT_FALSE(flags.checkFlag(0b011));
}

} // namespace
