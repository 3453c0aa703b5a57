#pragma once

#include "forms/common/Form.h"

namespace qor {

/// Holds the battle still for as long as it is open. Closing it resumes the battle after a countdown.
class FormPauseUI : public Form<FormPauseUI> {
public:
    explicit FormPauseUI(Parameters&& parameters);

    void onEnter() override;
    void onExit() override;

private:
    void initUIStatus();
    /// The box is ticked while its channel is off.
    void initMuteBox(Name checkBox, bool on, void (*apply)(bool on));
    void quit();

    bool quitting = false;
};

} // namespace qor
