#pragma once

#include "forms/common/Form.h"

namespace qor {

/// Sells the two Christmas gifts: a heap of coins, and the season's plane.
class FormChristmasGiftUI : public Form<FormChristmasGiftUI> {
public:
    explicit FormChristmasGiftUI(Parameters&& parameters);

private:
    void showPlaneOffer();
};

} // namespace qor
