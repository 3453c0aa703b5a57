#pragma once

#include "forms/common/Form.h"
#include "forms/common/VideoOffer.h"

namespace qor {

/// The jewel UFO: offers jewels for a video. The main menu pays them and closes this pop-up.
class FormJewelADUI : public Form<FormJewelADUI> {
public:
    explicit FormJewelADUI(Parameters&& parameters);

private:
    VideoOffer video{
        this, MovieType::Jewel, {.button = "or4", .noNetwork = "or9", .waiting = "or6", .hiddenOnPlay = "or7"}};
};

} // namespace qor
