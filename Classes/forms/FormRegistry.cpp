/*
 * Ties layout names to the form classes that serve them. registerForms goes through the pairs, and
 * for each one add gives the shared UIManager a callback that calls the class's static create. The
 * create call sits inside the callback, so this code keeps no form and the manager decides when
 * one is made. A new form needs its header included above and a line in registerForms.
 */
#include "forms/FormRegistry.h"

#include "qorCore/component/ui/UIManager.h"

// From the logo to the level map.
#include "forms/menus/start/FormCoverUI.h"
#include "forms/menus/start/FormExitUI.h"
#include "forms/menus/start/FormLanguageUI.h"
#include "forms/menus/start/FormLoadingUI.h"
#include "forms/menus/start/FormLogoUI.h"
#include "forms/menus/start/FormMainMenuUI.h"
#include "forms/menus/start/FormNetworkTipsUI.h"
#include "forms/menus/start/FormShowTeachUI.h"
#include "forms/menus/start/FormTeachUI.h"
#include "forms/menus/start/FormTipsUI.h"
#include "forms/menus/start/FormVIPRewardUI.h"
#include "forms/menus/start/FormWarningUI.h"
#include "forms/menus/start/FormWenHaoUI.h"

// Into a battle, revives and results.
#include "forms/menus/battle/FormBossLose.h"
#include "forms/menus/battle/FormBossWin.h"
#include "forms/menus/battle/FormChoosePlanePropUI.h"
#include "forms/menus/battle/FormEndless1Win.h"
#include "forms/menus/battle/FormEndlessRewadeUI.h"
#include "forms/menus/battle/FormFirstResurgenceUI.h"
#include "forms/menus/battle/FormGameL.h"
#include "forms/menus/battle/FormLose.h"
#include "forms/menus/battle/FormLose4UI.h"
#include "forms/menus/battle/FormMapInUI.h"
#include "forms/menus/battle/FormNormal1Win.h"
#include "forms/menus/battle/FormPauseUI.h"
#include "forms/menus/battle/FormPlaneEnterUI.h"
#include "forms/menus/battle/FormRecommodUI.h"
#include "forms/menus/battle/FormSceondResurgenceUI.h"

// Upgrades, settings and profile.
#include "forms/menus/upgrades/FormRateUsUI.h"
#include "forms/menus/upgrades/FormSetUI.h"
#include "forms/menus/upgrades/FormUpgradeADUI.h"
#include "forms/menus/upgrades/FormUpgradeUI.h"
#include "forms/menus/upgrades/FormUserInfoUI.h"
#include "forms/menus/upgrades/FormWebShowUI.h"
#include "forms/menus/upgrades/FormWmUpgradeUI.h"

// The hangar.
#include "forms/menus/hangar/Form10DrawBoxUI.h"
#include "forms/menus/hangar/Form1DrawBoxUI.h"
#include "forms/menus/hangar/FormOfflineUI.h"
#include "forms/menus/hangar/FormRecycleUsUI.h"
#include "forms/menus/hangar/FormUFOUI.h"
#include "forms/menus/hangar/FormUnlockFreshJetUI.h"
#include "forms/menus/hangar/FormWingmanUI.h"
#include "forms/menus/hangar/FormWmLuckyBxoUI.h"
#include "forms/menus/hangar/FormWmShopUI.h"

// The shop, its videos and codes.
#include "forms/shop/store/FormADsUsUI.h"
#include "forms/shop/store/FormAdLoadingUI.h"
#include "forms/shop/store/FormBuyTryPlaneUI.h"
#include "forms/shop/store/FormCDkeyUI.h"
#include "forms/shop/store/FormGetItemUI.h"
#include "forms/shop/store/FormJewelADUI.h"
#include "forms/shop/store/FormMoneyUI.h"
#include "forms/shop/store/FormPropShopUI.h"
#include "forms/shop/store/FormRewardAdLoadingUI.h"
#include "forms/shop/store/FormShopUI.h"
#include "forms/shop/store/FormShortCoinAndJewelUI.h"

