#pragma once

#include "forms/common/Form.h"

namespace qor {

/// Says that there is no network.
class FormNetworkTipsUI : public Form<FormNetworkTipsUI> {
public:
    explicit FormNetworkTipsUI(Parameters&& parameters);
};

} // namespace qor
