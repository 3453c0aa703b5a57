#pragma once

#include "forms/common/Form.h"

namespace qor {

/// The player's stock of normal and epic boxes: buys them for jewels or coins, and opens them.
class FormBoxUI : public Form<FormBoxUI> {
public:
    explicit FormBoxUI(Parameters&& parameters);

private:
    void offerLegendPack();
    void initUIStatus();
    void refreshButton();
    void initInfo();
};

} // namespace qor
