#pragma once

#include "forms/shop/rewards/BoxOpening.h"

namespace qor {

/// Opens a normal box: a prop, a ship, and debris or coins. The very first one holds coins.
class FormNormalBoxRewardUI : public cc::CreateSimpleT<FormNormalBoxRewardUI, BoxOpening> {
public:
    explicit FormNormalBoxRewardUI(Parameters&& parameters);
};

} // namespace qor
