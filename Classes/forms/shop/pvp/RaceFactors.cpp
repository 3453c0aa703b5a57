/*
 * Computes the hit, finish and power factors in two ways: forward from the counters of the race
 * just flown, or backward from a stored record by dividing its result by what is known.
 */
#include "forms/shop/pvp/RaceFactors.h"

#include "data/GameData.h"
#include "data/PVEDataManager.h"
#include "data/util/Arithmetic.h"
#include "qorCore/component/tools/Tools.h"

#include <array>

namespace qor {

namespace {

constexpr double POWER_THAT_DOUBLES = 30'000;
constexpr double BEST_FACTOR = 1.5;
constexpr double FACTOR_STEP = 0.1;
constexpr std::size_t POWER_TEXT_LENGTH = 4;

struct Snap {
    double above;
    float factor;
};
// Must stay in descending order, as the first bound that is exceeded wins. The bounds lie halfway
// between the steps: 1.38 snaps to 1.4.
constexpr std::array<Snap, 5> HIT_FACTORS{{{1.45, 1.5f}, {1.35, 1.4f}, {1.25, 1.3f}, {1.15, 1.2f}, {1.05, 1.1f}}};

float powerFactor(int power) {
    return static_cast<float>(power / POWER_THAT_DOUBLES + 1);
}

/// One step less for each hit taken, or for each racer who finished earlier.
float steppedDown(std::ptrdiff_t steps) {
    // Two steps give 1.3. There is no lower limit, so seven give 0.8.
    return static_cast<float>(BEST_FACTOR - FACTOR_STEP * static_cast<double>(steps));
}

float quotient(float dividend, float divisor) {
    // A record without points would divide by zero; 1 leaves the score unchanged.
    return divisor == 0 ? 1 : dividend / divisor;
}

float nearestHitFactor(float factor) {
    const auto snap = std::ranges::find_if(HIT_FACTORS, [factor](const Snap& each) { return factor > each.above; });
    return snap == HIT_FACTORS.end() ? 1 : snap->factor;
}

} // namespace

RaceFactors RaceFactors::ofOwnRace(int sampleCount) {
    auto& pvp = PVEDataManager::getInstance();
    RaceFactors factors{.hits = steppedDown(pvp.hitCount),
                        .power = powerFactor(GameData::getInstance().planeTotalPower())};
    // A race that ended early keeps the finish factor 1. Otherwise the own end is sorted in among
    // the others: with ends at 40 and 90, an own end at 60 comes second and gives 1.4. On a tie
    // the first match counts, so an equal end costs no step.
    if (pvp.raceRunning) {
        std::vector<int>& ends = pvp.deathSamples;
        ends.push_back(sampleCount);
        std::ranges::sort(ends);
        factors.finish = steppedDown(std::ranges::find(ends, sampleCount) - ends.begin());
    }
    return factors;
}

RaceFactors RaceFactors::ofRecord(const UserInfo& racer, int index) {
    const auto& pvp = PVEDataManager::getInstance();
    RaceFactors factors{.power = powerFactor(racer.power)};
    // The result divided by this is hits times finish, so one of them must be known to get the
    // other. For opponents the finish comes from the rank; for the player in a running race it is
    // worked out from the hit counter. A result of 2812 from 1000 at power 1.25 and finish 1.5
    // leaves about 1.4997, which snaps to hits of 1.5.
    const float powered = factors.power * static_cast<float>(racer.lastRecordedSample());
    const auto result = static_cast<float>(racer.lastScore());
    if (&racer != pvp.ownRecord.get())
        factors.finish = racer.die != 0 ? steppedDown(index) : 1;
    else if (pvp.raceRunning)
        factors.finish = quotient(result, powered * steppedDown(pvp.hitCount));
    factors.hits = nearestHitFactor(quotient(result, powered * factors.finish));
    return factors;
}

int RaceFactors::afterHits(int score) const {
    return truncateToInt(hits * static_cast<float>(score));
}

int RaceFactors::afterFinish(int score) const {
    return truncateToInt(finish * static_cast<float>(score) * hits);
}

// Rounded down once, at the end: 1000 with hits 1.5, finish 1.5 and power 1.25 is 2812.5 and gives
// 2812.
int RaceFactors::finalScore(int score) const {
    return truncateToInt(finish * static_cast<float>(score) * hits * power);
}

std::string RaceFactors::powerText() const {
    // Cut, not rounded: 1.2567 is shown as 1.25.
    return cc::Tools::toString(power).substr(0, POWER_TEXT_LENGTH);
}

} // namespace qor
