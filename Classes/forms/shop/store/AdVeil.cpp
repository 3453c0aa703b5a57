/*
 * Starts a timer in its constructor and, when that fires, closes the veil first and then runs the
 * ad work.
 */
#include "forms/shop/store/AdVeil.h"

namespace qor {

namespace {

constexpr float PAUSE_SECONDS = 1.2f;

} // namespace

AdVeil::AdVeil(Parameters&& parameters, Work showAd) : FormBase(std::move(parameters)) {
    ignoreBackKey("the wait closes itself and has the ad shown");
    after(PAUSE_SECONDS, [this, showAd = std::move(showAd)] {
        close();
        showAd();
    });
}

} // namespace qor
