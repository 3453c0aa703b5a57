#include "tests/drive/Driver.h"

#include "app/AppDelegate.h"
#include "qorCore/component/ui/UIButton.h"
#include "qorCore/component/ui/UIManager.h"
#include "tessel/base/Clock.h"
#include "tessel/base/Log.h"
#include "tessel/base/Random.h"
#include "tessel/events/EventDispatcher.h"
#include "tessel/loop/Director.h"
#include "tessel/loop/View.h"
#include "tessel/net/HttpClient.h"
#include "tessel/net/UrlOpener.h"
#include "tessel/render/Image.h"
#include "tessel/render/Renderer.h"
#include "tessel/storage/KeyValueStore.h"
#include "tessel/window/OffscreenDisplay.h"
#include "tests/drive/Autopilot.h"
#include "tests/drive/Screen.h"
#include "tests/support/TempFolder.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace drive {

namespace {

/// Long enough for work that a touch posts, and for the refreshes that the work asks for.
constexpr int FRAMES_AFTER_INPUT = 3;
/// After so many random inputs a screen counts as one that cannot be left.
constexpr int MOST_INPUTS_AWAY_FROM_MENU = 8000;

tessel::Director& director() {
    return tessel::Director::instance();
}

tessel::View& view() {
    return *director().getView();
}

void setClock(const std::string& text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &year, &month, &day, &hour, &minute, &second) != 6)
        throw Failure{"--clock: expected a time such as 2026-03-02T12:00:00"};
    tessel::Clock::setLocal(year, month, day, hour, minute, second);
}

/// Begins a touch, and tells whether nothing in front of the control swallowed it.
bool touchReaches(cc::UIBase& control, tessel::Vec2 point) {
    bool reached = false;
    auto* listener = tessel::TouchListener::create();
    listener->onTouchBegan = [&reached](tessel::Touch*, tessel::Event*) {
        reached = true;
        return false;
    };
    const tessel::Ref probe = tessel::Node::create();
    control.addChild(probe, INT_MAX);
    director().getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, probe);
    view().handleTouchBegin(0, point);
    director().getEventDispatcher()->removeEventListener(listener);
    probe->removeFromParent();
    return reached;
}

} // namespace

Driver::Driver(DriverOptions options) : seed(options.seed) {
    setClock(options.clock);
    tessel::Random::seedRun(seed);
    tessel::Application::setCurrentLanguage(tessel::Language::English);
    tessel::setUrlHandler([](const std::string&) {});
    if (!options.canDraw)
        director().setView(tessel::View::create(AppDelegate::TITLE, options.game.frameSize));
    else if (!(display = tessel::OffscreenDisplay::open(options.game.frameSize)))
        throw Failure{"there is no GL to draw with"};
    director().getRenderer().setDrawingEnabled(false);
    if (options.game.saveFolder.empty()) {
        temporarySaves = std::make_unique<support::TempFolder>();
        options.game.saveFolder = temporarySaves->path();
    }
    game = std::make_unique<desktop::DesktopGame>(options.game);
    if (!options.commitLog.empty())
        logCommits(options.commitLog);
}

bool Driver::finish() {
    return game->finish();
}

Driver::~Driver() {
    // The game commits once more as it ends, and that state is written down too.
    game.reset();
    tessel::KeyValueStore::instance().beforeCommit = nullptr;
    if (commitLog >= 0)
        close(commitLog);
}

void Driver::logCommits(const std::string& file) {
    if ((commitLog = open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644)) < 0)
        throw Failure{"cannot write " + file};
    // One write a state, which a kill cannot cut, ahead of the commit.
    tessel::KeyValueStore::instance().beforeCommit = [this](const tessel::KeyValueStore::Values& values) {
        const std::string line = storeDigest(values) + '\n';
        // A state that is not written down must not be committed either.
        if (write(commitLog, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
            tessel::log("Cannot note a commit");
            std::_Exit(EXIT_FAILURE);
        }
    };
}

void Driver::launch() {
    if (!application) {
        application = &AppDelegate::install();
        application->launch();
    }
}

void Driver::frames(int count) {
    launch();
    for (int frame = 0; frame < count; ++frame) {
        // Every reply then arrives in the frame after its request, however fast the server is.
        tessel::HttpClient::instance().waitUntilIdle();
        director().runFrame();
    }
}

void Driver::wait(const std::string& form, int mostFrames) {
    for (int frame = 0; topForm() != form || !isAtRest(); ++frame) {
        if (frame >= mostFrames)
            throw Failure{"\"" + form + "\" is not on top and at rest after " + std::to_string(frame) + " frames"};
        frames(1);
    }
}

void Driver::fly(const std::string& form, int mostFrames) {
    Autopilot pilot;
    launch();
    for (int frame = 0; topForm() != form; ++frame) {
        if (frame >= mostFrames)
            throw Failure{"\"" + form + "\" is not on top after " + std::to_string(frame) + " frames of flight"};
        pilot.step();
        frames(1);
    }
}

