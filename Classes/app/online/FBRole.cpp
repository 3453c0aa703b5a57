/*
 * Reads the profile, taking the picture's address from "picture" if that is text, and otherwise
 * from "url" inside its "data" object.
 */
#include "app/online/FBRole.h"

#include "qorCore/component/server/Json.h"

void FBRole::praseJson(const std::string& json) {
    const rapidjson::Document profile = cc::json::parse(json);
    id = cc::json::text(profile, "id").value_or("");
    name = cc::json::text(profile, "name").value_or("");
    const auto nested = cc::json::text(cc::json::member(cc::json::member(profile, "picture"), "data"), "url");
    picture = cc::json::text(profile, "picture").value_or(nested.value_or(""));
}
