/*
 * Ties plain variables to keys of the key-value store. Declaring a field records a reader and a
 * writer for it and touches neither the variable nor the store. `load` then runs the readers in
 * the order of declaration, while a later write finds its writer by the variable's address. The
 * closures refer to the variables themselves, so a declared variable must not move or die while
 * this object is in use.
 */
#include "data/save/SavedFields.h"

#include "data/GameData.h"
#include "data/util/Arithmetic.h"
#include "data/util/Tools.h"
#include "qorCore/component/base/Lookup.h"
#include "tessel/storage/KeyValueStore.h"

#include <algorithm>
#include <cstdlib>

namespace {

tessel::KeyValueStore& keyValues() {
    return tessel::KeyValueStore::instance();
}

} // namespace

void SavedFields::declare(bool& field, const std::string& key, bool fallback) {
    bind(
        &field, [=, &field] { field = keyValues().getBool(key, fallback); },
        [=, &field] { keyValues().setBool(key, field); });
}

void SavedFields::declare(int& field, const std::string& key, int fallback, Bounds bounds) {
    // The bounds guard reading only; the writer stores the value as it stands.
    bind(
        &field, [=, &field] { field = std::clamp(keyValues().getInt(key, fallback), bounds.least, bounds.most); },
        [=, &field] { keyValues().setInt(key, field); });
}

void SavedFields::declare(float& field, const std::string& key, float fallback) {
    bind(
        &field, [=, &field] { field = keyValues().getFloat(key, fallback); },
        [=, &field] { keyValues().setFloat(key, field); });
}

void SavedFields::declare(std::string& field, const std::string& key, const std::string& fallback) {
    bind(
        &field, [=, &field] { field = keyValues().getString(key, fallback); },
        [=, &field] { keyValues().setString(key, field); });
}

void SavedFields::declareTime(qor::TimeStamp& field, const std::string& key) {
    // Kept as decimal text, since the store's int calls would not hold a 64-bit time. Text without
    // a leading number reads as 0.
    declareText(
        &field, key, [&field](const std::string& text) { field = std::strtoll(text.c_str(), nullptr, 10); },
        [&field] { return std::to_string(field); });
}

void SavedFields::declareMasked(int& field, const std::string& key, int fallback, MaskSlot slot, Bounds bounds,
                                Reroll reroll) {
    // Asks for the offset at each use rather than at declaration, as it can change in between.
    // With offset 500, a value of 7 is stored as 507.
    const auto offset = [slot] { return GameData::getInstance().getConfusionCoefficient(slot); };
    const auto reader = [=, &field] {
        // The fallback is masked too, so that an absent key is not shifted by the offset.
        const int stored = keyValues().getInt(key, qor::wrappingAdd(fallback, offset()));
        // Addition and subtraction both wrap, so a sum beyond the int range still comes back
        // exactly. The clamp follows the unmasking because the bounds apply to the real value.
        field = std::clamp(qor::wrappingSubtract(stored, offset()), bounds.least, bounds.most);
    };
    // The store commits a frame's changes together, so the value cannot part from its offset.
    const auto writer = [=, &field] {
        // The offset must be renewed before the value is masked with it; the other way round, the
        // stored number would no longer match its offset.
        if (reroll == Reroll::Yes) {
            GameData::getInstance().setConfusionCoefficient(slot);
        }
        keyValues().setInt(key, qor::wrappingAdd(field, offset()));
    };
    bind(&field, reader, writer);
}

void SavedFields::declareText(const void* field, const std::string& key, std::function<void(const std::string&)> decode,
                              std::function<std::string()> encode) {
    bind(
        field, [=] { decode(keyValues().getString(key)); }, [=] { keyValues().setString(key, encode()); });
}

void SavedFields::decodeList(const std::string& text, std::span<int> items, int fallback) {
    // Only as far as the list's own entries, so that a save cannot make a long text cost more than they do. Empty
    // entries are passed over.
    std::size_t start = 0;
    for (int& item : items) {
        // When only commas or nothing remain, the search result is cut to the text's size, which
        // gives an empty piece instead of an exception from `substr`. With fallback -1, "3,,7"
        // fills three items with 3, 7 and -1.
        start = std::min(text.find_first_not_of(',', start), text.size());
        const std::size_t end = std::min(text.find(',', start), text.size());
        const std::string piece = text.substr(start, end - start);
        // A piece needs at least one digit to count as a number, so "-1" is read and "abc" becomes
        // the fallback.
        item = piece.find_first_of("0123456789") != std::string::npos ? qor::Tools::toInt(piece) : fallback;
        start = end;
    }
}

std::string SavedFields::encodeList(std::span<const int> items) {
    std::string text;
    for (int item : items) {
        // The comma after the last item does no harm: `decodeList` skips it.
        text += std::to_string(item) + ',';
    }
    return text;
}

void SavedFields::load() {
    for (const auto& reader : readers) {
        reader();
    }
}

void SavedFields::storeTime(qor::TimeStamp& field, qor::TimeStamp seconds) {
    store(field, seconds);
}

void SavedFields::add(int& field, int amount) {
    store(field, qor::saturatingAdd(field, amount));
}

void SavedFields::addOrReset(int& field, int amount) {
    // An amount of 0 is a command to reset, not a sum without effect: 5 with 0 becomes 0.
    store(field, amount == 0 ? 0 : qor::saturatingAdd(field, amount));
}

void SavedFields::storeOrIncrement(int& field, int value) {
    // Any negative value adds exactly one, so -3 does the same as -1.
    store(field, value < 0 ? qor::saturatingAdd(field, 1) : value);
}

bool SavedFields::isBitText(std::string_view text, StrayBits stray) {
    const bool hasBits = text.find_first_of("01") != std::string_view::npos;
    const bool hasStrays = text.find_first_not_of("01") != std::string_view::npos;
    // Text without a single 0 or 1, the empty one included, is refused in either mode. "01x"
    // passes unless strays count as malformed.
    return hasBits && !(hasStrays && stray == StrayBits::Malformed);
}

// Declaring a field twice replaces its writer but keeps both readers, of which the later one wins
// on loading.
void SavedFields::bind(const void* field, std::function<void()> reader, std::function<void()> writer) {
    readers.push_back(std::move(reader));
    writers[field] = std::move(writer);
}

void SavedFields::writeAt(const void* field) {
    // A field that was not declared is passed over silently. A found one is flushed at once, so
    // each write is a commit of its own.
    if (const auto* writer = cc::findIn(writers, field)) {
        (*writer)();
        keyValues().flush();
    }
}
