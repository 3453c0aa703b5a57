/*
 * Reads members through one lookup that checks for an object first, so the typed readers turn a
 * missing member, a wrong type or a malformed text into an empty result. Writing goes through one
 * writer, which quoted also uses for its escaping.
 */
#include "qorCore/component/server/Json.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace cc::json {

rapidjson::Document parse(const std::string& text) {
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    return document;
}

const rapidjson::Value& member(const rapidjson::Value& object, const char* name) {
    // Static, so that the returned reference outlives the call.
    static const rapidjson::Value missing;
    return object.IsObject() && object.HasMember(name) ? object[name] : missing;
}

std::optional<std::string> text(const rapidjson::Value& object, const char* name) {
    const rapidjson::Value& value = member(object, name);
    return value.IsString() ? std::optional{std::string{value.GetString(), value.GetStringLength()}} : std::nullopt;
}

std::optional<int> integer(const rapidjson::Value& object, const char* name) {
    const rapidjson::Value& value = member(object, name);
    // Takes only whole numbers in the range of int: 3 passes, 3.0 and 3000000000 do not.
    return value.IsInt() ? std::optional{value.GetInt()} : std::nullopt;
}

std::optional<double> number(const rapidjson::Value& object, const char* name) {
    const rapidjson::Value& value = member(object, name);
    return value.IsNumber() ? std::optional{value.GetDouble()} : std::nullopt;
}

std::string quoted(const std::string& text) {
    // StringRef does not copy, so the text has to live until written returns.
    return written(rapidjson::Value{rapidjson::StringRef(text.data(), text.size())});
}

std::string written(const rapidjson::Value& value) {
    rapidjson::StringBuffer text;
    rapidjson::Writer<rapidjson::StringBuffer> writer{text};
    value.Accept(writer);
    return {text.GetString(), text.GetSize()};
}

} // namespace cc::json
