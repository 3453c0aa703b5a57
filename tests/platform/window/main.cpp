// A window that prints what reaches it, one line for each event, for window-test.sh.

#include "tessel/events/EventDispatcher.h"
#include "tessel/loop/Application.h"
#include "tessel/loop/Director.h"
#include "tessel/loop/View.h"
#include "tessel/render/Image.h"
#include "tessel/scene/ClippingNode.h"
#include "tessel/scene/ColorLayer.h"
#include "tessel/scene/Scene.h"
#include "tessel/window/Window.h"

#include <cmath>
#include <iostream>

namespace {

using namespace tessel;

constexpr Size DESIGN_SIZE{480, 854};

// Rounded to whole numbers, so that a touch prints the same text despite small fractions from
// scaling.
void printTouch(const char* phase, const Touch* touch) {
    std::cout << phase << ' ' << std::lround(touch->getLocation().x) << ' ' << std::lround(touch->getLocation().y)
              << '\n';
}

/// The surface's size, and its middle row at every eighth of its width: 'R' for red, '.' for anything else.
void printSurface() {
    const Image shot = Director::instance().captureFrame();
    std::cout << "surface " << shot.getWidth() << ' ' << shot.getHeight() << ' ';
    // Samples the centre of each eighth: at a width of 480 these are 30, 90 and so on to 450. Red
    // ends at 360 there, which gives "RRRRRR..".
    for (int eighth = 0; eighth < 8; ++eighth)
        std::cout << (shot.at(shot.getWidth() * (2 * eighth + 1) / 16, shot.getHeight() / 2) == Color4B::RED ? 'R'
                                                                                                             : '.');
    std::cout << '\n';
}

// The handlers capture nothing, so they stay valid after this function returns.
void listen(Scene* scene) {
    auto* touches = TouchListener::create();
    touches->onTouchBegan = [](Touch* touch, Event*) {
        printTouch("down", touch);
        return true;
    };
    touches->onTouchMoved = [](Touch* touch, Event*) { printTouch("move", touch); };
    touches->onTouchEnded = [](Touch* touch, Event*) { printTouch("up", touch); };

    auto* keys = KeyListener::create();
    // Enter and End act on release and after their own key line, so "surface" always follows the
    // line of the key that asked for it.
    keys->onKeyReleased = [](KeyCode key, Event*) {
        std::cout << "key " << static_cast<int>(key) << '\n';
        if (key == KeyCode::Enter)
            printSurface();
        if (key == KeyCode::End)
            Director::instance().end();
    };

    auto* typing = TextInputListener::create();
    typing->onText = [](const std::string& text, Event*) { std::cout << "text " << text << '\n'; };
    // The list's type is spelled out because the three pointers differ in type and a plain braced
    // list could not be deduced.
    for (EventListener* listener : std::initializer_list<EventListener*>{touches, keys, typing})
        scene->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, scene);
}

class Probe : public Application {
    bool applicationDidFinishLaunching() override {
        // The design size equals the size the window is opened with, so at first one unit should
        // match one unit of the window.
        Director::instance().getView()->setDesignResolutionSize(DESIGN_SIZE, FitPolicy::ShowAll);
        Scene* scene = Scene::create();
        // Red through a stencil over the left three quarters.
        Node* clip = ClippingNode::create(ColorLayer::create(Color4B::WHITE, 360, DESIGN_SIZE.height));
        clip->addChild(ColorLayer::create(Color4B::RED));
        scene->addChild(clip);
        // Scheduled rather than printed here, so that the line tells the reader the loop is at
        // work and not merely that launching began.
        scene->scheduleOnce([](float) { std::cout << "running\n"; }, 0, "running");
        listen(scene);
        Director::instance().runWithScene(scene);
        return true;
    }

    void applicationDidEnterBackground() override { std::cout << "background\n"; }
    void applicationWillEnterForeground() override { std::cout << "foreground\n"; }
};

} // namespace

int main() {
    // Flushes after each output. Into a pipe the lines would otherwise wait in a buffer, and a
    // script reading along would not see them in time.
    std::cout << std::unitbuf;
    std::string error;
    const std::unique_ptr<Window> window = Window::open("Probe", DESIGN_SIZE, {}, error);
    // The reason goes to the same output as the events, and the exit code is 1 here as well as
    // when run reports failure.
    if (!window) {
        std::cout << error << '\n';
        return 1;
    }
    // Declared after the window, so it is destroyed before it.
    Probe probe;
    return window->run(probe) ? 0 : 1;
}
