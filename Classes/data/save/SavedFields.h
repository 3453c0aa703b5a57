#pragma once

#include "data/save/MaskSlot.h"
#include "data/util/Bits.h"
#include "data/util/GuardedArray.h"
#include "data/util/TimeStamp.h"

#include <functional>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

/// The values that a stored counter can take in the game. A stored value outside them is read as the nearer end, so
/// that a damaged or edited save cannot drive the sums done with it past the ends of int; a value inside is read as it
/// is, and nothing is written back.
struct CounterBounds {
    int least = std::numeric_limits<int>::min();
    int most = std::numeric_limits<int>::max();
};

/// Of what is owned, earned or done.
constexpr CounterBounds NEVER_NEGATIVE{.least = 0};

/// Ties the plain members of a manager to their keys in the key-value store.
/// The manager declares each member once, with its key, kind and default; after that `load` fills them all and a
/// setter is one call of a rule below. Every write is flushed. A member that was never declared, such as the spare
/// element of a GuardedArray, is not written.
class SavedFields {
public:
    /// Whether a masked write draws a new offset first.
    enum class Reroll { No, Yes };
    /// What a bit text with characters other than '0' and '1' means.
    enum class StrayBits { Clear, Malformed };
    using Bounds = CounterBounds;

    SavedFields() = default;
    SavedFields(const SavedFields&) = delete;
    SavedFields& operator=(const SavedFields&) = delete;

    void declare(bool& field, const std::string& key, bool fallback);
    void declare(int& field, const std::string& key, int fallback, Bounds bounds = {});
    void declare(float& field, const std::string& key, float fallback);
    void declare(std::string& field, const std::string& key, const std::string& fallback);
    /// Kept as decimal text; 0 by default.
    void declareTime(qor::TimeStamp& field, const std::string& key);
    void declareMasked(int& field, const std::string& key, int fallback, MaskSlot slot, Bounds bounds = {},
                       Reroll reroll = Reroll::Yes);
    /// A value with a text form of its own. An absent key is decoded as the empty text.
    void declareText(const void* field, const std::string& key, std::function<void(const std::string&)> decode,
                     std::function<std::string()> encode);

    template <int N>
    void declareBits(Bits<N>& field, const std::string& key, const char* fallback = "0",
                     StrayBits stray = StrayBits::Clear) {
        declareText(
            &field, key,
            [&field, fallback, stray](const std::string& text) {
                field = Bits<N>::fromText(isBitText(text, stray) ? std::string_view{text} : fallback);
            },
            [&field] { return field.toText(); });
    }

    /// Numbers that are each followed by a comma. Entries that the text lacks read as `fallback`.
    template <int N>
    void declareList(GuardedArray<int, N>& field, const std::string& key, int fallback) {
        const std::span<int> items{field.begin(), field.end()};
        declareText(
            &field, key, [items, fallback](const std::string& text) { decodeList(text, items, fallback); },
            [items] { return encodeList(items); });
    }

    static void decodeList(const std::string& text, std::span<int> items, int fallback);
    static std::string encodeList(std::span<const int> items);

    /// Reads every member, in the order of declaration.
    void load();

    /// Writes the member as it stands.
    template <class T>
    void write(const T& field) {
        writeAt(&field);
    }

    template <class T>
    void store(T& field, const T& value) {
        field = value;
        write(field);
    }

    void storeTime(qor::TimeStamp& field, qor::TimeStamp seconds);
    void add(int& field, int amount);
    /// The rule of daily counters: 0 resets, any other amount is added.
    void addOrReset(int& field, int amount);
    /// The rule of levels: a negative value adds one, any other is stored.
    void storeOrIncrement(int& field, int value);

    template <int N>
    void setBit(Bits<N>& field, int bit) {
        if (Bits<N>::contains(bit)) {
            field.set(bit);
            write(field);
        }
    }

    template <int N>
    void clearBits(Bits<N>& field) {
        store(field, Bits<N>{});
    }

private:
    static bool isBitText(std::string_view text, StrayBits stray);
    void bind(const void* field, std::function<void()> reader, std::function<void()> writer);
    void writeAt(const void* field);

    std::vector<std::function<void()>> readers;
    std::unordered_map<const void*, std::function<void()>> writers;
};
