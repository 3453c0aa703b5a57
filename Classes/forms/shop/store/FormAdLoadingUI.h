#pragma once

#include "forms/shop/store/AdVeil.h"

namespace qor {

/// The veil before an interstitial.
class FormAdLoadingUI : public cc::CreateSimpleT<FormAdLoadingUI, AdVeil> {
public:
    explicit FormAdLoadingUI(Parameters&& parameters);

private:
    static void showPendingInterstitial();
};

} // namespace qor
