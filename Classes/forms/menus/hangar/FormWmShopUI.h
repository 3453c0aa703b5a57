#pragma once

#include "forms/common/Form.h"

namespace qor {

/// The hangar's plane shop: a list of all 35 levels, each an `airPlaneCell`.
class FormWmShopUI : public Form<FormWmShopUI> {
public:
    explicit FormWmShopUI(Parameters&& parameters);

private:
    void initWmCoin();
    void initShopUI();

    bool closing = false;
};

} // namespace qor
