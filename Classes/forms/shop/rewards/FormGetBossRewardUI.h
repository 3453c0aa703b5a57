#pragma once

#include "forms/common/Form.h"

namespace qor {

/// Shows the reward for a boss, which the main menu has granted.
class FormGetBossRewardUI : public Form<FormGetBossRewardUI> {
public:
    explicit FormGetBossRewardUI(Parameters&& parameters);
};

} // namespace qor
