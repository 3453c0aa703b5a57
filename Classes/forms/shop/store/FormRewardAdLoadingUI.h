#pragma once

#include "forms/shop/store/AdVeil.h"

namespace qor {

/// The veil before a rewarded video, or before the interstitial that stands in for it.
class FormRewardAdLoadingUI : public cc::CreateSimpleT<FormRewardAdLoadingUI, AdVeil> {
public:
    explicit FormRewardAdLoadingUI(Parameters&& parameters);

private:
    static void showVideo();
};

} // namespace qor
