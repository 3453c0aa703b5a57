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
    /// Power and pace, in percent of the tier's.
    int skill;
    /// How long the pilot lasts in the lowest tier.
    int seconds;
};

/// The same pilots fly in every tier. Weak and strong ones alternate, so that any five in a row make a fair field.
constexpr std::array<Pilot, 12> PILOTS{{
    {"Comet", "US", "00000", 85, 72},
    {"Saetta", "IT", "10010", 110, 165},
    {"Mistral", "FR", "00001", 100, 123},
    {"Sora", "JP", "00000", 90, 96},
    {"Feiyun", "CN", "00010", 104, 138},
    {"Haneul", "KR", "10000", 96, 114},
    {"Hayate", "JP", "01101", 115, 180},
    {"Trovao", "BR", "10000", 88, 84},
    {"Kestrel", "GB", "00100", 102, 129},
    {"Blitz", "DE", "00000", 93, 105},
    {"Bluejay", "US", "01000", 107, 150},
    {"Norrsken", "SE", "00011", 98, 120},
}};

struct Tier {
    int power;
    int pointsPerSecond;
};

/// A starting plane that is flown well collects about 150 points a second, and a fully upgraded one 250.
constexpr std::array<Tier, 7> TIERS{
    {{2400, 95}, {5000, 115}, {9000, 135}, {16'000, 155}, {26'000, 175}, {40'000, 195}, {60'000, 215}}};
constexpr int MORE_SECONDS_PER_TIER = 14;

constexpr int RACE_SECONDS = 180;
/// A pilot who would last this long is good enough to finish the course before the clock.
constexpr int SECONDS_OF_A_FINISHER = 215;
constexpr int SECONDS_PER_SAMPLE = 3;
constexpr int SMALLEST_JEWEL = 100;

/// How a race ends, and what the game multiplies its score by for the hits taken and for finishing.
struct Ending {
    int seconds;
    double factor;
    bool finished = false;
};

Ending endingOf(int endurance) {
    if (endurance < RACE_SECONDS)
        return {endurance, 1.3};
    if (endurance < SECONDS_OF_A_FINISHER)
        return {RACE_SECONDS, 1.4};
    return {RACE_SECONDS - SECONDS_PER_SAMPLE - (endurance - SECONDS_OF_A_FINISHER) / 2, 1.4 * 1.4, true};
}

std::string recordOf(int index, int tier) {
    const Pilot& pilot = PILOTS[index];
    const int power = TIERS[tier].power * pilot.skill / 100;
    const int pace = TIERS[tier].pointsPerSecond * pilot.skill / 100;
    const Ending ending = endingOf(pilot.seconds + MORE_SECONDS_PER_TIER * tier);

    std::string scores;
    int jewels = 0;
    for (int second = SECONDS_PER_SAMPLE; second <= ending.seconds; second += SECONDS_PER_SAMPLE) {
        jewels = second * pace / SMALLEST_JEWEL * SMALLEST_JEWEL;
        scores += std::to_string(jewels) + "/";
    }
    scores += std::to_string(static_cast<int>(jewels * ending.factor * (1 + power / 30'000.0)));

    return jsonObject({{"id", jsonText(pilot.name + std::to_string(10 + (8 * tier + index) * 7 % 89))},
                       {"power", std::to_string(power)},
                       {"country", jsonText(pilot.country)},
                       {"picture", jsonText("")},
                       {"proProp", jsonText(pilot.props)},
                       {"score", jsonText(scores)},
                       {"planeID", std::to_string(tier + index % 3)},
                       {"die", ending.finished ? "1" : "0"}});
}

} // namespace

const std::vector<BuiltInRacer>& builtInRacers() {
    static const auto racers = [] {
        std::vector<BuiltInRacer> all;
        for (int tier = 0; tier < std::ssize(TIERS); ++tier)
            for (int pilot = 0; pilot < std::ssize(PILOTS); ++pilot)
                all.push_back({"racer" + std::to_string(all.size()), tier, recordOf(pilot, tier)});
        return all;
    }();
    return racers;
}

} // namespace server
