#pragma once

#include "forms/common/Form.h"

namespace qor {

/// Opens the box that a place in a race has earned, pays its three prizes and leads back to the main menu.
class FormOpenPvpBoxUI : public Form<FormOpenPvpBoxUI> {
public:
    explicit FormOpenPvpBoxUI(Parameters&& parameters);

private:
    void initUI();
    void showReward();
    void refreshRewardInfo(int prize, std::optional<int> row);

    int place = 0;
};

} // namespace qor
