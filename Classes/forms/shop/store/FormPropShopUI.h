#pragma once

#include "forms/common/Form.h"

namespace qor {

/// Sells, for coins, the one prop or plane ship that its opener left in `GameData::buyItemIndex`.
class FormPropShopUI : public Form<FormPropShopUI> {
public:
    explicit FormPropShopUI(Parameters&& parameters);

private:
    void buy(int index, int price);
};

} // namespace qor
