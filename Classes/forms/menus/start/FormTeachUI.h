#pragma once

#include "forms/common/Form.h"

namespace qor {

/// Shows a new player how to steer. The battle opens it.
class FormTeachUI : public Form<FormTeachUI> {
public:
    explicit FormTeachUI(Parameters&& parameters) : Form(std::move(parameters)) {
        ignoreBackKey("the lesson ends when the player has steered");
    }
};

} // namespace qor
