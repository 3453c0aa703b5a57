/*
 * Turns form bodies into name-to-value maps and builds JSON replies from strings. jsonText quotes
 * and escapes plain text, while jsonObject pastes its values in as they are, so callers pass text
 * through jsonText first.
 */
#include "server/Exchange.h"

#include <httplib.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>
#include <sstream>

namespace server {

// A field without "=" is dropped, and the first of a repeated name wins: "&a=1&b&a=2" leaves only
// a=1. Names stay undecoded.
Form::Form(const std::string& body) {
    for (const std::string& field : split(body, '&'))
        if (const auto equals = field.find('='); equals != field.npos)
            fields.emplace(field.substr(0, equals), httplib::detail::decode_url(field.substr(equals + 1), true));
}

std::string Form::operator[](const std::string& name) const {
    const auto found = fields.find(name);
    return found == fields.end() ? "" : found->second;
}

double Form::number(const std::string& name) const {
    // strtod reads a leading number and ignores the rest, so "12abc" gives 12.
    const double value = std::strtod((*this)[name].c_str(), nullptr);
    return std::isfinite(value) ? value : 0;
}

std::string jsonText(const std::string& text) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer>{buffer}.String(text.data(), static_cast<unsigned>(text.size()));
    return buffer.GetString();
}

std::string jsonObject(const JsonMembers& members) {
    std::string text;
    for (const auto& [name, value] : members)
        text += (text.empty() ? "" : ",") + jsonText(name) + ":" + value;
    return "{" + text + "}";
}

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream{text};
    for (std::string piece; std::getline(stream, piece, separator);)
        pieces.push_back(piece);
    return pieces;
}

} // namespace server
