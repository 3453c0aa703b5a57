#pragma once

#include <optional>

namespace tessel {

enum class Language {
    English = 0,
    Chinese = 1,
    French = 2,
    Italian = 3,
    German = 4,
    Spanish = 5,
    Dutch = 6,
    Russian = 7,
    Korean = 8,
    Japanese = 9,
};

/// What a window asks of its GL context, in bits, before the context exists.
struct GLContextAttributes {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 8;
    int depth = 24;
    int stencil = 8;
    /// Samples a pixel; 0 for none.
    int multisampling = 0;
};

/// The base of a game's delegate, which hears of launch, background and foreground. Whoever runs the frames (a window,
/// a test) calls the public operations.
class Application {
public:
    virtual ~Application() = default;

    /// False when the game could not start.
    bool launch() { return applicationDidFinishLaunching(); }
    /// Cancels the touches, tells the delegate and commits the key-value store. Nothing when already there.
    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return inBackground; }

    /// The device's language, from the locale variables; English when it is none of ours.
    static Language getCurrentLanguage();
    /// Answers for the device from now on; nothing gives the choice back to the locale.
    static void setCurrentLanguage(std::optional<Language> language);

protected:
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

private:
    bool inBackground = false;
};

} // namespace tessel
