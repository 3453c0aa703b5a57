#include "server/BuiltInRacers.h"

#include "server/Exchange.h"

#include <array>

namespace server {

namespace {

struct Pilot {
    const char* name;
    const char* country;
    /// Five switches, one for each prop.
    const char* props;
    /// How many of the race's 60 samples the pilot lasts.
    int samples;
};

/// The same pilots fly in every tier, from the weakest up.
constexpr std::array<Pilot, 12> PILOTS{{
    {"Comet", "US", "00000", 24},
    {"Sora", "JP", "00000", 52},
    {"Haneul", "KR", "10000", 35},
    {"Blitz", "DE", "00000", 60},
    {"Mistral", "FR", "00001", 45},
    {"Feiyun", "CN", "00010", 60},
    {"Trovao", "BR", "10000", 30},
    {"Kestrel", "GB", "00100", 56},
    {"Saetta", "IT", "10010", 60},
    {"Norrsken", "SE", "00011", 41},
    {"Bluejay", "US", "01000", 60},
    {"Hayate", "JP", "01101", 58},
}};

constexpr int TIERS = 7;
constexpr int FULL_RACE = 60;
constexpr int SECONDS_PER_SAMPLE = 3;
constexpr int SMALLEST_JEWEL = 100;

/// Strength runs from 0 in the lowest tier upwards; a tier overlaps the next.
std::string recordOf(const Pilot& pilot, int strength) {
    const int pointsPerSecond = 50 + 3 * strength;
    std::string scores = "0";
    for (int sample = 1; sample <= pilot.samples; ++sample)
        scores += "/" + std::to_string(sample * SECONDS_PER_SAMPLE * pointsPerSecond / SMALLEST_JEWEL * SMALLEST_JEWEL);
    return jsonObject({{"id", jsonText(pilot.name + std::to_string(10 + strength * 7 % 89))},
                       {"power", std::to_string(2350 + 170 * strength)},
                       {"country", jsonText(pilot.country)},
                       {"picture", jsonText("")},
                       {"proProp", jsonText(pilot.props)},
                       {"score", jsonText(scores)},
                       {"planeID", std::to_string(strength / 8 + strength % 3)},
                       {"die", pilot.samples < FULL_RACE ? "1" : "0"}});
}

} // namespace

const std::vector<BuiltInRacer>& builtInRacers() {
    static const auto racers = [] {
        std::vector<BuiltInRacer> all;
        for (int tier = 0; tier < TIERS; ++tier)
            for (int place = 0; place < std::ssize(PILOTS); ++place)
                all.push_back({"racer" + std::to_string(all.size()), tier, recordOf(PILOTS[place], 8 * tier + place)});
        return all;
    }();
    return racers;
}

} // namespace server
