/*
 * Turns a JSON settings file into a `Settings`: the text is read whole, parsed, and passed section
 * by section to the reader for "game", "host" or "desktop". Names are checked against what each
 * section knows, so a misspelt one stops the start instead of being ignored. The helpers throw a
 * `StartError` with the bare reason, and `Settings::read()` puts the file's name before it and a
 * full stop after it, so their messages have neither.
 */
#include "desktop/Settings.h"

#include "desktop/StartError.h"
#include "desktop/WebAddress.h"
#include "qorCore/component/server/Json.h"
#include <rapidjson/error/en.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <memory>

namespace desktop {

namespace {

namespace fs = std::filesystem;

/// What a game setting may hold.
enum class Kind {
    /// Any text, number, true or false, kept as its text.
    Word,
    /// Empty, which the stand-in serves, or a web address.
    Address,
    // A mail address, which unlike `Address` may not be empty.
    Mail,
};

// The pointer to member lets `readGame()` find a setting by name and write its field without a
// branch for each.
struct GameSetting {
    const char* name;
    std::string GameSettings::*field;
    Kind kind;
};

constexpr GameSetting GAME_SETTINGS[]{
    {"appId", &GameSettings::appId, Kind::Word},
    {"appKey", &GameSettings::appKey, Kind::Word},
    {"tokenWord", &GameSettings::tokenWord, Kind::Word},
    {"analyticsUrl", &GameSettings::analyticsUrl, Kind::Address},
    {"rankUrl", &GameSettings::rankUrl, Kind::Address},
    {"serviceUrl", &GameSettings::serviceUrl, Kind::Address},
    {"challengeUrl", &GameSettings::challengeUrl, Kind::Address},
    {"countryUrl", &GameSettings::countryUrl, Kind::Address},
    {"socialPage", &GameSettings::socialPage, Kind::Address},
    {"termsPage", &GameSettings::termsPage, Kind::Address},
    {"privacyPage", &GameSettings::privacyPage, Kind::Address},
    {"titlePage", &GameSettings::titlePage, Kind::Address},
    {"supportMail", &GameSettings::supportMail, Kind::Mail},
};

/// A settings file is a few lines; anything much larger was named by mistake.
constexpr std::uintmax_t LARGEST_FILE = 1 << 20;

/// Room for the longest number in fixed notation, the smallest fraction of a double.
constexpr std::size_t LONGEST_NUMBER = 400;

/// Something before and after an "@", and no space.
bool isMail(const std::string& text) {
    // "a@b" passes, "@b" fails at position 0 and "a@" has nothing after the sign. The unsigned
    // char keeps bytes above 127 from counting as negative, and so as spaces.
    const auto at = text.find('@');
    return at != 0 && at != std::string::npos && at + 1 < text.size() &&
           std::none_of(text.begin(), text.end(), [](unsigned char c) { return c <= ' '; });
}

/// In fixed notation and as short as it can be, so that 0.00001 stays "0.00001" rather than "1e-05".
std::string asNumberText(double number) {
    char digits[LONGEST_NUMBER];
    // `std::to_chars` writes no terminating zero, so the string is built from the two ends.
    return {digits, std::to_chars(digits, std::end(digits), number, std::chars_format::fixed).ptr};
}

// The JSON values true and "true" give the same text, as do 0.5 and "0.5", so quotation marks are
// optional in the file. Null, arrays and objects are refused.
std::string asText(const std::string& name, const rapidjson::Value& value) {
    if (value.IsBool())
        return value.GetBool() ? "true" : "false";
    if (value.IsNumber())
        return asNumberText(value.GetDouble());
    if (!value.IsString())
        throw StartError{"\"" + name + "\" must be a text, a number, true or false"};
    return value.GetString();
}

std::string asGameSetting(const GameSetting& setting, const rapidjson::Value& value) {
    const std::string name = setting.name;
    const std::string text = value.IsString() ? value.GetString() : "";
    switch (setting.kind) {
    case Kind::Word: return asText(name, value);
    case Kind::Address:
        // `text` is empty for a value that is not a string, and an empty address is allowed;
        // without the type test, a number would pass as an empty address.
        if (!value.IsString() || !isWebAddressOrEmpty(text))
            throw StartError{"\"" + name + "\" must be " + WEB_ADDRESS_RULE};
        return text;
    case Kind::Mail:
        if (!value.IsString() || !isMail(text))
            throw StartError{"\"" + name + "\" must be a mail address such as support@freshjet.example"};
        return text;
    }
    return text;
}

// A setting the file leaves out keeps the value it had, and of two with the same name the later
// one wins.
void readGame(const rapidjson::Value& members, GameSettings& game) {
    for (const auto& member : members.GetObject()) {
        const std::string name = member.name.GetString();
        const auto* setting = std::find_if(std::begin(GAME_SETTINGS), std::end(GAME_SETTINGS),
                                           [&](const GameSetting& one) { return one.name == name; });
        if (setting == std::end(GAME_SETTINGS))
            throw StartError{"the game has no setting named \"" + name + "\""};
        game.*setting->field = asGameSetting(*setting, member.value);
    }
}

/// A relative path starts from the settings' folder.
fs::path asFontFile(const rapidjson::Value& value, const fs::path& settingsFolder) {
    // An empty name would join to the settings folder itself, so it is refused with a clearer
    // message.
    if (!value.IsString() || !*value.GetString())
        throw StartError{"\"font\" must name a font file"};
    // An absolute path replaces the folder when joined, so both forms work here.
    const fs::path file = settingsFolder / value.GetString();
    std::error_code error;
    // The overload with an error code does not throw, so a path that cannot be examined is
    // reported as no font file.
    if (!fs::is_regular_file(file, error))
        throw StartError{"there is no font file " + file.string()};
    return file;
}

void readDesktop(const rapidjson::Value& members, const fs::path& settingsFolder, Settings& settings) {
    for (const auto& member : members.GetObject()) {
        const std::string name = member.name.GetString();
        if (name != "font")
            throw StartError{"the desktop has no setting named \"" + name + "\""};
        settings.font = asFontFile(member.value, settingsFolder);
    }
}

void readSection(const std::string& section, const rapidjson::Value& members, const fs::path& settingsFolder,
                 Settings& settings) {
    // Only three names get past this test, which is why the last branch below can take "host" for
    // granted.
    if (section != "game" && section != "host" && section != "desktop")
        throw StartError{"expected the objects \"game\", \"host\" and \"desktop\", not \"" + section + "\""};
    if (!members.IsObject())
        throw StartError{"\"" + section + "\" must be an object"};
    if (section == "game")
        readGame(members, settings.game);
    else if (section == "desktop")
        readDesktop(members, settingsFolder, settings);
    else
        for (const auto& member : members.GetObject())
            settings.host.set(member.name.GetString(), asText(member.name.GetString(), member.value));
}

std::string cannotRead(const std::string& reason) {
    return "it cannot be read: " + reason;
}

std::string readFile(const fs::path& file) {
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    // Comes before the test of `error`, which may also be set for a missing file, so that this
    // case gets its own words.
    if (status.type() == fs::file_type::not_found)
        throw StartError{"there is no such file"};
    if (error)
        throw StartError{cannotRead(error.message())};
    if (status.type() == fs::file_type::directory)
        throw StartError{"it is a folder"};
    // Keeps out pipes and devices, whose reading could block or never end.
    if (status.type() != fs::file_type::regular)
        throw StartError{"it is not a file"};
    // A file of exactly the limit is still read. When the size cannot be told, the reading goes
    // ahead and reports its own failure.
    if (const auto size = fs::file_size(file, error); !error && size > LARGEST_FILE)
        throw StartError{"it is larger than a megabyte"};
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> stream{std::fopen(file.c_str(), "rb"), std::fclose};
    std::string text;
    char buffer[BUFSIZ];
    // A file that did not open skips the loop. A read of 0 bytes means either the end or a
    // failure, which `std::ferror` tells apart below.
    for (std::size_t got = 0; stream && (got = std::fread(buffer, 1, sizeof buffer, stream.get())) > 0;)
        text.append(buffer, got);
    if (!stream || std::ferror(stream.get()))
        throw StartError{cannotRead(std::strerror(errno))};
    return text;
}

/// Such as "line 2, column 14", counting bytes from 1.
std::string placeIn(const std::string& text, std::size_t offset) {
    const std::string before = text.substr(0, offset);
    const auto lineStart = before.rfind('\n');
    const std::size_t column = lineStart == std::string::npos ? offset + 1 : offset - lineStart;
    return "line " + std::to_string(std::count(before.begin(), before.end(), '\n') + 1) + ", column " +
           std::to_string(column);
}

/// What is wrong with a text that does not parse, and where.
std::string parseFault(const std::string& text, const rapidjson::Document& root) {
    std::string fault = rapidjson::GetParseError_En(root.GetParseError());
    // The place follows in the same sentence, so RapidJSON's full stop has to go.
    if (fault.ends_with('.'))
        fault.pop_back();
    return fault + " at " + placeIn(text, root.GetErrorOffset());
}

} // namespace

// The try block spans the whole body, so a fault from any helper gets the file's name, as in
// "Cannot use the settings settings.json: it is a folder."
Settings Settings::read(const std::filesystem::path& file) try {
    const std::string text = readFile(file);
    const rapidjson::Document root = cc::json::parse(text);
    // Tested before the type, because a document that failed to parse has no root worth judging,
    // and only here is the place of the fault known.
    if (root.HasParseError())
        throw StartError{"it is not a JSON object: " + parseFault(text, root)};
    if (!root.IsObject())
        throw StartError{"it is not a JSON object"};
    Settings settings;
    // Sections are optional and may come in any order. The font's relative path starts from the
    // file's parent folder, and the first fault ends the reading, so no half-read settings are
    // returned.
    for (const auto& section : root.GetObject())
        readSection(section.name.GetString(), section.value, file.parent_path(), settings);
    return settings;
} catch (const StartError& error) {
    throw StartError{"Cannot use the settings " + file.string() + ": " + error.what() + "."};
}

} // namespace desktop
