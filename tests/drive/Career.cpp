#include "tests/drive/Career.h"

#include "battle/flow/DungeonManager.h"
#include "data/ECOManager.h"
#include "data/GameData.h"
#include "data/GameRules.h"
#include "forms/menus/start/LevelItem.h"
#include "qorCore/component/tutorial/TeachDataManager.h"
#include "qorCore/component/tutorial/TeachManager.h"
#include "qorCore/component/tutorial/UITeachLayerBase.h"
#include "qorCore/component/ui/UIButton.h"
#include "qorCore/component/ui/UILabelBase.h"
#include "tessel/base/Log.h"
#include "tessel/loop/Director.h"
#include "tests/drive/Screen.h"
#include "tests/drive/Sortie.h"

#include <cstdio>

namespace drive {

namespace {

/// A screen that stays this long is one that the career cannot get past.
constexpr int MOST_FRAMES_ON_A_SCREEN = 3000;
/// A player looks at a new screen before touching it.
constexpr int FRAMES_TO_LOOK = 60;
/// A tutorial's step takes no touch at first.
constexpr int FRAMES_TO_READ_A_STEP = 90;
/// Long enough for a pop-up's editor action, or an upgrade's effect, to play out.
constexpr int FRAMES_TO_SETTLE = 90;
/// The tutorial step that taps a named control, and where its form and control stand.
constexpr int TAP_CONTROL_STEP = 0;
constexpr int STEP_FORM_FIELD = 24;
constexpr int STEP_CONTROL_FIELD = 25;

/// A player who buys no plane flies the first.
constexpr int FLOWN_PLANE = 0;

/// One upgrade track of the plane: its button, the label of its next step's price and the coin beside the price.
struct Track {
    GuardedArray<int, PLANE_COUNT> PlayerProgress::*steps;
    const char* button;
    const char* price;
    const char* coinIcon;
};

constexpr std::array TRACKS{
    Track{.steps = &PlayerProgress::planeLevelLimit, .button = "bt4", .price = "tb10", .coinIcon = "or53"},
    Track{.steps = &PlayerProgress::planePowerLevel, .button = "bt5", .price = "tb11", .coinIcon = "or54"},
    Track{.steps = &PlayerProgress::planeDodgeLevel, .button = "bt11", .price = "tb31", .coinIcon = "or109"},
};

/// The pop-ups that a player who buys nothing and watches no video closes, by the button that closes each.
const std::map<std::string, std::string> REFUSED{
    {"saveme", "bt1"},     // revive for coins or a video
    {"savemezuan", "bt1"}, // revive for a jewel
    {"sssupport", "bt1"},  // a stronger plane for a video
    {"ads", "bt1"},        // coins for a video
    {"yadianna", "or3"},   // a plane pack for money
    {"tpack", "or3"},      // a pack for money
    {"valuepack", "or8"},  // a pack for money
    {"jiesuor", "bt1"},    // the second wingman slot is open
    {"pvp_zhu", "or27"},   // where the race tutorial leads
    {"wingman", "or14"},   // where the hangar tutorial leads
};

long long frameCount() {
    return static_cast<long long>(tessel::Director::instance().getTotalFrames());
}

/// The price on show, or 0 when that track has none in coins.
int coinPrice(const Track& track) {
    const auto* label = dynamic_cast<cc::UILabelBase*>(findShownControl("upgrade", track.price));
    if (!label || !findShownControl("upgrade", track.coinIcon) || !findShownControl("upgrade", track.button))
        return 0;
    std::string digits = label->getString();
    std::erase_if(digits, [](char c) { return c < '0' || c > '9'; });
    return digits.empty() ? 0 : std::stoi(digits);
}

/// The cheapest of the prices on show, or 0 when none is.
std::pair<int, const Track*> cheapestTrack() {
    std::pair<int, const Track*> cheapest{0, nullptr};
    for (const Track& track : TRACKS) {
        const int price = coinPrice(track);
        if (price > 0 && (!cheapest.second || price < cheapest.first))
            cheapest = {price, &track};
    }
    return cheapest;
}

std::string buttonsOf(const std::string& form) {
    std::string names;
    for (const cc::UIBase* control : shownControls())
        if (control->getFormName() == form && dynamic_cast<const cc::UIButton*>(control))
            names += " " + control->getElementName();
    return names;
}

cc::UIBase* levelOnMap(int level) {
    for (cc::UIBase* control : shownControls()) {
        if (control->getFormName() != "item_2" || control->getElementName() != "bt1")
            continue;
        for (tessel::Node* node = control; node; node = node->getParent()) {
            if (const auto* item = dynamic_cast<qor::LevelItem*>(node))
                if (item->getLevel() == level)
                    return control;
        }
    }
    return nullptr;
}

} // namespace

Career::Career(int levels, unsigned seed) : levels(levels), driver(DriverOptions{.seed = seed}), screens(handlers()) {}

int Career::play() try {
    driver.frames(1);
    while (level <= levels)
        act();
    std::printf("%d levels won, %d retries, %zu names missing from the pack\n", levels, retries,
                tessel::missingNames().size());
    for (const std::string& name : tessel::missingNames())
        std::printf("missing: %s\n", name.c_str());
    return tessel::missingNames().empty() ? 0 : 1;
} catch (const std::runtime_error& error) {
    std::fflush(stdout);
    std::fprintf(stderr, "level %d, try %d: %s\n  open forms:", level, tries, error.what());
    for (const std::string& form : openForms())
        std::fprintf(stderr, " %s", form.c_str());
    std::fprintf(stderr, "\n");
    return 1;
}

void Career::act() {
    if (cc::TeachManager::getInstance().isTeaching())
        return followTutorial();
    const std::string screen = topForm();
    if (screen == "battle_ui" || screen == "teach")
        return fly();
    if (screen != lastScreen) {
        lastScreen = screen;
        screenSince = frameCount();
        lastRefusal.clear();
    } else if (frameCount() - screenSince > MOST_FRAMES_ON_A_SCREEN) {
        throw Failure{"the career gets no further than \"" + screen + "\"" + (lastRefusal.empty() ? "" : ": ") +
                      lastRefusal + "\n  its buttons:" + buttonsOf(screen)};
    }
    const auto handler = screens.find(screen);
    if (!isAtRest() || handler == screens.end() || frameCount() - screenSince < FRAMES_TO_LOOK)
        return driver.frames(1);
    // A pop-up may come over the screen at any moment, and take the touch.
    try {
        handler->second();
    } catch (const Failure& refusal) {
        lastRefusal = refusal.what();
        driver.frames(1);
    }
}

std::map<std::string, Career::Handler> Career::handlers() {
    std::map<std::string, Handler> all{
        {"win1", [this] { collectWin(); }},
        {"lose", [this] { retry(); }},
        {"money2", [this] { driver.tap("money2", "bt1"); }},
        {"signin", [this] { driver.tap("signin", "or30"); }},
        {"getitem_1", [this] { driver.tap("getitem_1", "bt1"); }},
        {"getitem", [this] { driver.tap("getitem", "bt1"); }},
        {"luckybox1", [this] { spinWheel(); }},
        // The hangar opens: the player goes to see it, and is taught there.
        {"trytanban1",
         [this] {
             hangarDue = true;
             closeWith("trytanban1", "bt1");
         }},
        // The advice of a stronger plane: it upgrades what it can, and then starts anyway.
        {"recommend", [this] { driver.tap("recommend", canAffordAStep() ? "or5" : "or4"); }},
        {"gamein", [this] { startLevel(); }},
        {"interface", [this] { enterLevel(); }},
        {"cover", [this] { driver.tap("cover", "bt2"); }},
        {"upgrade", [this] { upgrade(); }},
    };
    // Named, not bound: a lambda may not capture a structured binding in every compiler that builds the fuzzers.
    for (const auto& refused : REFUSED)
        all.emplace(refused.first, [this, refused] { closeWith(refused.first, refused.second); });
    return all;
}

void Career::fly() {
    const long long start = frameCount();
    resultShown = false;
    while (topForm() == "battle_ui" || topForm() == "teach") {
        if (frameCount() - start > LONGEST_SORTIE)
            throw Failure{"the battle does not end"};
        pilot.step();
        driver.frames(1);
    }
    pilot.release();
    battleFrames = static_cast<int>(frameCount() - start);
}

void Career::followTutorial() {
    const cc::TeachManager& tutorials = cc::TeachManager::getInstance();
    const cc::UITeachLayerBase* layer = tutorials.getLayer();
    if (layer->getStepFrames() < FRAMES_TO_READ_A_STEP)
        return driver.frames(1);
    const auto& steps = cc::TeachDataManager::getInstance();
    const int sequence = tutorials.getCurrentSequence();
    const int step = tutorials.getCurrentStep();
    if (steps.getTeachDataSourceTypeByIndex(sequence, step) != TAP_CONTROL_STEP)
        return driver.frames(1);
    // The step points its hand at a named control, which is the one to tap.
    const std::string form = steps.getTeachStringDataBy(sequence, step, STEP_FORM_FIELD);
    const std::string control = steps.getTeachStringDataBy(sequence, step, STEP_CONTROL_FIELD);
    std::printf("          tutorial %d: %s of %s\n", sequence, control.c_str(), form.c_str());
    driver.tap(form, control);
    driver.frames(FRAMES_TO_SETTLE);
    if (tutorials.isTeaching() && tutorials.getCurrentSequence() == sequence && tutorials.getCurrentStep() == step)
        throw Failure{"the tutorial does not go on when \"" + control + "\" of \"" + form + "\" is tapped"};
}

void Career::collectWin() {
    if (!resultShown) {
        report(true);
        ++level;
        tries = 0;
        // Levels 1 to 3 have a short screen with one button.
        driver.tap("win1", findShownControl("win1", "or20") ? "or20" : "or16");
        return;
    }
    if (!findShownControl("win1", "or2"))
        return driver.frames(1);
    leaveResult("win1", "or2");
}

void Career::spinWheel() {
    // The very first spin is free; the others are for videos.
    if (findShownControl("luckybox1", "or43"))
        return closeWith("luckybox1", "or43");
    leaveResult("luckybox1", "or9");
}

void Career::leaveResult(const std::string& form, const std::string& control) {
    upgradeWanted = canAffordAStep();
    driver.tap(form, control);
}

void Career::retry() {
    if (!resultShown)
        report(false);
    if (tries >= MOST_TRIES)
        throw std::runtime_error{"the level is lost " + std::to_string(tries) + " times"};
    if (canAffordAStep())
        return driver.tap("lose", "or11");
    ++retries;
    driver.tap("lose", "or7");
}

void Career::enterLevel() {
    if (std::exchange(hangarDue, false))
        return driver.tap("interface", "or43");
    if (upgradeWanted)
        return driver.tap("interface", "or20");
    cc::UIBase* item = levelOnMap(level);
    if (!item)
        throw Failure{"level " + std::to_string(level) + " is not on the map"};
    driver.tap(middleOf(*item));
}

void Career::startLevel() {
    // The first levels lead straight into the next one, past the map and the upgrades.
    if (upgradeWanted)
        return driver.tap("gamein", "bt1");
    ++tries;
    driver.tap("gamein", "bt11");
}

void Career::upgrade() {
    for (auto [price, track] = cheapestTrack(); track && price <= coins(); std::tie(price, track) = cheapestTrack()) {
        driver.tap("upgrade", track->button);
        driver.frames(FRAMES_TO_SETTLE);
        driver.wait("upgrade");
    }
    cheapestStep = cheapestTrack().first;
    upgradeWanted = false;
    driver.tap("upgrade", "or4");
}

void Career::closeWith(const std::string& form, const std::string& control) {
    driver.tap(form, control);
    driver.frames(FRAMES_TO_SETTLE);
}

void Career::report(bool won) {
    resultShown = true;
    const std::string reward = won ? driver.query("text win1 tb9") : "0";
    std::printf("level %2d  %-4s in %3d s  +%-5s %6d coins  upgrades", qor::DungeonManager::getInstance().curLevel,
                won ? "won" : "lost", battleFrames / qor::FRAMES_PER_SECOND, reward.c_str(), coins());
    for (const Track& track : TRACKS)
        std::printf(" %d", (GameData::getInstance().*track.steps)[FLOWN_PLANE]);
    std::printf("\n");
    std::fflush(stdout);
}

bool Career::canAffordAStep() const {
    // A player who has not yet seen the prices goes to look.
    if (!cheapestStep)
        return level > 1;
    return *cheapestStep > 0 && *cheapestStep <= coins();
}

int Career::coins() const {
    return ECOManager::getInstance().coins;
}

} // namespace drive
