#pragma once

#include "forms/common/Form.h"

namespace qor {

/// Shows the reward of the day that was just signed.
class FormGetSignItemUI : public Form<FormGetSignItemUI> {
public:
    explicit FormGetSignItemUI(Parameters&& parameters);

    /// Grants the reward of a day from 1 to 28, and nothing for any other.
    static void getReward(int day);

private:
    void initUIStatus();
};

} // namespace qor
