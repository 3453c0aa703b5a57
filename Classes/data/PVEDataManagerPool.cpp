// How recorded races become the pool of opponents.

#include "data/PVEDataManager.h"

#include "data/GameData.h"
#include "data/tables/TableRow.h"
#include "data/util/String.h"
#include "data/util/Tools.h"
#include "qorCore/component/server/Json.h"
#include "tessel/files/FileSystem.h"

namespace {

constexpr const char* PACKAGED_RECORDS_FILE = "123.json";
// The package keys its records "1" to "27"; this is the last number read.
constexpr int PACKAGED_RECORD_COUNT = 27;

constexpr int LONGEST_NAME = 16;
/// With no more records left than this, a short pool takes whoever comes.
constexpr int LAST_RESORT_RECORDS = 9;
constexpr float POWER_TOLERANCE = 0.2f;
constexpr float RATE_TOLERANCE = 5;

/// Null when the record is incomplete. Server and package write the plane differently, so the caller reads that.
std::shared_ptr<UserInfo> readRacer(const rapidjson::Value& record, std::optional<int> plane) {
    const auto id = cc::json::text(record, "id");
    const auto power = cc::json::integer(record, "power");
    const auto country = cc::json::text(record, "country");
    const auto picture = cc::json::text(record, "picture");
    const auto props = cc::json::text(record, "proProp");
    const auto scores = cc::json::text(record, "score");
    const auto die = cc::json::integer(record, "die");
    // Tests presence, not content: an empty id passes, and `paraDataLocal` fills it in later.
    if (!(id && power && country && picture && props && scores && plane && die)) {
        return nullptr;
    }
    return std::make_shared<UserInfo>(
        UserInfo{*id, *power, *country, *picture, *props, qor::TableRow::parseList(*scores), *plane, *die});
}

bool isWithin(float value, float centre, float tolerance) {
    return centre - tolerance <= value && value <= centre + tolerance;
}

} // namespace

void PVEDataManager::paraData(const std::vector<std::string>& records) {
    const float ownRate = getPvpWinRate();
    const auto ownPower = static_cast<float>(GameData::getInstance().planeTotalPower());
    pool.clear();

    auto recordsLeft = std::ssize(records);
    for (const std::string& text : records) {
        // Counts down before anything can skip the record, so unreadable records count too and the
        // value is what follows this one.
        --recordsLeft;
        const rapidjson::Document record = cc::json::parse(text);
        const auto racer = readRacer(record, cc::json::integer(record, "planeID"));
        if (!racer) {
            continue;
        }
        // A cut through UTF-8 bytes could split a character, so it is made on a `qor::String`.
        racer->id = qor::String{racer->id}.subString(0, LONGEST_NAME).toUtf8();
        // A record without a rate takes the player's own and so passes the rate test.
        racer->rate = static_cast<float>(cc::json::number(record, "rate").value_or(ownRate));

        // With 20 records this can first hold at the 11th, which has 9 after it.
        const bool needed = std::ssize(pool) < OPPONENT_COUNT && recordsLeft <= LAST_RESORT_RECORDS;
        // For a power of 1000 and a rate of 50, this accepts 800 to 1200 and 45 to 55. Matches are
        // added even when the pool already has five.
        const bool matches = isWithin(static_cast<float>(racer->power), ownPower, POWER_TOLERANCE * ownPower) &&
                             isWithin(racer->rate, ownRate, RATE_TOLERANCE);
        if (needed || matches) {
            pool.push_back(racer);
        }
    }
    if (std::ssize(pool) < OPPONENT_COUNT) {
        // Replaces the few racers found instead of topping them up. If the package can't be read
        // they stay, and the pool remains short.
        paraDataLocal();
    }
}

void PVEDataManager::paraDataLocal() {
    const rapidjson::Document file =
        cc::json::parse(tessel::FileSystem::instance().getStringFromFile(PACKAGED_RECORDS_FILE));
    if (!file.IsObject()) {
        // Leaves before the clearing below, so a failed read keeps the current pool.
        return;
    }
    pool.clear();
    for (int number = 1; number <= PACKAGED_RECORD_COUNT; ++number) {
        const rapidjson::Value& record = cc::json::member(file, std::to_string(number).c_str());
        // The package writes the plane as text, while downloaded records hold a number.
        const auto plane = cc::json::text(record, "planeID");
        if (const auto racer = plane ? readRacer(record, qor::Tools::toInt(*plane)) : nullptr) {
            if (racer->id.empty()) {
                racer->id = randomName();
            }
            // Strength isn't compared here: each complete record joins.
            pool.push_back(racer);
        }
    }
}
