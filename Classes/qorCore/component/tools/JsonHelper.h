#pragma once

#include <rapidjson/fwd.h>

#include <string>

/// Readers of JSON values that arrive as strings. Each answers false, and leaves its output alone, for any other value.
namespace rapidjson::Helper {

bool read_name(const Value& value, int& number);
bool read_name(const Value& value, std::string& text);

} // namespace rapidjson::Helper
