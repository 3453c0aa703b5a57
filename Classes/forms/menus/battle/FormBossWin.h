#pragma once

#include "forms/common/Form.h"
#include "forms/menus/battle/PromotionIcon.h"

namespace qor {

/// The result of a won boss battle. It records the pass and pays as it opens: coins, and with luck a jewel.
class FormBossWin : public Form<FormBossWin> {
public:
    explicit FormBossWin(Parameters&& parameters);

private:
    void initUIStatus();
    void showAD();

    PromotionIcon promotion;
};

} // namespace qor
