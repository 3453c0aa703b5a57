#pragma once

#include "forms/common/Form.h"

namespace qor {

/// Pays the jewels for the first social login, once.
class FormFBSucessRewardUI : public Form<FormFBSucessRewardUI> {
public:
    explicit FormFBSucessRewardUI(Parameters&& parameters);
};

} // namespace qor
