#pragma once

#include "forms/common/Form.h"

namespace qor {

/// The choice of a ship, which is one flight with another plane. A ship that is not in stock is bought and loaded at
/// once.
class FormChoosePlanePropUI : public Form<FormChoosePlanePropUI> {
public:
    explicit FormChoosePlanePropUI(Parameters&& parameters);

private:
    void initUIStatus();
    void showLotteryy();
    void choose(int plane);
    void directUseProp();

    int chosenPlane = 0;
};

} // namespace qor
