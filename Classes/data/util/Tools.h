#pragma once

#include "data/util/TimeStamp.h"
#include "tessel/base/Geometry.h"

#include <string>
#include <vector>

namespace tessel {
class Node;
}

namespace qor {

enum class TimeShowType { Seconds = 0, MinutesSeconds = 1, HoursMinutesSeconds = 2 };

/// The game's small helpers: chance, node transforms, directions, and the texts of big numbers and times.
class Tools {
public:
    static void initRandomSeed();
    /// One of the `range` numbers from `base` on; 0, whatever the base, when the range is 0.
    static int nextValue(int range, int base = 0);
    /// A magnitude below `range` with a random sign.
    static int nextPMVave(int range);
    /// True with a chance of `chance` in `outOf`.
    static bool canHappen(int chance, int outOf);
    static tessel::Vec2 getRandomPosInRect(const tessel::Rect& rect);

    // A node together with all its ancestors. Null is allowed.
    static float getGlobalRotation(const tessel::Node* node);
    static void setGlobalRotation(tessel::Node* node, float rotation);
    static float getGlobalScale(const tessel::Node* node);
    static float getGlobalScaleY(const tessel::Node* node);

    /// The velocity for an angle in degrees, clockwise.
    static tessel::Vec2 angleSpeed2CoorSpeed(int degrees, int speed);
    /// The velocity for an angle in radians, anticlockwise.
    static tessel::Vec2 angleSpeed2CoorSpeedF(float radians, float speed);

    /// Drops empty pieces, which `split` keeps.
    static std::vector<std::string> componentsSeparatedByString(const std::string& text, const std::string& separator);
    static std::vector<std::string> split(const std::string& text, const std::string& separator);
    static int toInt(const std::string& text);

    /// Cuts groups of digits until at most six are left and names the unit in the player's language: "1234K".
    static std::string digitalUnit(const std::string& digits, int groupSize = 3);
    /// Puts the separator before every four characters, counted from the right: "1,234K".
    static std::string integerStringWithDigitalUnit(const std::string& text, const std::string& separator = ",");

    /// Seconds since the epoch, with their fraction.
    static double getCurrentTime();
    /// Whole seconds from a saved time stamp to now; negative when the clock was set back. Any stamp gives a number,
    /// stopped at the ends of 64 bits.
    static std::int64_t secondsSince(TimeStamp timeStamp);
    /// What remains of a time window of `window` seconds that opened at the stamp: negative once it has passed, and
    /// never more than the window, since a clock set back before the stamp counts as no time passed.
    static int secondsLeft(TimeStamp timeStamp, std::int64_t window);
    /// The fields that the type names, of two digits at least. Hours do not wrap.
    static std::string toTimeHMS(int seconds, TimeShowType type);
    /// "1day:01:01": days, hours and minutes.
    static std::string toTimeDHMS(int seconds, const std::string& language);
    /// MM:SS; minutes do not wrap.
    static std::string toTime(int seconds);

    /// The first largest or smallest value; 0 for an empty list. `index` is left alone when it is the first entry.
    static void findBigNum(const std::vector<int>& values, int& best, int& index);
    static void findSmallNum(const std::vector<int>& values, int& best, int& index);

    static void vibrate(int milliseconds);
};

} // namespace qor
