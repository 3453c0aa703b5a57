// The driver's script language.
#include "tests/drive/Driver.h"

#include "battle/flow/GameLayer.h"
#include "battle/player/Player.h"
#include "data/ECOManager.h"
#include "data/GameData.h"
#include "data/WingmanManager.h"
#include "qorCore/component/ui/UIEditBox.h"
#include "qorCore/component/ui/UILabelBase.h"
#include "qorCore/component/ui/UIManager.h"
#include "qorCore/component/ui/UIProgressBar.h"
#include "server/StandInServer.h"
#include "tessel/base/Clock.h"
#include "tessel/base/Log.h"
#include "tessel/loop/Application.h"
#include "tessel/loop/Director.h"
#include "tessel/loop/View.h"
#include "tessel/render/TextureCache.h"
#include "tessel/storage/KeyValueStore.h"
#include "tests/drive/Screen.h"

#include <charconv>
#include <cmath>
#include <iostream>
#include <sstream>

namespace drive {

namespace {

// Accepts the text only as a whole: "+5" and "-5" are numbers, while "", "12a" and a value too
// large for long long give none. The plus is taken off first because from_chars does not accept
// it.
std::optional<long long> wholeNumber(std::string_view text) {
    text.remove_prefix(text.starts_with('+') ? 1 : 0);
    long long number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc{} && end == text.end() ? std::optional{number} : std::nullopt;
}

/// `wanted` is the value itself, or "<", ">" or "!" before it. A bound weighs the first word of the value.
bool matches(const std::string& actual, const std::string& wanted) {
    // A lone "!" therefore asks for a value that is not empty.
    if (wanted.starts_with('!'))
        return actual != wanted.substr(1);
    if (!wanted.starts_with('<') && !wanted.starts_with('>'))
        return actual == wanted;
    // Only the first word is weighed, so "5120 bytes in 3" against ">5000" compares 5120 with
    // 5000. When either side is not a whole number, such as "(hidden)", neither "<" nor ">" holds.
    const auto number = wholeNumber(actual.substr(0, actual.find(' ')));
    const auto bound = wholeNumber(wanted.substr(1));
    return number && bound && (wanted[0] == '<' ? number < bound : number > bound);
}

/// The numbers of the unlocked planes or wingmen in order, as "0 1 2 10", whatever the save's text of them looks like.
template <int COUNT>
std::string unlockedNumbers(const Bits<COUNT>& unlocked) {
    // Single blanks part the numbers, as `Command::rest` parts the words of an expected value, so
    // the two texts compare directly. With nothing unlocked the text is empty, which `expect
    // planes` with no value matches.
    std::string numbers;
    for (int number : unlocked.indices())
        numbers += (numbers.empty() ? "" : " ") + std::to_string(number);
    return numbers;
}

template <class Texts>
std::string joined(const Texts& texts) {
    std::string all;
    for (const std::string& text : texts)
        all += (all.empty() ? "" : ", ") + text;
    return all;
}

std::string textOf(const std::string& form, const std::string& control) {
    // Null for a hidden control, which then fails both casts and ends as "(hidden)". A shown
    // control that is neither a label nor an edit box gives "(shown)", so a script can still test
    // whether it is there.
    cc::UIBase* shown = findShownControl(form, control);
    if (const auto* label = dynamic_cast<cc::UILabelBase*>(shown))
        return label->getString();
    if (const auto* box = dynamic_cast<cc::UIEditBox*>(shown))
        return box->getText();
    return shown ? "(shown)" : "(hidden)";
}

/// A point of the screen as "x y", in whole design units from the top left.
std::string pointText(tessel::Vec2 point) {
    return std::to_string(std::lround(point.x)) + ' ' + std::to_string(std::lround(point.y));
}

/// How full a progress bar is, in whole percent.
std::string percentOf(const std::string& form, const std::string& control) {
    // A hidden control and one of another type both give "(no bar)", since the cast is null either
    // way.
    const auto* bar = dynamic_cast<cc::UIProgressBar*>(findShownControl(form, control));
    return bar ? std::to_string(std::lround(bar->getPercent())) : "(no bar)";
}

/// Where a tap on the control lands, as "x y".
std::string placeOf(const std::string& form, const std::string& control) {
    const cc::UIBase* shown = findShownControl(form, control);
    // Fails the script's line instead of giving a text, which an expectation with "!" would
    // accept.
    if (!shown)
        throw Failure{"\"" + control + "\" of \"" + form + "\" is hidden, or does not exist"};
    return pointText(middleOf(*shown));
}

/// What the texture cache holds, as "bytes in count".
std::string heldTextures() {
    const tessel::TextureCache& cache = tessel::TextureCache::instance();
    // The bytes come first because a bound weighs the first word: `expect textures <1000000` is
    // about bytes, not the count.
    return std::to_string(cache.getByteCount()) + " bytes in " + std::to_string(cache.getTextureCount());
}

} // namespace

/// One line of a script, taken word by word.
class Driver::Command {
public:
    explicit Command(const std::string& line) {
        // A word that starts with # ends the line as a comment, while the # inside "or3#2" stays
        // part of the name. A blank line leaves no words, which `run` takes as nothing to do.
        std::istringstream text{line};
        for (std::string word; text >> word && !word.starts_with('#');)
            words.push_back(word);
    }

