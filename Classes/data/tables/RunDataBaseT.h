#pragma once

#include "data/tables/RDDelegate.h"
#include "data/tables/TableRow.h"

#include <vector>

namespace qor {

/// A table of records, each made by `Record::read(TableRow)`.
template <class Record>
class RunDataBaseT : public RDDelegate {
public:
    explicit RunDataBaseT(int tableType) : tableType(tableType) {}

    bool init() override {
        rows.clear();
        for (int index = 0, count = TableRow::countRows(tableType); index < count; ++index) {
            rows.push_back(Record::read(TableRow{tableType, index}));
        }
        return true;
    }

    int getRowCount() const { return static_cast<int>(rows.size()); }

protected:
    /// Null when the row is missing.
    const Record* findRow(int index) const { return index >= 0 && index < getRowCount() ? &rows[index] : nullptr; }

    /// A default record when the row is missing.
    const Record& row(int index) const {
        const Record* found = findRow(index);
        return found ? *found : defaultRow;
    }

    template <class Value>
    std::vector<Value> column(Value Record::*member) const {
        std::vector<Value> values;
        for (const Record& record : rows) {
            values.push_back(record.*member);
        }
        return values;
    }

private:
    int tableType;
    std::vector<Record> rows;
    Record defaultRow{};
};

/// One of several tables that have the same columns.
template <class Table, int TableType>
class TableOfType : public Table {
public:
    static constexpr int TABLE_TYPE = TableType;

    TableOfType() : Table(TableType) {}
};

} // namespace qor
