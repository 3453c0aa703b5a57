#pragma once

#include "forms/common/Form.h"

namespace qor {

/// The store: one page of coins and jewels and one of packs, all for real money.
class FormShopUI : public Form<FormShopUI> {
public:
    explicit FormShopUI(Parameters&& parameters);

private:
    /// A product, with the label that shows its price and the button that buys it.
    struct Article {
        int product;
        const char* priceLabel;
        const char* button;
    };

    void buildPackPage();
    void buildCoinPage();
    std::vector<cc::UIBase*> sell(cc::UIBase* page, std::initializer_list<Article> articles);
    void showPage(bool coins);

    // These belong to their pages.
    std::vector<cc::UIBase*> packButtons;
    std::vector<cc::UIBase*> coinButtons;
};

} // namespace qor
