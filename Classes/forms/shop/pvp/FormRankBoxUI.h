#pragma once

#include "forms/common/Form.h"

namespace qor {

/// The reward of each PvP tier, which is claimed once after the tier was first reached.
class FormRankBoxUI : public Form<FormRankBoxUI> {
public:
    explicit FormRankBoxUI(Parameters&& parameters);

private:
    void initUI();
    void showTier(int tier);
    void getReward(int tier);
};

} // namespace qor
