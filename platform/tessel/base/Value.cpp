/*
 * Converts a held value to whichever type the reader asks for. Numbers all pass through
 * `asDouble`, while texts, lists and dictionaries fall back to shared empty objects, so lookups
 * can be chained through absent members.
 */
#include "tessel/base/Value.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace tessel {

namespace {

template <class T, class Variant>
const T& heldOrEmpty(const Variant& held) {
    // Static, so that the returned reference outlives the call.
    static const T empty;
    const T* value = std::get_if<T>(&held);
    return value ? *value : empty;
}

} // namespace

// Only an empty text, "0" and "false" are false; "0.0" is true, as texts are not read as numbers
// here.
bool Value::asBool() const {
    if (const auto* text = std::get_if<std::string>(&held))
        return !text->empty() && *text != "0" && *text != "false";
    return asDouble() != 0;
}

int Value::asInt() const {
    // Clamped before the cast, which is undefined for a double outside the int range: 3e9 gives
    // `INT_MAX`.
    return static_cast<int>(std::clamp<double>(asDouble(), INT_MIN, INT_MAX));
}

float Value::asFloat() const {
    return static_cast<float>(std::clamp<double>(asDouble(), -FLT_MAX, FLT_MAX));
}

// A text counts as far as it reads as a number: "12px" gives 12, "px" gives 0.
double Value::asDouble() const {
    double result = 0;
    if (const auto* number = std::get_if<double>(&held))
        result = *number;
    else if (const auto* flag = std::get_if<bool>(&held))
        result = *flag;
    else if (const auto* text = std::get_if<std::string>(&held))
        result = std::strtod(text->c_str(), nullptr);
    // `strtod` accepts "inf" and "nan", and a stored number may be either; both become 0.
    return std::isfinite(result) ? result : 0;
}

std::string Value::asString() const {
    if (const auto* flag = std::get_if<bool>(&held))
        return *flag ? "true" : "false";
    if (const auto* number = std::get_if<double>(&held)) {
        char digits[32];
        // Fifteen significant digits hide binary rounding: 0.1 + 0.2 gives "0.3", and 3.0 gives
        // "3".
        return {digits, std::to_chars(digits, std::end(digits), *number, std::chars_format::general, 15).ptr};
    }
    return heldOrEmpty<std::string>(held);
}

const ValueVector& Value::asVector() const {
    return heldOrEmpty<ValueVector>(held);
}

const ValueMap& Value::asMap() const {
    return heldOrEmpty<ValueMap>(held);
}

const Value& Value::operator[](std::string_view key) const {
    return memberOf(asMap(), key);
}

const Value& memberOf(const ValueMap& dictionary, std::string_view key) {
    static const Value null;
    const auto found = dictionary.find(key);
    return found == dictionary.end() ? null : found->second;
}

} // namespace tessel
