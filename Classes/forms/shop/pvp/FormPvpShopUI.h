#pragma once

#include "forms/common/Form.h"
#include "forms/common/VideoOffer.h"
#include "forms/shop/pvp/PvpShopStock.h"

namespace qor {

/// Sells six goods for PvP coins, each once. New ones come every three hours; a video brings others now, and the new
/// ones sooner.
class FormPvpShopUI : public Form<FormPvpShopUI> {
public:
    explicit FormPvpShopUI(Parameters&& parameters);

private:
    void initInfo();
    void paraData();
    void initData();
    void initUI();
    void fillCell(cc::UIBase* cell, int slot);
    void showAlreadyBuy();
    void buy(int slot);
    void startCountdown();
    void refreshTime();
    void onVideoWatched();

    PvpShopStock stock;
    VideoOffer video{
        this, MovieType::PvpShop, {.button = "or28", .noNetwork = "or52", .waiting = "or51", .hiddenOnPlay = "or53"}};
};

} // namespace qor