void Driver::tap(const std::string& form, const std::string& control) {
    cc::UIBase* target = findShownControl(form, control);
    if (!target)
        throw Failure{"\"" + control + "\" of \"" + form + "\" is hidden, or does not exist"};
    const tessel::Vec2 point = middleOf(*target);
    if (!tessel::Rect{{0, 0}, view().getWinSize()}.containsPoint(point))
        throw Failure{"\"" + control + "\" is off the screen"};
    // A tutorial takes the touch itself, and clicks the control that it points at.
    const tessel::Node* tutorials = cc::UIManager::getInstance().getTeachLayer();
    const bool tutored = tutorials && tutorials->getChildrenCount() > 0;
    if (!touchReaches(*target, point) && !tutored)
        throw Failure{"\"" + control + "\" is covered"};
    frames(1);
    view().handleTouchEnd(0, point);
    frames(FRAMES_AFTER_INPUT);
}

void Driver::tap(tessel::Vec2 point) {
    drag(point, point, 0);
}

void Driver::drag(tessel::Vec2 from, tessel::Vec2 to, int frameCount) {
    view().handleTouchBegin(0, from);
    frames(1);
    for (int frame = 1; frame <= frameCount; ++frame) {
        view().handleTouchMove(0, glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frameCount)));
        frames(1);
    }
    view().handleTouchEnd(0, to);
    frames(FRAMES_AFTER_INPUT);
}

void Driver::press(tessel::Vec2 point) {
    if (heldFinger)
        throw Failure{"a finger is down already"};
    view().handleTouchBegin(0, point);
    heldFinger = point;
    frames(1);
}

void Driver::moveHeld(tessel::Vec2 to, int frameCount) {
    if (!heldFinger)
        throw Failure{"no finger is down"};
    const tessel::Vec2 from = *heldFinger;
    for (int frame = 1; frame <= frameCount; ++frame) {
        heldFinger = glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frameCount));
        view().handleTouchMove(0, *heldFinger);
        frames(1);
    }
}

void Driver::lift() {
    if (!heldFinger)
        throw Failure{"no finger is down"};
    view().handleTouchEnd(0, *std::exchange(heldFinger, std::nullopt));
    frames(FRAMES_AFTER_INPUT);
}

void Driver::back() {
    for (const bool pressed : {true, false})
        director().getEventDispatcher()->dispatchKey(tessel::KeyCode::Back, pressed);
    frames(FRAMES_AFTER_INPUT);
}

void Driver::type(const std::string& text) {
    director().getEventDispatcher()->dispatchText(text);
    frames(1);
}

void Driver::monkey(int inputs) {
    launch();
    // The back key asks nothing, so that the monkey leaves only through the exit button.
    game->getHost().answers.set("onQuit", "false");
    std::mt19937 chance{seed + static_cast<unsigned>(director().getTotalFrames())};
    const auto below = [&chance](auto bound) { return static_cast<int>(chance() % static_cast<unsigned>(bound)); };
    const auto anywhere = [&] {
        return tessel::Vec2{below(view().getWinSize().width), below(view().getWinSize().height)};
    };
    const auto onAButton = [&] {
        auto buttons = shownControls();
        std::erase_if(buttons, [](cc::UIBase* control) { return !dynamic_cast<cc::UIButton*>(control); });
        // Those of the top form come last, and are the likeliest to be reachable.
        const int count = static_cast<int>(buttons.size());
        return count == 0 ? anywhere() : middleOf(*buttons[count - 1 - below(1 + below(count))]);
    };
    for (int input = 0; input < inputs; ++input) {
        // A confirmed exit ends the game like a player's, and the script stops there.
        if ((quitByMonkey = director().hasEnded()))
            return;
        const int roll = below(100);
        const tessel::Vec2 point = roll < 55 ? onAButton() : anywhere();
        if (roll < 80) {
            // Often with no frame in between, so that taps also land on work that is still posted.
            view().handleTouchBegin(0, point);
            view().handleTouchEnd(0, point);
            frames(below(2) * below(12));
        } else if (roll < 95) {
            const tessel::Vec2 to = anywhere();
            drag(point, to, 1 + below(8));
        } else {
            back();
        }
        inputsAwayFromMenu = topForm() == "cover" || topForm() == "interface" ? 0 : inputsAwayFromMenu + 1;
        if (inputsAwayFromMenu == MOST_INPUTS_AWAY_FROM_MENU)
            throw Failure{"the monkey finds no way back to the menu"};
    }
    quitByMonkey = director().hasEnded();
}

void Driver::fillDisk(bool full) {
    static const rlimit room = [] {
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        return limit;
    }();
    // A write past the bound then fails as on a full disk, instead of ending the driver.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit noRoom{0, room.rlim_max};
    setrlimit(RLIMIT_FSIZE, full ? &noRoom : &room);
}

void Driver::shot(const std::string& file) {
    launch();
    if (!display)
        throw Failure{"this driver was started without drawing"};
    tessel::HttpClient::instance().waitUntilIdle();
    if (!director().captureFrame().savePng(file))
        throw Failure{"cannot write " + file};
}

} // namespace drive
