#include "forms/shop/store/AdVeil.h"

namespace qor {

namespace {

constexpr float PAUSE_SECONDS = 1.2f;

} // namespace

AdVeil::AdVeil(Parameters&& parameters, Work showAd) : FormBase(std::move(parameters)) {
    after(PAUSE_SECONDS, [this, showAd = std::move(showAd)] {
        close();
        showAd();
    });
}

} // namespace qor
