#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tessel {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::map<std::string, Value, std::less<>>;

/// One value of a property list or tile map: nothing, a flag, a number, a text, a list or a dictionary. Every getter
/// converts what it can and gives 0, false or an empty result for the rest, so a reader needs no type checks.
class Value {
public:
    Value() = default;
    Value(bool flag) : held(flag) {}
    Value(int number) : held(static_cast<double>(number)) {}
    Value(double number) : held(number) {}
    Value(const char* text) : held(std::string{text}) {}
    Value(std::string text) : held(std::move(text)) {}
    Value(ValueVector list) : held(std::move(list)) {}
    Value(ValueMap dictionary) : held(std::move(dictionary)) {}

    bool isNull() const { return held.index() == 0; }
    bool isMap() const { return std::holds_alternative<ValueMap>(held); }
    bool isVector() const { return std::holds_alternative<ValueVector>(held); }

    bool asBool() const;
    /// Cut towards zero and held within the range of an int.
    int asInt() const;
    float asFloat() const;
    /// Always finite.
    double asDouble() const;
    std::string asString() const;
    const ValueVector& asVector() const;
    const ValueMap& asMap() const;

    /// The member of a dictionary; the null value when there is none.
    const Value& operator[](std::string_view key) const;

private:
    std::variant<std::monostate, bool, double, std::string, ValueVector, ValueMap> held;
};

/// The member of a dictionary; the null value when there is none.
const Value& memberOf(const ValueMap& dictionary, std::string_view key);

} // namespace tessel
