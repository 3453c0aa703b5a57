#pragma once

#include "forms/common/Form.h"
#include "forms/common/VideoOffer.h"

namespace qor {

/// The hub of the Christmas event: a shop of five goods for bells, chests for the bells gathered in all, and the way
/// into the event's battle.
class FormChristmasUI : public Form<FormChristmasUI> {
public:
    explicit FormChristmasUI(Parameters&& parameters);

private:
    void paraData();
    void refreshData(bool firstEver);
    void initUIInfo();
    /// The table row on sale in a slot.
    std::optional<int> rowInSlot(int slot) const;
    void buy(int slot);

    void restock();
    void refreshShop();
    void showAd();

    void showBells();
    void showProgress();
    void openChest(int chest);

    /// Table rows, by slot.
    std::vector<int> stock;
    VideoOffer video{this, MovieType::ChristmasShop, {.button = "or24", .noNetwork = "or26", .waiting = "or25"}};
};

} // namespace qor
