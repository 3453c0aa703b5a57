#pragma once

#include "forms/common/Form.h"

namespace qor {

/// The title screen. It starts the day's bookkeeping, hands out what a new day, an update or a first login has earned,
/// and leads to the main menu.
class FormCoverUI : public Form<FormCoverUI> {
public:
    explicit FormCoverUI(Parameters&& parameters);

private:
    void updateRedPoint();
    void fbReward();
    void initEventListen();
    void offerUpdate();
    void payUpdateReward();
    void switchLanguageOnClick(Name button, const char* tag);
};

} // namespace qor
