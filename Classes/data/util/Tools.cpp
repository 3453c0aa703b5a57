/*
 * Helpers without state of their own for chance, node transforms, directions and display text.
 * Random draws go through nextValue, which reads the engine's shared generator, so initRandomSeed
 * belongs before the first draw if runs are to differ. The transform helpers walk up the parents
 * and end at null. A saved stamp passes through secondsSince into secondsLeft, whose int suits the
 * time formatters; these show a negative value as zero.
 */
#include "data/util/Tools.h"

#include "app/host/Host.h"
#include "data/GameData.h"
#include "data/util/Arithmetic.h"
#include "qorCore/component/tools/Tools.h"
#include "tessel/base/Clock.h"
#include "tessel/base/Random.h"
#include "tessel/scene/Node.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace qor {

namespace {

constexpr float RADIANS_PER_DEGREE = 0.017453292f;

/// By the number of digit groups cut off.
constexpr std::array ENGLISH_UNITS{" ", "K", "M", "B", "T", "q", "Q", "s", "S"};
// Both unit lists need the same length, since digitalUnit picks one with a conditional expression
// that wants a single type. Entry 0 is a space, so an uncut number ends in one.
constexpr std::array CHINESE_UNITS{" ", "千", "百万", "十亿", "兆", "千兆", "百京", "十垓", "杼"};
constexpr int MOST_DIGITS_SHOWN = 6;
constexpr int CHARACTERS_PER_GROUP = 4;

constexpr int MINUTE = 60;
constexpr int HOUR = 60 * MINUTE;
constexpr int DAY = 24 * HOUR;

std::string twoDigits(int value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

// In UTF-8 the later bytes of a character have the form 10xxxxxx, so a byte of another form begins
// one.
bool startsCharacter(char byte) {
    return (byte & 0xC0) != 0x80;
}

// The comparison says which value comes first: greater finds the largest, less the smallest. The
// caller must set the index to 0 beforehand, because it is written only when the match lies
// further on.
template <class Better>
void findBest(const std::vector<int>& values, int& best, int& index, Better better) {
    const auto found = std::ranges::min_element(values, better);
    best = found == values.end() ? 0 : *found;
    if (found != values.begin()) {
        index = static_cast<int>(found - values.begin());
    }
}

} // namespace

void Tools::initRandomSeed() {
    tessel::Random::seed48(static_cast<long>(tessel::Clock::seconds()));
}

// The zero test prevents a division by zero. The sum is made in 64 bits, so a base near the end of
// int stops there instead of wrapping.
int Tools::nextValue(int range, int base) {
    return range == 0 ? 0 : saturate(base + std::int64_t{tessel::Random::next48() % range});
}

// With a range of 5 this gives -4 to 4. Zero comes up in 1 of 5 calls and each other value in 1 of
// 10, as both signs lead to zero.
int Tools::nextPMVave(int range) {
    const bool negative = nextValue(2) != 0;
    const int magnitude = nextValue(range);
    return negative ? -magnitude : magnitude;
}

// A certain event returns before drawing, so it does not advance the generator. For 30 in 100, the
// draws 0 to 29 succeed.
bool Tools::canHappen(int chance, int outOf) {
    return chance >= outOf || nextValue(outOf) < chance;
}

// Separate statements fix the order of the two draws. A side shorter than 1 truncates to 0 and
// adds no offset.
tessel::Vec2 Tools::getRandomPosInRect(const tessel::Rect& rect) {
    const int right = nextValue(truncateToInt(rect.size.width));
    const int up = nextValue(truncateToInt(rect.size.height));
    return rect.origin + tessel::Vec2(right, up);
}

float Tools::getGlobalRotation(const tessel::Node* node) {
    return node ? node->getRotation() + getGlobalRotation(node->getParent()) : 0;
}

// Takes off what the ancestors add: under parents totalling 30, a rotation of 90 is stored as 60.
// Moving the node to another parent later changes its global rotation.
void Tools::setGlobalRotation(tessel::Node* node, float rotation) {
    if (node) {
        node->setRotation(rotation - getGlobalRotation(node->getParent()));
    }
}

float Tools::getGlobalScale(const tessel::Node* node) {
    return node ? node->getScaleX() * getGlobalScale(node->getParent()) : 1;
}

float Tools::getGlobalScaleY(const tessel::Node* node) {
    return node ? node->getScaleY() * getGlobalScaleY(node->getParent()) : 1;
}

// The minus sign turns clockwise into anticlockwise: 90 degrees at speed 10 gives about (0, -10).
tessel::Vec2 Tools::angleSpeed2CoorSpeed(int degrees, int speed) {
    return angleSpeed2CoorSpeedF(-static_cast<float>(degrees) * RADIANS_PER_DEGREE, static_cast<float>(speed));
}

tessel::Vec2 Tools::angleSpeed2CoorSpeedF(float radians, float speed) {
    return {speed * std::cos(radians), speed * std::sin(radians)};
}

std::vector<std::string> Tools::componentsSeparatedByString(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces = split(text, separator);
    std::erase(pieces, "");
    return pieces;
}

std::vector<std::string> Tools::split(const std::string& text, const std::string& separator) {
    return cc::Tools::split(text, separator);
}

int Tools::toInt(const std::string& text) {
    return cc::Tools::toInt(text);
}

// Cut digits are dropped, not rounded: "1234567" has 7 digits, one cut leaves 4, giving "1234K".
// Cutting also ends at the last unit, so very long numbers can keep more than six digits.
std::string Tools::digitalUnit(const std::string& digits, int groupSize) {
    const auto& units = GameData::getInstance().language == "cn" ? CHINESE_UNITS : ENGLISH_UNITS;
    auto kept = std::ssize(digits);
    std::size_t cuts = 0;
    for (; groupSize > 0 && kept > MOST_DIGITS_SHOWN && cuts + 1 < units.size(); ++cuts) {
        kept -= std::min<std::ptrdiff_t>(kept, groupSize);
    }
    return digits.substr(0, kept) + units[cuts];
}

std::string Tools::integerStringWithDigitalUnit(const std::string& text, const std::string& separator) {
    auto left = std::ranges::count_if(text, startsCharacter);
    std::string grouped;
    for (char byte : text) {
        // The count drops once per character, not per byte. For "1234K" it is 5 at the first and 4
        // at the second, where the separator goes in. The test for empty text comes last, so that
        // the count also drops at the first character.
        if (startsCharacter(byte) && left-- % CHARACTERS_PER_GROUP == 0 && !grouped.empty()) {
            grouped += separator;
        }
        grouped += byte;
    }
    return grouped;
}

double Tools::getCurrentTime() {
    return std::chrono::duration<double>(tessel::Clock::now().time_since_epoch()).count();
}

std::int64_t Tools::secondsSince(TimeStamp timeStamp) {
    std::int64_t elapsed = 0;
    // Only a stamp very far from now overflows, and its sign tells which end of the range was
    // passed.
    if (__builtin_sub_overflow(tessel::Clock::seconds(), timeStamp, &elapsed)) {
        return timeStamp < 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    }
    return elapsed;
}

int Tools::secondsLeft(TimeStamp timeStamp, std::int64_t window) {
    // Both within int, so that their difference is exact.
    const int passed = saturate(std::max<std::int64_t>(secondsSince(timeStamp), 0));
    return saturate(std::int64_t{saturate(window)} - passed);
}

// Built from the right: 3725 seconds give "05", "02:05" or "01:02:05" by type.
std::string Tools::toTimeHMS(int seconds, TimeShowType type) {
    seconds = std::max(seconds, 0);
    std::string text = twoDigits(seconds % MINUTE);
    if (type != TimeShowType::Seconds) {
        text = twoDigits(seconds % HOUR / MINUTE) + ':' + text;
    }
    return type == TimeShowType::HoursMinutesSeconds ? twoDigits(seconds / HOUR) + ':' + text : text;
}

std::string Tools::toTimeDHMS(int seconds, const std::string& language) {
    seconds = std::max(seconds, 0);
    return std::to_string(seconds / DAY) + (language == "cn" ? "天:" : "day:") + twoDigits(seconds % DAY / HOUR) + ':' +
           twoDigits(seconds % HOUR / MINUTE);
}

std::string Tools::toTime(int seconds) {
    seconds = std::max(seconds, 0);
    return twoDigits(seconds / MINUTE) + ':' + twoDigits(seconds % MINUTE);
}

void Tools::findBigNum(const std::vector<int>& values, int& best, int& index) {
    findBest(values, best, index, std::greater{});
}

void Tools::findSmallNum(const std::vector<int>& values, int& best, int& index) {
    findBest(values, best, index, std::less{});
}

void Tools::vibrate(int milliseconds) {
    Host::current().vibrate(milliseconds);
}

} // namespace qor
