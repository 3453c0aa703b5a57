/*
 * Splits text into rows of cells with a state machine that sees one byte at a time. `parseText`
 * feeds the bytes to a Parser, which collects a field, then a row, and moves each finished row
 * straight into `rows`, which is why the rows before an error remain. A null result means go on; a
 * text stops the loop and becomes the error. The header is handed out last, when all rows exist.
 */
#include "data/util/Csv.h"

#include "tessel/files/FileSystem.h"

#include <utility>

namespace qor {

namespace {

constexpr const char* EMPTY_LINE = "语法错误：有空行";
constexpr const char* STRAY_QUOTE = "语法错误： 转义字符 \" 不能完成转义 或 引号字段结尾引号没有紧贴字段分隔符";
constexpr const char* LONE_CR = "语法错误： 行分隔用了回车 \\r。但未使用回车换行 \\r\\n ";
constexpr const char* OPEN_QUOTE = "语法错误： 引号字段未闭合";

/// Takes bytes with CR LF between rows. `feed` and `finish` give an error's text, or null.
class Parser {
public:
    explicit Parser(std::vector<Row>& rows) : rows(rows) {}

    const char* feed(char byte) {
        switch (state) {
        case State::RowStart: return byte == '\r' || byte == '\n' ? EMPTY_LINE : startField(byte);
        case State::AfterComma: return startField(byte);
        case State::Plain: return endsField(byte) ? nullptr : append(byte, State::Plain);
        case State::Quoted: return byte == '"' ? enter(State::AfterQuote) : append(byte, State::Quoted);
        case State::AfterQuote:
            // The quote before this byte either closed the field or began a doubled pair, and only
            // this byte tells which: "a""b" gives a"b.
            if (byte == '"') {
                return append(byte, State::Quoted);
            }
            return endsField(byte) ? nullptr : STRAY_QUOTE;
        case State::AfterCr: return byte == '\n' ? endRow() : LONE_CR;
        }
        return nullptr;
    }

    const char* finish() {
        // The last row needs no line end. After a comma one empty field is still due, so `a,`
        // gives two cells. A text that ends in a line break is back in RowStart and adds no empty
        // row.
        if (state == State::Plain || state == State::AfterQuote || state == State::AfterComma) {
            addField();
            return endRow();
        }
        return state == State::Quoted ? OPEN_QUOTE : nullptr;
    }

private:
    enum class State { RowStart, Plain, Quoted, AfterComma, AfterQuote, AfterCr };

    const char* enter(State next) {
        state = next;
        return nullptr;
    }

    const char* append(char byte, State next) {
        field += byte;
        return enter(next);
    }

    const char* startField(char byte) {
        if (byte == '"') {
            return enter(State::Quoted);
        }
        return endsField(byte) ? nullptr : append(byte, State::Plain);
    }

    bool endsField(char byte) {
        if (byte != ',' && byte != '\r') {
            return false;
        }
        addField();
        enter(byte == ',' ? State::AfterComma : State::AfterCr);
        return true;
    }

    void addField() { row.cells.push_back(std::exchange(field, {})); }

    const char* endRow() {
        rows.push_back(std::exchange(row, {}));
        return enter(State::RowStart);
    }

    std::vector<Row>& rows;
    Row row;
    std::string field;
    State state = State::RowStart;
};

} // namespace

std::string Csv::Load(const std::string& path) {
    return tessel::FileSystem::instance().getStringFromFile(path);
}

void Csv::Parse(const std::string& path) {
    parseText(Load(path));
}

void Csv::parseText(std::string_view content) {
    rows.clear();
    error.clear();
    Parser parser{rows};
    for (char byte : content) {
        // The parser wants CR LF, so each LF is fed as that pair, and a line break inside quotes
        // is stored as both bytes. If the CR is refused, the LF is not fed.
        const char* stop = byte == '\n' ? parser.feed('\r') : nullptr;
        if (stop || (stop = parser.feed(byte))) {
            error = stop;
            return;
        }
    }
    if (const char* unfinished = parser.finish()) {
        error = unfinished;
    }
    setHeader();
}

void Csv::setHeader() {
    if (!rows.empty()) {
        header = rows.front().cells;
    }
    for (Row& row : rows) {
        // The pointer leads to this object's own member, so a row copied elsewhere must not use it
        // after the Csv is gone.
        row.header = &header;
    }
}

const Row& Csv::operator[](std::size_t row) const {
    if (row >= rows.size()) {
        throw "can't return this row (doesn't exist)";
    }
    return rows[row];
}

} // namespace qor
