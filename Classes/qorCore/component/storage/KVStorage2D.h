#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace cc {

class SQLite;

/// A lasting map from two numbers to a text, kept in one table of the database. It is read whole into memory, and
/// changes queue up until `save()` writes them in one transaction.
class KVStorage2D {
public:
    using Row = std::map<unsigned, std::string>;

    /// The name goes into statements as it is, so it must come from the code.
    explicit KVStorage2D(std::string name);
    KVStorage2D(std::shared_ptr<SQLite> connection, std::string name);
    KVStorage2D(const KVStorage2D&) = delete;
    KVStorage2D& operator=(const KVStorage2D&) = delete;
    ~KVStorage2D() { save(); }

    void load();
    /// When a statement fails nothing is written, and the queue is kept for the next try.
    void save();

    void set(unsigned key0, unsigned key1, const std::string& value);
    void set(unsigned key0, unsigned key1, const char* value) { set(key0, key1, std::string(value)); }
    void set(unsigned key0, unsigned key1, int value);
    void set(unsigned key0, unsigned key1, unsigned value);
    void set(unsigned key0, unsigned key1, float value);
    void set(unsigned key0, unsigned key1, bool value) { set(key0, key1, value ? 1 : 0); }

    /// False, with `value` unchanged, when the pair is not there.
    bool get(unsigned key0, unsigned key1, std::string& value) const;
    bool get(unsigned key0, unsigned key1, int& value) const;
    bool get(unsigned key0, unsigned key1, unsigned& value) const;
    bool get(unsigned key0, unsigned key1, float& value) const;
    /// The low byte of the stored number.
    bool get(unsigned key0, unsigned key1, bool& value) const;

    bool remove(unsigned key0, unsigned key1);
    bool remove(unsigned key0);
    void removeAll();

    /// Writes the value at once, in place of any queued change of the pair.
    void import(unsigned key0, unsigned key1, const std::string& value);
    /// Empties the table and leaves the memory alone.
    void tableClear();
    /// Empties the memory and leaves the table alone.
    void reset();

    /// The values under `key0`; an empty range when there are none.
    Row::const_iterator begin(unsigned key0) const;
    Row::const_iterator end(unsigned key0) const;

    std::size_t getQueuedCount() const { return queue.size(); }

private:
    using OptBlockKey = std::pair<unsigned, unsigned>;
    /// The text to store, or nothing to delete the pair.
    using OptBlock = std::optional<std::string>;

    template <class T, class Convert>
    bool get(OptBlockKey key, T& value, Convert convert) const;
    bool write(OptBlockKey key, const OptBlock& change);

    std::string name;
    std::shared_ptr<SQLite> connection;
    std::map<unsigned, Row> cache;
    std::map<OptBlockKey, OptBlock> queue;
};

} // namespace cc
