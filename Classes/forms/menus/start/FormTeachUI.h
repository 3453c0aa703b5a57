#pragma once

#include "forms/common/Form.h"

namespace qor {

/// Shows a new player how to steer. The battle opens it, and starts the level when it goes.
class FormTeachUI : public Form<FormTeachUI> {
public:
    explicit FormTeachUI(Parameters&& parameters);

private:
    /// A finger put down anywhere ends the lesson, and is left to the battle, so that the drag it begins steers.
    void endOnFirstTouch();
};

} // namespace qor
