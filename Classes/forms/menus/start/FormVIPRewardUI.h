#pragma once

#include "forms/common/Form.h"

namespace qor {

/// The daily jewels of a player who has paid to remove the ads. Opening it grants them.
class FormVIPRewardUI : public Form<FormVIPRewardUI> {
public:
    explicit FormVIPRewardUI(Parameters&& parameters);
};

} // namespace qor
