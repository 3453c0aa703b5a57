#pragma once

#include "forms/shop/rewards/BoxOpening.h"

namespace qor {

/// Opens an epic box: a prop, two ships, debris or coins, and debris or jewels.
class FormEpicBoxRewardUI : public cc::CreateSimpleT<FormEpicBoxRewardUI, BoxOpening> {
public:
    explicit FormEpicBoxRewardUI(Parameters&& parameters);
};

} // namespace qor
