#include "desktop/HostAnswers.h"

#include "desktop/StartError.h"
#include "desktop/WebAddress.h"
#include "qorCore/component/base/Lookup.h"
#include "qorCore/component/tools/Tools.h"

#include <regex>

namespace desktop {

namespace {

struct Kind {
    const char* pattern;
    const char* description;
    /// Checked after the pattern, for a rule that a pattern would state badly.
    bool (*accepts)(std::string_view answer) = nullptr;
};

constexpr Kind FLAG{"true|false", "true or false"};
constexpr Kind OUTCOME{"true|false|none", "true, false or \"none\""};
constexpr Kind NUMBER{R"(\d{1,6}(\.\d{1,17})?)", "a number from 0 to 999999"};
constexpr Kind TEXT{".*", "one short line of text"};
constexpr Kind PAGE{".*", "an http or https address, or empty", isWebAddressOrEmpty};

struct Answer {
    const char* name;
    Kind kind;
    const char* usual;
};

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

/// Longer texts would exhaust the stack in the matcher.
constexpr std::size_t LONGEST_ANSWER = 500;

} // namespace

HostAnswers::HostAnswers() {
    for (const Answer& answer : ANSWERS)
        answers[answer.name] = answer.usual;
}

void HostAnswers::set(const std::string& name, const std::string& answer) {
    const auto* known =
        std::find_if(std::begin(ANSWERS), std::end(ANSWERS), [&](const Answer& one) { return one.name == name; });
    if (known == std::end(ANSWERS))
        throw StartError{"the host has no answer named \"" + name + "\""};
    const Kind& kind = known->kind;
    if (answer.size() > LONGEST_ANSWER || !std::regex_match(answer, std::regex{kind.pattern}) ||
        (kind.accepts && !kind.accepts(answer)))
        throw StartError{"\"" + name + "\" must be " + kind.description};
    answers[name] = answer;
}

std::string HostAnswers::text(const std::string& name) const {
    return cc::valueOr(cc::findIn(answers, name), "");
}

float HostAnswers::number(const std::string& name) const {
    return cc::Tools::toFloat(text(name));
}

} // namespace desktop
