#pragma once

#include "tessel/loop/Application.h"

/// The game as its host sees it: something to launch, and to tell of background and foreground.
class AppDelegate : public tessel::Application {
public:
    static constexpr const char* TITLE = "FreshJet";
    /// What the game's view asks of its GL context.
    static constexpr tessel::GLContextAttributes GL_CONTEXT{
        .red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .multisampling = 0};

    /// The application-init hook. The new delegate replaces and destroys an earlier one.
    static AppDelegate& install();
    static void uninstall();
    ~AppDelegate() override;

protected:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    /// For a build that wants a debugging console.
    virtual void setUpConsole() {}
};
