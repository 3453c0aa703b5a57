#pragma once

#include "forms/common/Form.h"

namespace qor {

/// Sells three Halloween packs, once each, and gives debris as the money spent on them passes three marks.
class FormHalloweenGiftUI : public Form<FormHalloweenGiftUI> {
public:
    explicit FormHalloweenGiftUI(Parameters&& parameters);

private:
    void showPacks();
    void bookPurchase(int product);
    void showProgress();
    void giveDueGifts();
};

} // namespace qor
