#pragma once

#include "tessel/base/Geometry.h"
#include "tessel/loop/Application.h"

#include <memory>
#include <string>

union SDL_Event;

namespace tessel {

/// A resizable desktop window. The mouse is the finger, Esc is the back key, and minimising is going to the background.
class Window {
public:
    static constexpr const char* NO_DISPLAY = "There is no display to open a window on.";

    /// Whether there is a display that a window can be opened on, asked without opening one.
    static bool hasDisplay();
    /// Installs a view with a frame of that many pixels. Null, and the reason in `error`, when there is no display.
    static std::unique_ptr<Window> open(const std::string& title, const Size& frameSize,
                                        const GLContextAttributes& attributes, std::string& error);
    ~Window();

    /// Launches the application and runs frames at the pace of the animation interval, until the Director ends or the
    /// window is closed; then shuts the Director down. False when the launch failed.
    bool run(Application& application);

private:
    struct Context;

    explicit Window(std::unique_ptr<Context> context);
    void handle(const SDL_Event& event, Application& application);
    void handleWindowEvent(const SDL_Event& event, Application& application);
    Vec2 toView(int x, int y) const;
    void measureSurface() const;

    std::unique_ptr<Context> context;
};

} // namespace tessel
