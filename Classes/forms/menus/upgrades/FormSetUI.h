#pragma once

#include "forms/common/Form.h"

namespace qor {

/// The settings: music, sound, the language and the way to the rating.
class FormSetUI : public Form<FormSetUI> {
public:
    explicit FormSetUI(Parameters&& parameters);

private:
    void initUIStatus();
    void showSwitch(Name offBox, bool on, void (*set)(bool on));
};

} // namespace qor
