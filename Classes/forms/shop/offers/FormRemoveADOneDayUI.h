#pragma once

#include "forms/common/Form.h"
#include "forms/common/VideoOffer.h"

namespace qor {

/// Offers a day without interstitials for a video. When none loads, an interstitial stands in for it.
class FormRemoveADOneDayUI : public Form<FormRemoveADOneDayUI> {
public:
    explicit FormRemoveADOneDayUI(Parameters&& parameters);

private:
    void offerAnywayAfterWaiting(VideoOffer::State state);
    void playVideo();
    void removeAdsForToday();

    VideoOffer video{this,
                     MovieType::RemoveAdsOneDay,
                     {.button = "or3", .noNetwork = "or6", .waiting = "or5", .hiddenOnPlay = "or7"}};
};

} // namespace qor
