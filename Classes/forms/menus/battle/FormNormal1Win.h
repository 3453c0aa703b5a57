#pragma once

#include "forms/common/Form.h"
#include "forms/menus/battle/DoubleCoinOffer.h"
#include "forms/menus/battle/PromotionIcon.h"

namespace qor {

/// The result of a won level. It records the pass, offers the coins, and leads on to the win wheel or the map.
class FormNormal1Win : public Form<FormNormal1Win> {
public:
    explicit FormNormal1Win(Parameters&& parameters);

private:
    void eventStatistics();
    void initUI();
    void popAD();
    void initUIStatus();
    void initButtom();
    void addStar();
    void refreshUI();
    void showLottery();
    /// The first levels can be set to offer no video.
    bool isShortScreen() const;

    int level;
    int difficulty;
    DoubleCoinOffer offer;
    PromotionIcon promotion;
};

} // namespace qor