// Packs and offers.
#include "forms/shop/offers/FormFBSucessRewardUI.h"
#include "forms/shop/offers/FormGetCallBackUI.h"
#include "forms/shop/offers/FormGift1UI.h"
#include "forms/shop/offers/FormGift2UI.h"
#include "forms/shop/offers/FormGift3UI.h"
#include "forms/shop/offers/FormGiftUI.h"
#include "forms/shop/offers/FormRemoveADOneDayTipUI.h"
#include "forms/shop/offers/FormRemoveADOneDayUI.h"
#include "forms/shop/offers/FormRemoveADsUI.h"
#include "forms/shop/offers/FromAthenaPackUI.h"
#include "forms/shop/offers/FromSuperPackUI.h"
#include "forms/shop/offers/FromSupplyPackUI.h"
#include "forms/shop/offers/FromTravelingPackUI.h"

// Wheels, boxes and daily rewards.
#include "forms/shop/rewards/FormBoxUI.h"
#include "forms/shop/rewards/FormEpicBoxRewardUI.h"
#include "forms/shop/rewards/FormGetBossRewardUI.h"
#include "forms/shop/rewards/FormGetSignItemUI.h"
#include "forms/shop/rewards/FormLottery1UI.h"
#include "forms/shop/rewards/FormLotteryUI.h"
#include "forms/shop/rewards/FormNormalBoxRewardUI.h"
#include "forms/shop/rewards/FormSignInUI.h"
#include "forms/shop/rewards/FormTaskAndAchievementUI.h"

// Seasonal events.
#include "forms/shop/events/FormChristmasEndUI.h"
#include "forms/shop/events/FormChristmasGiftUI.h"
#include "forms/shop/events/FormChristmasUI.h"
#include "forms/shop/events/FormHalloweenGiftUI.h"
#include "forms/shop/events/FormJewelCBellUI.h"

// PvP.
#include "forms/shop/pvp/FormMatchUI.h"
#include "forms/shop/pvp/FormMatchingUI.h"
#include "forms/shop/pvp/FormOpenPvpBoxUI.h"
#include "forms/shop/pvp/FormPvpDataUI.h"
#include "forms/shop/pvp/FormPvpMineUI.h"
#include "forms/shop/pvp/FormPvpRankUpUI.h"
#include "forms/shop/pvp/FormPvpShopUI.h"
#include "forms/shop/pvp/FormPvpUI.h"
#include "forms/shop/pvp/FormPvpWin.h"
#include "forms/shop/pvp/FormRankBoxUI.h"

namespace qor {

namespace {

// The class is fixed by the template argument and the callback captures nothing, so each class
// gets its own small function with the same signature. A class qualifies by having a static create
// that accepts the parameters; without one, its line in registerForms does not compile. The
// parameters arrive by value and are moved on, which spares a second copy. Whatever create returns
// is dropped, so the form's lifetime must be looked after elsewhere.
template <class Form>
void add(const char* layout) {
    // The layout name fills both name arguments. The names passed in are string literals, which
    // live as long as the program, so the pointers stay valid even if they are kept.
    cc::UIManager::getInstance().registUICustomControlCreateFunc(
        layout, layout, [](cc::CustomControlCreateFuncParameters parameters) { Form::create(std::move(parameters)); });
}

} // namespace

// No name occurs twice, so the order of the lines does not decide which class gets a layout, and
// the grouping is for the reader. The names are plain text that the compiler cannot check: a
// mistyped one still builds and is registered as typed. Many do not follow from the class name,
// such as "quit" for FormExitUI or "interface" for FormMainMenuUI, so look up the pair here
// instead of deriving it.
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
    // Eleven layouts share one class, the only one here registered more than once. The name is not
    // captured, so the callback itself has nothing but its parameters to tell these screens apart.
    // Another such screen only needs its name in this list.
    for (const char* help : {"bosswenhao", "boxwenhao", "endlessw1", "luckywen", "gamewen", "shipwen", "upgradew",
                             "dailywen", "zhuanwen", "chouwenhao", "liaowen"})
        add<FormWenHaoUI>(help);

    // Into a battle, revives and results.
    add<FormMapInUI>("gamein");
    add<FormChoosePlanePropUI>("selectship");
    add<FormRecommodUI>("recommend");
    // The leading underscore is part of the name.
    add<FormPlaneEnterUI>("_enter");
    // This class, like several of the win and lose forms below, has no UI at the end of its name.
    // That makes no difference to add, which asks only for create.
    add<FormGameL>("battle_ui");
    add<FormPauseUI>("pause");
    // The two revive forms have separate layouts: "saveme" goes with the first and "savemezuan"
    // with the second.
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
    // Despite the similar name, "upgrade1" is served by a different class than "upgrade", so a
    // change to one form does not reach the other.
    add<FormWmUpgradeUI>("upgrade1");
    add<FormSetUI>("setting");
    add<FormRateUsUI>("appraise");
    add<FormUserInfoUI>("fb_deng");
    add<FormWebShowUI>("web");

