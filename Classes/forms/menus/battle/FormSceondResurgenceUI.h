#pragma once

#include "forms/common/Form.h"
#include "forms/menus/battle/Revival.h"

namespace qor {

/// The offer after the second death in a level or boss battle: fly on for a jewel.
class FormSceondResurgenceUI : public Form<FormSceondResurgenceUI> {
public:
    explicit FormSceondResurgenceUI(Parameters&& parameters);

private:
    void initUIStatus();

    Revival revival{*this};
};

} // namespace qor
