/*
 * Accepts a JSON value only when it is a string; the integer reader goes through the text reader,
 * so the JSON number 5 is refused while "5" gives 5.
 */
#include "qorCore/component/tools/JsonHelper.h"

#include "qorCore/component/tools/Tools.h"

#include <rapidjson/document.h>

namespace rapidjson::Helper {

bool read_name(const Value& value, int& number) {
    std::string text;
    if (!read_name(value, text)) {
        return false;
    }
    number = cc::Tools::toInt(text);
    return true;
}

bool read_name(const Value& value, std::string& text) {
    if (!value.IsString()) {
        return false;
    }
    text.assign(value.GetString(), value.GetStringLength());
    return true;
}

} // namespace rapidjson::Helper
