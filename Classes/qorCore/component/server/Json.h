#pragma once

#include <rapidjson/document.h>

#include <optional>
#include <string>

/// Reads JSON that came from outside. A member of the wrong type counts as missing, and so does every member of
/// something that is no object.
namespace cc::json {

/// A null value for a malformed text. Deep nesting does not use up the stack.
rapidjson::Document parse(const std::string& text);

/// A null value when it is missing.
const rapidjson::Value& member(const rapidjson::Value& object, const char* name);

std::optional<std::string> text(const rapidjson::Value& object, const char* name);
std::optional<int> integer(const rapidjson::Value& object, const char* name);
/// With or without a fraction.
std::optional<double> number(const rapidjson::Value& object, const char* name);

/// The text as a JSON string, with its quotes.
std::string quoted(const std::string& text);
/// The value as JSON without spaces.
std::string written(const rapidjson::Value& value);

} // namespace cc::json
