/*
 * Keeps a table of two-number keys in memory and writes back just what changed. `load` fills
 * `cache`, the getters read from it alone, and `set` and `remove` change it and note the change in
 * `queue`. The queue holds one entry for each pair, so the last change before `save` wins. Numbers
 * are kept as text, in memory and in the table.
 */
#include "qorCore/component/storage/KVStorage2D.h"

#include "qorCore/component/base/Lookup.h"
#include "qorCore/component/storage/SQLInstance.h"
#include "qorCore/component/storage/SQLite.h"
#include "qorCore/component/storage/SQLiteQuery.h"
#include "qorCore/component/tools/Tools.h"

#include <algorithm>
#include <array>

namespace cc {

KVStorage2D::KVStorage2D(std::string name) : KVStorage2D(SQLInstance::getInstance().getConnection(), std::move(name)) {}

KVStorage2D::KVStorage2D(std::shared_ptr<SQLite> database, std::string table)
    : name(std::move(table)), connection(std::move(database)) {
    // The table must exist before `load` selects from it.
    connection->execute("CREATE TABLE IF NOT EXISTS " + name +
                        "( key0 BLOB, key1 BLOB, value BLOB, PRIMARY KEY(key0, key1));");
    load();
}

// Rows are merged into the cache: a pair in the table replaces the one in memory, and other pairs
// stay.
void KVStorage2D::load() {
    std::array<std::string, 3> cells;
    const auto takeCell = [&](int columnCount, int column, const char* text, int byteCount) {
        cells[column].assign(text, byteCount);
        // Cells arrive one at a time in the order of the SELECT, so with the last one all three
        // belong to the same row.
        if (column == columnCount - 1) {
            cache[Tools::toUInt(cells[0])][Tools::toUInt(cells[1])] = cells[2];
        }
    };
    connection->transactionStart();
    connection->execute("SELECT key0, key1, value FROM " + name + ";", takeCell);
    connection->transactionCommit();
}

void KVStorage2D::save() {
    if (queue.empty() || !connection->transactionStart()) {
        return;
    }
    const auto writeEntry = [this](const auto& entry) { return write(entry.first, entry.second); };
    // The first failed write ends the loop and skips the commit. The rollback then undoes the
    // writes before it, so the whole queue can be run again.
    if (std::ranges::all_of(queue, writeEntry) && connection->transactionCommit()) {
        queue.clear();
    } else {
        connection->transactionRollback();
    }
}

bool KVStorage2D::write(OptBlockKey key, const OptBlock& change) {
    SQLiteQuery query;
    // A change without a text deletes the pair. That statement has no third parameter, so the
    // value is bound for an insert alone.
    query.init(*connection, change ? "INSERT OR REPLACE INTO " + name + "(key0, key1, value) VALUES(:1, :2, :3);"
                                   : "Delete From " + name + " where key0 = :1 and key1 = :2;");
    // Both statements bind the keys as blobs, which matters because SQLite never treats a blob and
    // a text as equal: a key bound as text would not match its row.
    query.bindBlob(1, Tools::toString(key.first));
    query.bindBlob(2, Tools::toString(key.second));
    if (change) {
        query.bindBlob(3, *change);
    }
    return connection->execute(query);
}

void KVStorage2D::set(unsigned key0, unsigned key1, const std::string& value) {
    // `try_emplace` leaves an existing value alone, so the old one can be compared. Setting an
    // equal value queues nothing and costs no write.
    const auto [stored, isNew] = cache[key0].try_emplace(key1, value);
    if (isNew || stored->second != value) {
        stored->second = value;
        queue[{key0, key1}] = value;
    }
}

// The type is not stored, so a number set through one overload can be read through another, which
// converts the text anew.
void KVStorage2D::set(unsigned key0, unsigned key1, int value) {
    set(key0, key1, Tools::toString(value));
}

void KVStorage2D::set(unsigned key0, unsigned key1, unsigned value) {
    set(key0, key1, Tools::toString(value));
}

void KVStorage2D::set(unsigned key0, unsigned key1, float value) {
    set(key0, key1, Tools::toString(value));
}

template <class T, class Convert>
bool KVStorage2D::get(OptBlockKey key, T& value, Convert convert) const {
    // A missing first key is treated as an empty row, so a lookup never adds one to the cache.
    const std::string* text = findIn(orEmpty(findIn(cache, key.first)), key.second);
    if (text) {
        value = convert(*text);
    }
    return text != nullptr;
}

bool KVStorage2D::get(unsigned key0, unsigned key1, std::string& value) const {
    return get({key0, key1}, value, std::identity{});
}

bool KVStorage2D::get(unsigned key0, unsigned key1, int& value) const {
    return get({key0, key1}, value, Tools::toInt);
}

bool KVStorage2D::get(unsigned key0, unsigned key1, unsigned& value) const {
    return get({key0, key1}, value, Tools::toUInt);
}

bool KVStorage2D::get(unsigned key0, unsigned key1, float& value) const {
    return get({key0, key1}, value, Tools::toFloat);
}

bool KVStorage2D::get(unsigned key0, unsigned key1, bool& value) const {
    // A stored 256 reads as false, since its low byte is 0, and 257 as true.
    return get({key0, key1}, value, [](const std::string& text) { return (Tools::toInt(text) & 0xFF) != 0; });
}

bool KVStorage2D::remove(unsigned key0, unsigned key1) {
    Row* row = findIn(cache, key0);
    if (!row || row->erase(key1) == 0) {
        return false;
    }
    // This replaces a queued value of the pair, so a text set and removed between two saves is
    // never written.
    queue[{key0, key1}] = std::nullopt;
    return true;
}

bool KVStorage2D::remove(unsigned key0) {
    // The deletions are queued while the row still exists, since its keys are gone after the
    // erase.
    for (const auto& [key1, value] : orEmpty(findIn(cache, key0))) {
        queue[{key0, key1}] = std::nullopt;
    }
    return cache.erase(key0) > 0;
}

void KVStorage2D::removeAll() {
    // `remove` erases the first row even if it is empty, so the loop ends.
    while (!cache.empty()) {
        remove(cache.begin()->first);
    }
}

void KVStorage2D::import(unsigned key0, unsigned key1, const std::string& value) {
    cache[key0][key1] = value;
    if (write({key0, key1}, value)) {
        // An older queued change has to go, or the next `save` would write it over this value.
        // After a failed write the value is queued instead.
        queue.erase({key0, key1});
    } else {
        queue[{key0, key1}] = value;
    }
}

void KVStorage2D::tableClear() {
    connection->execute("delete from " + name + ";");
}

// Changes that were not saved are lost, as the queue is emptied too.
void KVStorage2D::reset() {
    cache.clear();
    queue.clear();
}

// A loop needs `begin` and `end` from the same map, so a missing key must give both calls the same
// empty row.
KVStorage2D::Row::const_iterator KVStorage2D::begin(unsigned key0) const {
    return orEmpty(findIn(cache, key0)).begin();
}

KVStorage2D::Row::const_iterator KVStorage2D::end(unsigned key0) const {
    return orEmpty(findIn(cache, key0)).end();
}

} // namespace cc
