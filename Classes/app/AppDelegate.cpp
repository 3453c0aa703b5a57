/*
 * Launches the game and relays background and foreground changes. At launch the view, frame
 * interval and server addresses are set first, then the design resolution, and the preload scene
 * runs last, so it starts with all of them in place. Going to the background stops animation,
 * tells the ads and pauses audio; coming back undoes this in the same order.
 */
#include "app/AppDelegate.h"

#include "app/GameSettings.h"
#include "app/ads/ADs.h"
#include "app/online/DcUtil.h"
#include "app/scenes/PreloadScene.h"
#include "data/GameRules.h"
#include "qorCore/component/base/GlobleConfig.h"
#include "qorCore/component/server/ServerFunction.h"
#include "tessel/audio/Audio.h"
#include "tessel/base/Log.h"
#include "tessel/loop/Director.h"
#include "tessel/loop/View.h"

namespace {

constexpr tessel::Size DESIGN_SIZE{qor::DESIGN_WIDTH, qor::DESIGN_HEIGHT};

std::unique_ptr<AppDelegate> installed;

void useServerSettings() {
    const auto& settings = GameSettings::current();
    DcUtil::dotUrl = settings.analyticsUrl;
    cc::ServerFunction::defaultBaseAddress = settings.serviceUrl;
    cc::ServerFunction::challengeAddress = settings.challengeUrl;
    cc::ServerFunction::countryAddress = settings.countryUrl;
}

// Compares the two aspect ratios by cross-multiplying, which avoids a division. A frame with the
// design's height but twice its width gives a positive difference, hence FixedHeight; equal ratios
// give exactly 0 and ShowAll.
tessel::FitPolicy policyFor(tessel::Size frame) {
    const float wider = frame.width * DESIGN_SIZE.height - frame.height * DESIGN_SIZE.width;
    if (wider == 0)
        return tessel::FitPolicy::ShowAll;
    return wider > 0 ? tessel::FitPolicy::FixedHeight : tessel::FitPolicy::FixedWidth;
}

} // namespace

AppDelegate& AppDelegate::install() {
    tessel::log("Starting %s", TITLE);
    installed = std::make_unique<AppDelegate>();
    return *installed;
}

void AppDelegate::uninstall() {
    installed.reset();
}

AppDelegate::~AppDelegate() {
    tessel::Audio::instance().closeDevice();
}

bool AppDelegate::applicationDidFinishLaunching() {
    auto& director = tessel::Director::instance();
    // A view that is already set is kept; one is created only when the director has none.
    if (!director.getView())
        director.setView(tessel::View::create(TITLE));
    director.setAnimationInterval(qor::FRAME_SECONDS);
    setUpConsole();
    useServerSettings();

    tessel::View& view = *director.getView();
    view.setDesignResolutionSize(DESIGN_SIZE, policyFor(view.getFrameSize()));
    // Read back from the view rather than taken from DESIGN_SIZE, so the config holds whatever the
    // view reports once the policy is applied.
    cc::GlobleConfig::getInstance().setDesignResolutionSize(view.getDesignResolutionSize());
    director.runWithScene(qor::PreloadScene::create());
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    tessel::Director::instance().stopAnimation();
    ADs::getInstance().enterBackground();
    tessel::Audio::instance().pauseAll();
}

void AppDelegate::applicationWillEnterForeground() {
    tessel::Director::instance().startAnimation();
    ADs::getInstance().enterForeground();
    tessel::Audio::instance().resumeAll();
}
