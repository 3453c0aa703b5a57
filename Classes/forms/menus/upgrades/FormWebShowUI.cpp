/*
 * Asks the host to show the game's web page over most of the window and waits behind it. A close
 * reported by the host, the form's own button and the back key all end in closing the form.
 */
#include "forms/menus/upgrades/FormWebShowUI.h"

#include "app/GameSettings.h"
#include "app/host/Host.h"
#include "app/host/QorSDK.h"
#include "data/GameData.h"
#include "tessel/loop/Director.h"
#include "tessel/loop/View.h"

namespace qor {

namespace {

constexpr const char* CLOSE_BUTTON = "or3";
constexpr float CLOSE_BUTTON_DELAY = 0.5f;

// Shares of the window's width and height.
constexpr double PAGE_MARGIN = 0.1;
constexpr double PAGE_EXTENT = 0.8;

void showPage() {
    const tessel::Size frame = tessel::Director::instance().getView()->getFrameSize();
    // In a 1000 by 500 frame the page starts at (100, 50) and measures 800 by 400.
    const auto pixels = [](float length, double share) { return static_cast<int>(length * share); };
    Host::current().showWebView(GameSettings::current().titlePage, pixels(frame.width, PAGE_MARGIN),
                                pixels(frame.height, PAGE_MARGIN), pixels(frame.width, PAGE_EXTENT),
                                pixels(frame.height, PAGE_EXTENT));
}

} // namespace

FormWebShowUI::FormWebShowUI(Parameters&& parameters) : Form(std::move(parameters)) {
    hide(CLOSE_BUTTON);
    // Set before the page opens, so that an early close is not missed. The handler is static, so
    // it reaches the form through its watcher.
    QorSDK::onWebViewCloseResult_ = getWatcher().guard([this] { close(); });
    showPage();
    after(CLOSE_BUTTON_DELAY, [this] {
        show(CLOSE_BUTTON);
        GameData::getInstance().setWebviewShow(false);
    });
    onClick(CLOSE_BUTTON, [this] { closePage(); });
    onBackKey([this] { closePage(); });
}

void FormWebShowUI::closePage() {
    if (!GameData::getInstance().showWebView)
        Host::current().closeWebView();
    close();
}

} // namespace qor
