#pragma once

#include "forms/common/Form.h"

namespace qor {

/// Any of the help pop-ups: each has a layout of its own, and all of them this class.
class FormWenHaoUI : public Form<FormWenHaoUI> {
public:
    explicit FormWenHaoUI(Parameters&& parameters) : Form(std::move(parameters)) { closeOnBackKey(); }
};

} // namespace qor
