#pragma once

#include "forms/common/Form.h"

namespace qor {

/// The display over a battle. The battle fills in its numbers; the form itself only offers the pause button.
class FormGameL : public Form<FormGameL> {
public:
    explicit FormGameL(Parameters&& parameters);

    /// Goes on while the battle is paused.
    int getFrameCount() const { return frameCount; }
    void update(float) override { ++frameCount; }

private:
    int frameCount = 0;
};

} // namespace qor
