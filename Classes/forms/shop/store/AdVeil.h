#pragma once

#include "forms/common/FormBase.h"

namespace qor {

/// A waiting screen that warns of an ad: after a short pause it closes and has the ad shown.
class AdVeil : public FormBase {
public:
    AdVeil(Parameters&& parameters, Work showAd);

protected:
    static constexpr const char* INTERSTITIAL_PLACE = "passlevel";
};

} // namespace qor