    bool isUsedUp() const { return position == words.size(); }
    // Lets `tap` tell a point from a form's name without taking the word.
    bool hasNumberNext() const { return !isUsedUp() && wholeNumber(words[position]); }

    std::string word() {
        // The other readers take their words through here, so a missing argument fails the line
        // instead of reading past the end.
        if (isUsedUp())
            throw Failure{"the command is incomplete"};
        return words[position++];
    }

    int number() {
        const std::string text = word();
        // The cast to int and back changes a value that int can't hold, so 3000000000 is refused
        // and not cut down.
        if (const auto value = wholeNumber(text); value && *value == static_cast<int>(*value))
            return static_cast<int>(*value);
        throw Failure{"\"" + text + "\" is not a number"};
    }

    int numberOr(int usual) { return isUsedUp() ? usual : number(); }
    // Braces make the two calls run from left to right, so x is read before y. In round brackets
    // the order would be open.
    tessel::Vec2 point() { return tessel::Vec2{number(), number()}; }

    /// All that is left, which may be nothing.
    std::string rest() {
        std::string text;
        // Words are joined by one blank each, so wider gaps in the script's line are lost.
        while (!isUsedUp())
            text += (text.empty() ? "" : " ") + word();
        return text;
    }

private:
    std::vector<std::string> words;
    std::size_t position = 0;
};

void Driver::run(const std::string& script) {
    std::istringstream lines{script};
    int lineNumber = 0;
    for (std::string line; std::getline(lines, line);) {
        // Blank lines and comments count too, so that the number in a message matches the script.
        ++lineNumber;
        try {
            Command command{line};
            if (!command.isUsedUp())
                carryOut(command);
            // Checked after the command has run, since the command itself decides how many words
            // it takes. For `back now`, the step back has already happened when "now" is refused.
            if (!command.isUsedUp())
                throw Failure{"\"" + command.rest() + "\" is too much"};
            if (quitByMonkey) {
                std::cout << "the monkey quit the game at line " << lineNumber << std::endl;
                return;
            }
        } catch (const std::runtime_error& error) {
            // A `Failure` and other runtime errors leave alike, with the line and the forms open
            // at that moment. An exception that is not a std::runtime_error passes through as it
            // is.
            throw Failure{"line " + std::to_string(lineNumber) + ": " + line +
                          "\n  open forms: " + joined(openForms()) + "\n  " + error.what()};
        }
    }
}

void Driver::carryOut(Command& command) {
    // `launched` is the state that the command needs: true to work on the running application,
    // false for what must come before the first frame.
    const auto requireLaunch = [this](bool launched, const char* reason) {
        if ((application != nullptr) != launched)
            throw Failure{reason};
    };
    const auto running = [&]() -> tessel::Application& {
        requireLaunch(true, "the game has not run a frame yet");
        return *application;
    };
    // Arguments are read in statements of their own, since C++ gives no order to those of one call.
    const std::map<std::string, std::function<void()>> actions{
        {"frames", [&] { frames(command.number()); }},
        {"wait",
         [&] {
             const std::string form = command.word();
             wait(form, command.numberOr(WAIT_FRAMES));
         }},
        {"fly",
         [&] {
             const std::string form = command.word();
             fly(form, command.numberOr(FLIGHT_FRAMES));
         }},
        {"tap",
         [&] {
             // The first word decides: `tap 100 200` is a point, `tap FORM CONTROL` a control. A
             // form whose name is a whole number can't be reached this way.
             if (command.hasNumberNext())
                 return tap(command.point());
             const std::string form = command.word();
             tap(form, command.word());
         }},
        {"drag",
         [&] {
             // A list in braces is evaluated in order, so the start is read before the end.
             const std::array ends{command.point(), command.point()};
             drag(ends[0], ends[1], command.number());
         }},
        {"press", [&] { press(command.point()); }},
        {"move",
         [&] {
             const tessel::Vec2 to = command.point();
             moveHeld(to, command.number());
         }},
        {"lift", [&] { lift(); }},
        {"type", [&] { type(command.rest()); }},
        {"back", [&] { back(); }},
        {"background", [&] { running().enterBackground(); }},
        {"foreground", [&] { running().enterForeground(); }},
        {"open",
         [&] {
             if (!cc::UIManager::getInstance().popUpFormByName(command.word()))
                 throw Failure{"there is no such layout"};
         }},
        {"clock", [&] { tessel::Clock::advance(std::chrono::seconds{command.number()}); }},
        {"host",
         [&] {
             const std::string method = command.word();
             game->getHost().answers.set(method, command.rest());
         }},
        {"server",
         [&] {
             const std::string state = command.word();
             if (!game->getServer() || (state != "up" && state != "down"))
                 throw Failure{"only the stand-in server can be put \"up\" or \"down\""};
             game->getServer()->setUp(state == "up");
         }},
        {"disk",
         [&] {
             const std::string state = command.word();
             if (state != "full" && state != "room")
                 throw Failure{"the disk is \"full\" or has \"room\""};
             fillDisk(state == "full");
         }},
        {"set",
         [&] {
             // The game launches with its first frame, so the values are in the store before it
             // starts.
             requireLaunch(false, "values can be set only before the first frame");
             const std::string key = command.word();
             tessel::KeyValueStore::instance().setString(key, command.rest());
         }},
        {"expect", [&] { expect(command); }},
        {"print", [&] { std::cout << query(command) << std::endl; }},
        {"monkey", [&] { monkey(command.number()); }},
        {"shot", [&] { shot(command.rest()); }},
    };
    // Takes the command's name, so that the action finds its first argument next. The actions
    // refer to `command` and to the lambdas above, so the map must not outlive this call.
    const auto action = actions.find(command.word());
    if (action == actions.end())
        throw Failure{"there is no such command"};
    action->second();
}

void Driver::expect(Command& command) const {
    // Looks ahead on a copy, so that `query` below still finds the first word.
    const bool ofMissing = Command{command}.word() == "missing";
    // Takes the words of the question and leaves the wanted value: of `expect key level 3` it
    // reads "key level", and `rest` then gives "3".
    std::string actual = query(command);
    // A script's line can't end in a blank, as an amount without a unit does.
    actual.erase(actual.find_last_not_of(' ') + 1);
    // With nothing left on the line, the value must be empty.
    if (!matches(actual, command.rest()))
        throw Failure{"it is \"" + actual + "\"" + (ofMissing ? ": " + joined(tessel::missingNames()) : "")};
}

std::string Driver::query(const std::string& what) const {
    // Words after the question are ignored here, while `run` refuses them.
    Command command{what};
    return query(command);
}

// Each question must take exactly the words it needs, because `expect` reads the wanted value from
// what follows.
std::string Driver::query(Command& command) const {
    const std::string what = command.word();
    // The director is asked first, so a game that has ended gives "(quit)" whatever forms the UI
    // still holds.
    if (what == "form")
        return tessel::Director::instance().hasEnded() ? "(quit)" : topForm();
    if (what == "key")
        return tessel::KeyValueStore::instance().getString(command.word());
    // A count, so `expect missing 0` asks for none.
    if (what == "missing")
        return std::to_string(tessel::missingNames().size());
    if (what == "digest")
        return digest();
    if (what == "textures")
        return heldTextures();
    if (what == "store")
        return storeDigest(tessel::KeyValueStore::instance().all());
    if (what == "text") {
        const std::string form = command.word();
        return textOf(form, command.word());
    }
    if (what == "percent") {
        const std::string form = command.word();
        return percentOf(form, command.word());
    }
    if (what == "planes")
        return unlockedNumbers(GameData::getInstance().planeUnlocked);
    if (what == "wingmen")
        return unlockedNumbers(WingmanManager::getInstance().wingmanUnlocked);
    if (what == "plane") {
        // Having no hero is an answer and not a failure, so a script can expect "(none)".
        const qor::Player* hero = qor::GameLayer::getCurrentHero();
        return hero ? std::to_string(hero->getPlaneId()) : "(none)";
    }
    if (what == "hero") {
        // In the battle's own space, which a shaking screen leaves where it is.
        const qor::Player* hero = qor::GameLayer::getCurrentHero();
        return hero ? pointText(tessel::Director::instance().getView()->worldToView(hero->getPosition())) : "(none)";
    }
    if (what == "place") {
        const std::string form = command.word();
        return placeOf(form, command.word());
    }
    const std::map<std::string, int ECOManager::*> balances{
        {"coins", &ECOManager::coins}, {"jewels", &ECOManager::jewels}, {"stars", &ECOManager::stars}};
    // The last of the questions, so an unknown one ends up here. It comes before the launch check,
    // so that a misspelt name is reported as such even before the first frame.
    if (!balances.contains(what))
        throw Failure{"\"" + what + "\" is nothing that the driver can look at"};
    if (!application)
        throw Failure{"the game has not run a frame yet"};
    // The table maps names to members, so a further int balance needs only an entry there.
    return std::to_string(ECOManager::getInstance().*balances.at(what));
}

} // namespace drive
