#pragma once

#include "forms/common/Form.h"
#include "forms/common/VideoOffer.h"

namespace qor {

/// The offer of the hangar's UFO: king boxes or a rain of coins for a video, in turn. The hangar pays it.
class FormUFOUI : public Form<FormUFOUI> {
public:
    explicit FormUFOUI(Parameters&& parameters);

private:
    struct Offer;

    static const Offer& randUFOtype();
    static const Offer& chooseOffer();

    const Offer& offer;
    VideoOffer video;
};

} // namespace qor
