#include "forms/FormRegistry.h"

#include "qorCore/component/ui/UIManager.h"

// From the logo to the level map.
#include "forms/menus/FormCoverUI.h"
#include "forms/menus/FormExitUI.h"
#include "forms/menus/FormLanguageUI.h"
#include "forms/menus/FormLoadingUI.h"
#include "forms/menus/FormLogoUI.h"
#include "forms/menus/FormMainMenuUI.h"
#include "forms/menus/FormNetworkTipsUI.h"
#include "forms/menus/FormShowTeachUI.h"
#include "forms/menus/FormTeachUI.h"
#include "forms/menus/FormTipsUI.h"
#include "forms/menus/FormVIPRewardUI.h"
#include "forms/menus/FormWarningUI.h"
#include "forms/menus/FormWenHaoUI.h"

// Into a battle.
#include "forms/menus/FormChoosePlanePropUI.h"
#include "forms/menus/FormGameL.h"
#include "forms/menus/FormMapInUI.h"
#include "forms/menus/FormPauseUI.h"
#include "forms/menus/FormPlaneEnterUI.h"
#include "forms/menus/FormRecommodUI.h"

// Revives and results.
#include "forms/menus/FormBossLose.h"
#include "forms/menus/FormBossWin.h"
#include "forms/menus/FormEndless1Win.h"
#include "forms/menus/FormEndlessRewadeUI.h"
#include "forms/menus/FormFirstResurgenceUI.h"
#include "forms/menus/FormLose.h"
#include "forms/menus/FormLose4UI.h"
#include "forms/menus/FormNormal1Win.h"
#include "forms/menus/FormSceondResurgenceUI.h"

// Upgrades, settings and profile.
#include "forms/menus/FormRateUsUI.h"
#include "forms/menus/FormSetUI.h"
#include "forms/menus/FormUpgradeADUI.h"
#include "forms/menus/FormUpgradeUI.h"
#include "forms/menus/FormUserInfoUI.h"
#include "forms/menus/FormWebShowUI.h"
#include "forms/menus/FormWmUpgradeUI.h"

// The hangar.
#include "forms/menus/Form10DrawBoxUI.h"
#include "forms/menus/Form1DrawBoxUI.h"
#include "forms/menus/FormOfflineUI.h"
#include "forms/menus/FormRecycleUsUI.h"
#include "forms/menus/FormUFOUI.h"
#include "forms/menus/FormUnlockFreshJetUI.h"
#include "forms/menus/FormWingmanUI.h"
#include "forms/menus/FormWmLuckyBxoUI.h"
#include "forms/menus/FormWmShopUI.h"

// The shop and its offers.
#include "forms/shop/FormADsUsUI.h"
#include "forms/shop/FormAdLoadingUI.h"
#include "forms/shop/FormBuyTryPlaneUI.h"
#include "forms/shop/FormCDkeyUI.h"
#include "forms/shop/FormFBSucessRewardUI.h"
#include "forms/shop/FormGetCallBackUI.h"
#include "forms/shop/FormGetItemUI.h"
#include "forms/shop/FormGift1UI.h"
#include "forms/shop/FormGift2UI.h"
#include "forms/shop/FormGift3UI.h"
#include "forms/shop/FormGiftUI.h"
#include "forms/shop/FormJewelADUI.h"
#include "forms/shop/FormMoneyUI.h"
#include "forms/shop/FormPropShopUI.h"
#include "forms/shop/FormRemoveADOneDayTipUI.h"
#include "forms/shop/FormRemoveADOneDayUI.h"
#include "forms/shop/FormRemoveADsUI.h"
#include "forms/shop/FormRewardAdLoadingUI.h"
#include "forms/shop/FormShopUI.h"
#include "forms/shop/FormShortCoinAndJewelUI.h"
#include "forms/shop/FromAthenaPackUI.h"
#include "forms/shop/FromSuperPackUI.h"
#include "forms/shop/FromSupplyPackUI.h"
#include "forms/shop/FromTravelingPackUI.h"

// Wheels, boxes and daily rewards.
#include "forms/shop/FormBoxUI.h"
#include "forms/shop/FormEpicBoxRewardUI.h"
#include "forms/shop/FormGetBossRewardUI.h"
#include "forms/shop/FormGetSignItemUI.h"
#include "forms/shop/FormLottery1UI.h"
#include "forms/shop/FormLotteryUI.h"
#include "forms/shop/FormNormalBoxRewardUI.h"
#include "forms/shop/FormSignInUI.h"
#include "forms/shop/FormTaskAndAchievementUI.h"

// PvP.
#include "forms/shop/FormMatchUI.h"
#include "forms/shop/FormMatchingUI.h"
#include "forms/shop/FormOpenPvpBoxUI.h"
#include "forms/shop/FormPvpDataUI.h"
#include "forms/shop/FormPvpMineUI.h"
#include "forms/shop/FormPvpRankUpUI.h"
#include "forms/shop/FormPvpShopUI.h"
#include "forms/shop/FormPvpUI.h"
#include "forms/shop/FormPvpWin.h"
#include "forms/shop/FormRankBoxUI.h"

// Seasonal events.
#include "forms/shop/FormChristmasEndUI.h"
#include "forms/shop/FormChristmasGiftUI.h"
#include "forms/shop/FormChristmasUI.h"
#include "forms/shop/FormHalloweenGiftUI.h"
#include "forms/shop/FormJewelCBellUI.h"