    // The hangar.
    add<FormWingmanUI>("wingman");
    add<FormWmShopUI>("zhuanshop");
    add<FormRecycleUsUI>("huishou");
    // Not to be confused with "feidie2" in the shop group, which belongs to FormJewelADUI.
    add<FormUFOUI>("feidie");
    add<FormUnlockFreshJetUI>("zjiesuo");
    add<FormOfflineUI>("offline");
    add<FormWmLuckyBxoUI>("liaojichou");
    add<Form1DrawBoxUI>("danchou");
    add<Form10DrawBoxUI>("10chou");

    // The shop, its videos and codes.
    add<FormShopUI>("shop");
    add<FormPropShopUI>("buyitem");
    add<FormMoneyUI>("money2");
    add<FormShortCoinAndJewelUI>("morestar");
    add<FormGetItemUI>("getitem");
    // The numbered loading layouts have classes of their own: this one and "loading3" are separate
    // from the plain "loading" of the start group.
    add<FormRewardAdLoadingUI>("loading2");
    add<FormAdLoadingUI>("loading3");
    add<FormADsUsUI>("ads");
    add<FormJewelADUI>("feidie2");
    // The capital R is part of the name, which is registered exactly as written.
    add<FormCDkeyUI>("R_code");
    add<FormBuyTryPlaneUI>("dazhe399");

    // Packs and offers.
    add<FormGetCallBackUI>("getrichang");
    add<FormRemoveADOneDayUI>("21quads");
    add<FormRemoveADOneDayTipUI>("doyoulike");
    add<FormFBSucessRewardUI>("fb_reward");
    // The numbers in the names do not line up: "gift_1" belongs to FormGiftUI, while FormGift1UI
    // serves "999bao". Check both sides before changing one of these four lines.
    add<FormGiftUI>("gift_1");
    add<FormGift1UI>("999bao");
    add<FormGift2UI>("1999bao");
    add<FormGift3UI>("2999bao");
    // This class and the next three begin with From, not Form, so a text search for Form misses
    // their names.
    add<FromSupplyPackUI>("supplypack");
    add<FromTravelingPackUI>("tpack");
    add<FromAthenaPackUI>("yadianna");
    add<FromSuperPackUI>("valuepack");
    add<FormRemoveADsUI>("ads1111");

    // Wheels, boxes and daily rewards.
    add<FormLotteryUI>("luckybox");
    // A separate class from the one for "luckybox", not a second layout of it.
    add<FormLottery1UI>("luckybox1");
    add<FormTaskAndAchievementUI>("taskmenu");
    add<FormBoxUI>("box");
    // "box1" is the normal reward and "box2" the epic one; the plain "box" above has its own
    // class.
    add<FormNormalBoxRewardUI>("box1");
    add<FormEpicBoxRewardUI>("box2");
    add<FormGetBossRewardUI>("boss_gold");
    add<FormSignInUI>("signin");
    // Differs from the shop's "getitem" only by its ending, but leads to another class.
    add<FormGetSignItemUI>("getitem_1");

    // Seasonal events.
    add<FormChristmasUI>("sdj");
    add<FormChristmasEndUI>("sdj_js");
    add<FormJewelCBellUI>("sdj_dh");
    add<FormChristmasGiftUI>("sdj_lb");
    add<FormHalloweenGiftUI>("wsj");

    // PvP.
    add<FormPvpUI>("pvp_zhu");
    // Easily swapped with the next line: FormMatchingUI has "pvp_match", while FormMatchUI has
    // "pipei". Both classes would compile with either name.
    add<FormMatchingUI>("pvp_match");
    add<FormMatchUI>("pipei");
    add<FormPvpWin>("pvp_end");
    // The layout name ends in "date" although the class says Data, and it has no underscore after
    // "pvp", unlike most names in this group.
    add<FormPvpDataUI>("pvpdate");
    add<FormPvpRankUpUI>("pvp_updown");
    add<FormRankBoxUI>("pvp_reward");
    add<FormPvpShopUI>("pvp_shop");
    add<FormPvpMineUI>("pvp_mlv");
    add<FormOpenPvpBoxUI>("pvp_xiang1");
}

} // namespace qor
