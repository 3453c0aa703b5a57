/*
 * Opens shop forms on a layout that has none of their controls and checks that they neither crash
 * nor give the player anything. A helper registers a form class under the one bare layout name and
 * pops it up; another chains that with a refresh, a wait and a return to the cover, so that every
 * form starts from the same place. The second test opens the race forms in the order line-up,
 * result, box, because the result needs the record that the line-up leaves in PVEDataManager.
 */
#include "data/PVEDataManager.h"
#include "forms/common/Navigation.h"
#include "forms/shop/events/FormChristmasEndUI.h"
#include "forms/shop/events/FormChristmasGiftUI.h"
#include "forms/shop/events/FormChristmasUI.h"
#include "forms/shop/events/FormHalloweenGiftUI.h"
#include "forms/shop/offers/FormGetCallBackUI.h"
#include "forms/shop/offers/FormGift3UI.h"
#include "forms/shop/offers/FormGiftUI.h"
#include "forms/shop/offers/FormRemoveADOneDayUI.h"
#include "forms/shop/offers/FormRemoveADsUI.h"
#include "forms/shop/offers/FromAthenaPackUI.h"
#include "forms/shop/pvp/FormMatchUI.h"
#include "forms/shop/pvp/FormOpenPvpBoxUI.h"
#include "forms/shop/pvp/FormPvpDataUI.h"
#include "forms/shop/pvp/FormPvpMineUI.h"
#include "forms/shop/pvp/FormPvpRankUpUI.h"
#include "forms/shop/pvp/FormPvpShopUI.h"
#include "forms/shop/pvp/FormPvpUI.h"
#include "forms/shop/pvp/FormPvpWin.h"
#include "forms/shop/rewards/FormBoxUI.h"
#include "forms/shop/rewards/FormEpicBoxRewardUI.h"
#include "forms/shop/rewards/FormGetBossRewardUI.h"
#include "forms/shop/rewards/FormGetSignItemUI.h"
#include "forms/shop/rewards/FormLottery1UI.h"
#include "forms/shop/rewards/FormLotteryUI.h"
#include "forms/shop/rewards/FormNormalBoxRewardUI.h"
#include "forms/shop/rewards/FormSignInUI.h"
#include "forms/shop/rewards/FormTaskAndAchievementUI.h"
#include "forms/shop/store/FormADsUsUI.h"
#include "forms/shop/store/FormBuyTryPlaneUI.h"
#include "forms/shop/store/FormCDkeyUI.h"
#include "forms/shop/store/FormGetItemUI.h"
#include "forms/shop/store/FormMoneyUI.h"
#include "forms/shop/store/FormPropShopUI.h"
#include "forms/shop/store/FormShopUI.h"
#include "qorCore/component/ui/UIManager.h"
#include "tests/drive/Driver.h"
#include "tests/drive/Screen.h"
#include "tests/forms/shop/Holdings.h"

#include <gtest/gtest.h>

namespace {

using namespace qor;

/// Forms on a layout that has none of their controls, as another pack might.
class BareForms : public testing::Test {
protected:
    BareForms() { game.run("set showteach 1\n set setlanguage en\n wait cover"); }

    template <class Form>
    void open() {
        // One name serves all the forms, so the class is registered anew right before its pop-up
        // is created.
        constexpr const char* BARE_LAYOUT = "pvp_match";
        cc::UIManager::getInstance().registUICustomControlCreateFunc(
            BARE_LAYOUT, BARE_LAYOUT, [](FormBase::Parameters parameters) { Form::create(std::move(parameters)); });
        // A fatal assertion returns from this function alone; the caller still goes on to its next
        // step.
        ASSERT_TRUE(openPopUp(BARE_LAYOUT));
    }

    void closeAll() {
        // Also takes off whatever the form opened over itself. It ends only when the cover is on
        // top, so the scene must not have changed.
        while (drive::topForm() != "cover")
            cc::UIManager::getInstance().removePopUpForm();
        game.frames(3);
    }

    // The fold over the comma runs from left to right: a form is opened, refreshed, left to run
    // and closed before the next class is registered.
    template <class... Forms>
    void visit() {
        ((open<Forms>(), fireRefresh(), game.frames(70), closeAll()), ...);
    }

    drive::Driver game;
};

TEST_F(BareForms, RunAndGiveNothing) {
    // With 37 bells waiting, a form that banked them would move totalBellCount off 0.
    GameData::getInstance().battleBellCount = 37;
    const Holdings gains = gainsOf([&] {
        visit<FormADsUsUI, FormBoxUI, FormBuyTryPlaneUI, FormCDkeyUI, FormChristmasEndUI, FormChristmasGiftUI,
              FormChristmasUI, FormEpicBoxRewardUI, FormGetBossRewardUI, FormGetCallBackUI, FormGetItemUI,
              FormGetSignItemUI, FormGift3UI, FormGiftUI, FormHalloweenGiftUI, FormLottery1UI, FormLotteryUI,
              FormMoneyUI, FormNormalBoxRewardUI, FormPropShopUI, FormPvpDataUI, FormPvpMineUI, FormPvpRankUpUI,
              FormPvpShopUI, FormPvpUI, FormRemoveADOneDayUI, FormRemoveADsUI, FormShopUI, FormSignInUI,
              FormTaskAndAchievementUI, FromAthenaPackUI>();
    });
    EXPECT_EQ(gains, Holdings{});
    EXPECT_EQ(GameData::getInstance().totalBellCount, 0);
}

TEST_F(BareForms, ARaceIsLinedUpBookedAndPaidAllTheSame) {
    auto& pvp = PVEDataManager::getInstance();
    pvp.paraDataLocal();
    open<FormMatchUI>();
    game.frames(45);
    closeAll();
    // Fatal, because the lines below take the last racer and write through ownRecord.
    ASSERT_EQ(pvp.racers.size(), 6u);
    ASSERT_TRUE(pvp.ownRecord);
    EXPECT_EQ(pvp.racers.back(), pvp.ownRecord);

    // A single score, high enough for first place, which the check of lastPlace relies on.
    pvp.ownRecord->scores = {1'000'000};
    open<FormPvpWin>();
    game.frames(110);
    // The race is still unbooked after 110 frames and booked after 118, so these two checks pin
    // the moment between them.
    EXPECT_EQ(pvp.totalCount, 0);
    game.frames(8);
    EXPECT_EQ(std::tuple(pvp.totalCount, pvp.lastPlace, pvp.pvpStar), std::tuple(1, 1, 1));

    open<FormOpenPvpBoxUI>();
    // No frame runs after opening, so the coins must be booked as the form opens.
    EXPECT_EQ(pvp.pvpCoin, 30);
}

} // namespace
