/*
 * Keeps the host's answers as text, with one table that gives each name its kind and its usual
 * answer. The constructor fills the map from that table and `set()` checks new answers against it,
 * so the readers convert text that already has the right form.
 */
#include "desktop/HostAnswers.h"

#include "desktop/StartError.h"
#include "desktop/WebAddress.h"
#include "qorCore/component/base/Lookup.h"
#include "qorCore/component/tools/Tools.h"

#include <algorithm>
#include <cctype>

namespace desktop {

namespace {

bool isFlag(std::string_view answer) {
    return answer == "true" || answer == "false";
}

bool isOutcome(std::string_view answer) {
    return isFlag(answer) || answer == "none";
}

// Empty text is refused, which makes ".5" and "5." no numbers. The cast to unsigned char matters
// because `std::isdigit` is undefined for negative values.
bool areDigits(std::string_view text, std::size_t most) {
    return !text.empty() && text.size() <= most &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

constexpr std::size_t MOST_WHOLE_DIGITS = 6;
constexpr std::size_t MOST_FRACTION_DIGITS = 17;

// "0.5" is checked as "0" and "5"; without a point, `substr` takes the whole text. A sign or an
// exponent is refused, so "-1" and "1e3" fail.
bool isNumber(std::string_view answer) {
    const auto point = answer.find('.');
    return areDigits(answer.substr(0, point), MOST_WHOLE_DIGITS) &&
           (point == answer.npos || areDigits(answer.substr(point + 1), MOST_FRACTION_DIGITS));
}

bool isLine(std::string_view answer) {
    return answer.find_first_of("\r\n") == answer.npos;
}

// The description completes the sentence "must be ..." in the error from `set()`, so it has to
// agree with what `accepts` lets through.
struct Kind {
    bool (*accepts)(std::string_view answer);
    const char* description;
};

constexpr Kind FLAG{isFlag, "true or false"};
constexpr Kind OUTCOME{isOutcome, "true, false or \"none\""};
constexpr Kind NUMBER{isNumber, "a number from 0 to 999999"};
constexpr Kind TEXT{isLine, "one short line of text"};
constexpr Kind PAGE{isWebAddressOrEmpty, WEB_ADDRESS_RULE};

struct Answer {
    const char* name;
    Kind kind;
    const char* usual;
};

// A name must have a row here before the settings can give it. The usual answers go into the map
// without a check, so each must fit its own kind.
constexpr Answer ANSWERS[]{
    {"delay", NUMBER, "0.5"},
    {"pay", OUTCOME, "true"},
    {"showRewardAd", OUTCOME, "true"},
    {"showFullAd", OUTCOME, "true"},
    {"login", OUTCOME, "true"},
    {"isNetworkConnected", FLAG, "true"},
    {"hasRewardAd", FLAG, "true"},
    {"hasNotch", FLAG, "false"},
    {"onQuit", FLAG, "true"},
    {"userId", TEXT, ""},
    {"name", TEXT, "Jet Pilot"},
    {"picture", TEXT, ""},
    {"storePage", PAGE, ""},
    {"clearing_show", FLAG, "false"},
    {"front_3", FLAG, "true"},
    {"cur_version", NUMBER, "0"},
    {"pay_user", FLAG, "false"},
    {"show_adfull_count", NUMBER, "1"},
    {"star_count", NUMBER, "5"},
    {"Inter_showAD", FLAG, "true"},
    {"close_Christmas", FLAG, "false"},
};

/// A short line.
constexpr std::size_t LONGEST_ANSWER = 500;

} // namespace

HostAnswers::HostAnswers() {
    for (const Answer& answer : ANSWERS)
        answers[answer.name] = answer.usual;
}

// Both checks come before the assignment, so a refused answer leaves the former one in place.
void HostAnswers::set(const std::string& name, const std::string& answer) {
    const auto* known =
        std::find_if(std::begin(ANSWERS), std::end(ANSWERS), [&](const Answer& one) { return one.name == name; });
    if (known == std::end(ANSWERS))
        throw StartError{"the host has no answer named \"" + name + "\""};
    // The length limit holds for every kind, and goes first so that no check runs over a very long
    // text.
    if (answer.size() > LONGEST_ANSWER || !known->kind.accepts(answer))
        throw StartError{"\"" + name + "\" must be " + known->kind.description};
    answers[name] = answer;
}

std::string HostAnswers::text(const std::string& name) const {
    return cc::valueOr(cc::findIn(answers, name), "");
}

float HostAnswers::number(const std::string& name) const {
    return cc::Tools::toFloat(text(name));
}

} // namespace desktop
