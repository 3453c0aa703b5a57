#include "desktop/Settings.h"

#include "desktop/StartError.h"
#include "qorCore/component/base/Lookup.h"
#include "qorCore/component/server/Json.h"
#include "tessel/base/Value.h"
#include "tessel/files/FileSystem.h"

namespace desktop {

namespace {

const std::map<std::string, std::string GameSettings::*> GAME_SETTINGS{
    {"appId", &GameSettings::appId},
    {"appKey", &GameSettings::appKey},
    {"tokenWord", &GameSettings::tokenWord},
    {"analyticsUrl", &GameSettings::analyticsUrl},
    {"rankUrl", &GameSettings::rankUrl},
    {"serviceUrl", &GameSettings::serviceUrl},
    {"challengeUrl", &GameSettings::challengeUrl},
    {"countryUrl", &GameSettings::countryUrl},
    {"socialPage", &GameSettings::socialPage},
    {"termsPage", &GameSettings::termsPage},
    {"privacyPage", &GameSettings::privacyPage},
    {"titlePage", &GameSettings::titlePage},
    {"supportMail", &GameSettings::supportMail},
};

std::string asText(const std::string& name, const rapidjson::Value& value) {
    if (value.IsBool())
        return tessel::Value{value.GetBool()}.asString();
    if (value.IsNumber())
        return tessel::Value{value.GetDouble()}.asString();
    if (!value.IsString())
        throw StartError{"\"" + name + "\" must be a text, a number, true or false"};
    return value.GetString();
}

void readSection(const std::string& section, const rapidjson::Value& members, Settings& settings) {
    if ((section != "game" && section != "host") || !members.IsObject())
        throw StartError{"expected the objects \"game\" and \"host\", not \"" + section + "\""};
    for (const auto& member : members.GetObject()) {
        const std::string name = member.name.GetString();
        if (section == "host")
            settings.host.set(name, asText(name, member.value));
        else if (const auto* setting = cc::findIn(GAME_SETTINGS, name))
            settings.game.** setting = asText(name, member.value);
        else
            throw StartError{"the game has no setting named \"" + name + "\""};
    }
}

} // namespace

Settings Settings::read(const std::filesystem::path& file) try {
    const std::string path = std::filesystem::absolute(file);
    if (!tessel::FileSystem::instance().isFileExist(path))
        throw StartError{"there is no such file"};
    const rapidjson::Document root = cc::json::parse(tessel::FileSystem{}.getStringFromFile(path));
    if (!root.IsObject())
        throw StartError{"it is not a JSON object"};
    Settings settings;
    for (const auto& section : root.GetObject())
        readSection(section.name.GetString(), section.value, settings);
    return settings;
} catch (const StartError& error) {
    throw StartError{"Cannot use the settings " + file.string() + ": " + error.what() + "."};
}

} // namespace desktop