namespace qor {

namespace {

template <class Form>
void add(const char* layout) {
    cc::UIManager::getInstance().registUICustomControlCreateFunc(
        layout, layout, [](cc::CustomControlCreateFuncParameters parameters) { Form::create(std::move(parameters)); });
}

} // namespace

void registerForms() {
    // From the logo to the level map.
    add<FormWarningUI>("48zi");
    add<FormLogoUI>("logo");
    add<FormLoadingUI>("loading");
    add<FormCoverUI>("cover");
    add<FormLanguageUI>("language");
    add<FormExitUI>("quit");
    add<FormMainMenuUI>("interface");
    add<FormTeachUI>("teach");
    add<FormShowTeachUI>("teachitem");
    add<FormTipsUI>("adstixing");
    add<FormVIPRewardUI>("vipzuan");
    add<FormNetworkTipsUI>("online");
    for (const char* help : {"bosswenhao", "boxwenhao", "endlessw1", "luckywen", "gamewen", "shipwen", "upgradew",
                             "dailywen", "zhuanwen", "chouwenhao", "liaowen"})
        add<FormWenHaoUI>(help);

    // Into a battle.
    add<FormMapInUI>("gamein");
    add<FormChoosePlanePropUI>("selectship");
    add<FormRecommodUI>("recommend");
    add<FormPlaneEnterUI>("_enter");
    add<FormGameL>("battle_ui");
    add<FormPauseUI>("pause");

    // Revives and results.
    add<FormFirstResurgenceUI>("saveme");
    add<FormSceondResurgenceUI>("savemezuan");
    add<FormNormal1Win>("win1");
    add<FormLose>("lose");
    add<FormLose4UI>("sssupport");
    add<FormEndless1Win>("endleswin1");
    add<FormEndlessRewadeUI>("general");
    add<FormBossWin>("bosswin");
    add<FormBossLose>("bosslose");

    // Upgrades, settings and profile.
    add<FormUpgradeUI>("upgrade");
    add<FormUpgradeADUI>("zhulijinbi");
    add<FormWmUpgradeUI>("upgrade1");
    add<FormSetUI>("setting");
    add<FormRateUsUI>("appraise");
    add<FormUserInfoUI>("fb_deng");
    add<FormWebShowUI>("web");

    // The hangar.
    add<FormWingmanUI>("wingman");
    add<FormWmShopUI>("zhuanshop");
    add<FormRecycleUsUI>("huishou");
    add<FormUFOUI>("feidie");
    add<FormUnlockFreshJetUI>("zjiesuo");
    add<FormOfflineUI>("offline");
    add<FormWmLuckyBxoUI>("liaojichou");
    add<Form1DrawBoxUI>("danchou");
    add<Form10DrawBoxUI>("10chou");

    // The shop and its offers.
    add<FormShopUI>("shop");
    add<FormPropShopUI>("buyitem");
    add<FormMoneyUI>("money2");
    add<FormShortCoinAndJewelUI>("morestar");
    add<FormGetItemUI>("getitem");
    add<FormGetCallBackUI>("getrichang");
    add<FormRewardAdLoadingUI>("loading2");
    add<FormAdLoadingUI>("loading3");
    add<FormADsUsUI>("ads");
    add<FormJewelADUI>("feidie2");
    add<FormRemoveADOneDayUI>("21quads");
    add<FormRemoveADOneDayTipUI>("doyoulike");
    add<FormFBSucessRewardUI>("fb_reward");
    add<FormGiftUI>("gift_1");
    add<FormCDkeyUI>("R_code");
    add<FormGift1UI>("999bao");
    add<FormGift2UI>("1999bao");
    add<FormGift3UI>("2999bao");
    add<FromSupplyPackUI>("supplypack");
    add<FromTravelingPackUI>("tpack");
    add<FromAthenaPackUI>("yadianna");
    add<FromSuperPackUI>("valuepack");
    add<FormBuyTryPlaneUI>("dazhe399");
    add<FormRemoveADsUI>("ads1111");

    // Wheels, boxes and daily rewards.
    add<FormLotteryUI>("luckybox");
    add<FormLottery1UI>("luckybox1");
    add<FormTaskAndAchievementUI>("taskmenu");
    add<FormBoxUI>("box");
    add<FormNormalBoxRewardUI>("box1");
    add<FormEpicBoxRewardUI>("box2");
    add<FormGetBossRewardUI>("boss_gold");
    add<FormSignInUI>("signin");
    add<FormGetSignItemUI>("getitem_1");

    // PvP.
    add<FormPvpUI>("pvp_zhu");
    add<FormMatchingUI>("pvp_match");
    add<FormMatchUI>("pipei");
    add<FormPvpWin>("pvp_end");
    add<FormPvpDataUI>("pvpdate");
    add<FormPvpRankUpUI>("pvp_updown");
    add<FormRankBoxUI>("pvp_reward");
    add<FormPvpShopUI>("pvp_shop");
    add<FormPvpMineUI>("pvp_mlv");
    add<FormOpenPvpBoxUI>("pvp_xiang1");

    // Seasonal events.
    add<FormChristmasUI>("sdj");
    add<FormChristmasEndUI>("sdj_js");
    add<FormJewelCBellUI>("sdj_dh");
    add<FormChristmasGiftUI>("sdj_lb");
    add<FormHalloweenGiftUI>("wsj");
}

} // namespace qor
