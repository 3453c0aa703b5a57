/*
 * Plays through the shop's forms as a player would: a test sets up shared state, opens a form,
 * taps its controls by script, and compares the shown texts, the change in holdings and the form
 * in front. State passes between the test and the forms through singletons and the game data,
 * among them the slot for the purchase callback. Gift codes run against a scripted server, and
 * timed offers against a clock that the test moves. Loops reuse one running game, so a row has to
 * close its forms, and the order of rows can matter.
 */
#include "tests/forms/shop/ShopForms.h"
#include "data/GameRules.h"
#include "data/PVEDataManager.h"
#include "data/Products.h"
#include "data/WingmanManager.h"
#include "data/util/bign.h"
#include "forms/common/Controls.h"
#include "forms/common/Goods.h"
#include "forms/common/Navigation.h"
#include "forms/shop/store/FormCDkeyUI.h"
#include "qorCore/component/editorData/MultiLanguageManager.h"
#include "qorCore/component/server/ServerFunction.h"
#include "qorCore/component/ui/UIBase.h"
#include "tessel/base/Clock.h"
#include "tessel/loop/Director.h"
#include "tessel/storage/KeyValueStore.h"
#include "tests/drive/Screen.h"
#include "tests/support/game/ScriptedServer.h"

namespace {

TEST_F(ShopForms, EachButtonCarriesThePriceOfWhatItBuys) {
    const struct {
        const char* layout;
        const char* button;
        const char* label;
        int product;
        // Only one of the goods is named here, with its amount; product 27, for example, also
        // brings 100000 coins.
        const char* goods;
        int amount;
    } articles[]{
        {"shopui1", "or39", "tb9", 27, "jewels", 200},  {"shopui1", "or40", "tb2", 8, "jewels", 200},
        {"shopui1", "or41", "tb1", 7, "coins", 100000}, {"shopui1", "or42", "tb4", 10, "jewels", 80},
        {"shopui1", "or43", "tb6", 12, "jewels", 20},   {"shopui1", "or44", "tb8", 14, "jewels", 10},
        {"shopui1", "or45", "tb3", 9, "coins", 40000},  {"shopui1", "or46", "tb5", 11, "coins", 10000},
        {"shopui1", "or47", "tb7", 13, "coins", 5000},  {"shopui2", "or87", "tb12", 6, "life", 50},
        {"shopui2", "or88", "tb10", 4, "ship7", 5},     {"shopui2", "or89", "tb9", 3, "ship2", 1},
        {"shopui2", "or90", "tb8", 2, "bomb", 10},      {"shopui2", "or91", "tb7", 1, "life", 5},
    };
    open("shop");
    for (const auto& [layout, button, label, product, goods, amount] : articles) {
        SCOPED_TRACE(button);
        // The rows follow the form's layout: product 6 is the first on the second page, and
        // product 2 the first that has to be dragged into view. Reordering them could leave a
        // button out of reach of its tap.
        if (product == 6)
            game.run("tap shop bt2\n frames 5");
        if (product == 2)
            game.run("drag 240 700 240 200 20\n frames 90");
        // The label must lie inside the button, or a correct price could stand beside the wrong
        // article.
        EXPECT_TRUE(qor::Controls(drive::findShownControl(layout, button)).control(label));
        EXPECT_EQ(game.query(std::string("text ") + layout + " " + label),
                  ECOManager::getInstance().getPaymentPriceByIndex(product));
        EXPECT_EQ(gainsOfTap(layout, button)[goods], amount);
        // The success form covers the shop and must be dismissed before the next button can be
        // tapped.
        game.run("wait buyR\n tap buyR bt1\n wait shop");
    }
}

TEST_F(ShopForms, PropShopSellsForExactlyItsPrice) {
    // Indexes 17 and -1 name no article, so they show no price and sell nothing even with 50000
    // coins. The last row is one coin short, 999 for 1000, and ends on the shortage notice, which
    // may stay open because no row follows.
    const struct {
        int index;
        int coins;
        const char* price;
        Holdings gains;
        const char* formAfter;
    } sales[]{
        {0, 1000, "1000", {{"fire", 1}, {"coins", -1000}}, "cover"},
        {4, 2500, "2000", {{"shield", 1}, {"coins", -2000}}, "cover"},
        {7, 2000, "2000", {{"ship3", 1}, {"coins", -2000}}, "cover"},
        {16, 10000, "10000", {{"ship12", 1}, {"coins", -10000}}, "cover"},
        {17, 50000, "", {}, "cover"},
        {-1, 50000, "", {}, "cover"},
        {0, 999, "1000", {}, "morestar"},
    };
    auto& economy = ECOManager::getInstance();
    for (const auto& sale : sales) {
        SCOPED_TRACE(sale.index);
        // Adding the difference sets the exact balance whatever the last sale left. Index 4 leaves
        // 500 coins, so the next row adds 1500 to reach 2000; the last row adds -49001 to 50000.
        economy.plusCoin(sale.coins - economy.coins);
        data().buyItemIndex = sale.index;
        // The test keeps its own reference, so the picture can still be asked for its parent after
        // the form has taken it and cleared the shared field.
        const tessel::Ref<tessel::Node> icon = tessel::Node::create();
        data().buyItemIcon = icon;
        open("buyitem");
        EXPECT_TRUE(icon->getParent());
        EXPECT_FALSE(data().buyItemIcon);
        EXPECT_EQ(game.query("text buyitem tb4"), sale.price);
        EXPECT_EQ(gainsOfTap("buyitem", "bt1"), sale.gains);
        EXPECT_EQ(game.query("form"), sale.formAfter);
    }
}

TEST_F(ShopForms, TheShortageNoticeNamesTheCurrencyThatIsShort) {
    const struct {
        Currency currency;
        const char* title;
        const char* words;
        const char* picture;
    } cases[]{{Currency::Coins, "tb1", "Not enough coins", "or1"},
              {Currency::Jewels, "tb2", "Not enough jewels", "or2"},
              {Currency::Debris, "tb3", "Not enough titan debris", "or3"}};
    for (const auto& [currency, title, words, picture] : cases) {
        EXPECT_FALSE(qor::spendOrShowShortage(currency, 1'000'000));
        game.run("wait morestar");
        // All three titles and pictures are checked for each currency, because the notice must
        // also hide the two that are not short.
        for (const auto& other : cases) {
            const bool isShort = other.currency == currency;
            EXPECT_EQ(game.query(std::string("text morestar ") + other.title), isShort ? words : "(hidden)") << words;
            EXPECT_EQ(game.query(std::string("text morestar ") + other.picture), isShort ? "(shown)" : "(hidden)")
                << words;
        }
        game.run("tap morestar bt1\n wait cover");
    }
}

TEST_F(ShopForms, PropShopNeedsNoPictureAndSellsOnceForADoubleTap) {
    // 5000 coins would cover both taps at 1000 each, so a lack of money cannot be what stops the
    // second sale.
    ECOManager::getInstance().plusCoin(5000);
    data().buyItemIndex = PropKind::FIRE;
    open("buyitem");
    EXPECT_EQ(gainsOfDoubleTap("buyitem", "bt1"), (Holdings{{"fire", 1}, {"coins", -1000}}));
}

TEST_F(ShopForms, TrialOfferSellsOnlyPlanesThatHaveAProduct) {
    data().tryPlaneId = 5;
    open("dazhe399");
    game.run("expect text dazhe399 tb1 12元\n expect text dazhe399 tb6 Thunderbolt\n expect text dazhe399 or9 (shown)");
    EXPECT_EQ(gainsOfTap("dazhe399", "or4"), (Holdings{{"plane5", 1}}));
    game.run("expect form cover");

    data().tryPlaneId = 8;
    open("dazhe399");
    game.run("expect text dazhe399 tb1 25元\n expect text dazhe399 or9 (hidden)");
    EXPECT_EQ(gainsOfTap("dazhe399", "or4"), (Holdings{{"plane8", 1}}));

    // These planes have no product, as productOfPlane answers only for 3 to 8. The price stays
    // empty and the tap buys nothing, so the form is left with the back key, whereas the sale of
    // plane 5 above ended on the cover by itself.
    for (const int plane : {11, 13}) {
        data().tryPlaneId = plane;
        open("dazhe399");
        EXPECT_EQ(game.query("text dazhe399 tb1"), "");
        EXPECT_EQ(gainsOfTap("dazhe399", "or4"), Holdings{});
        game.run("back\n wait cover");
    }
}

TEST_F(ShopForms, AClosingFormLeavesALaterFormsPurchaseSlotAlone) {
    open("999bao");
    open("shop");
    // This form opened first and closes while the later shop is using the payment callback. If
    // closing it emptied the slot, the purchase in the next script would not bring up buyR.
    qor::closePopUp("999bao");
    game.run("frames 3\n tap shopui1 or47\n wait buyR\n tap buyR bt1\n wait shop\n back\n wait cover\n frames 2");
    // Once the shop has gone too, the slot must be empty, or a late payment would call back into a
    // closed form.
    EXPECT_FALSE(data().payGemCallBack);
}

// The gift's answer to its plane's purchase unlocks the plane by itself, whatever the payment handler did before it.
TEST_F(ShopForms, TheChristmasGiftsAnswerUnlocksItsPlane) {
    open("sdj_lb");
    ASSERT_FALSE(data().planeUnlocked.test(qor::FESTIVAL_PLANE));
    // The callback is called directly, without handlePayment, so the unlocking checked next can
    // come only from the form's answer.
    data().showPayGemCallBackFunc(qor::Product::CHRISTMAS_PLANE);
    EXPECT_TRUE(data().planeUnlocked.test(qor::FESTIVAL_PLANE));
    game.run("wait buyR\n tap buyR bt1\n wait sdj_lb\n expect text sdj_lb or4 (hidden)\n"
             "expect text sdj_lb or6 (shown)");
}

TEST_F(ShopForms, ASecondBoxPackBoughtWhileTheFirstIsAnnouncedBringsNoSecondSuccess) {
    open("shop");
    data().showPayGemCallBackFunc(qor::Product::BOX_PACK);
    game.frames(10);
    ASSERT_EQ(game.query("form"), "boxtip");
    // The second purchase is reported while boxtip is still announcing the first.
    data().showPayGemCallBackFunc(qor::Product::BOX_PACK);
    int successes = 0;
    // Plays on for at most 100 steps of 20 frames. A success is tapped away as soon as it is
    // counted, and the frames after the tap let it close so that it is not counted again.
    for (int step = 0; step < 100 && game.query("form") != "shop"; ++step) {
        if (game.query("form") == "buyR") {
            ++successes;
            game.run("tap buyR bt1");
        }
        game.frames(20);
    }
    // Tells an arrival at the shop from a loop that ran out of steps.
    EXPECT_EQ(game.query("form"), "shop");
    EXPECT_EQ(successes, 1);
}

TEST_F(ShopForms, AGiftCodePaysWhatTheServerGrantsOnceEvenWhenItsFormHasGone) {
    support::ScriptedServer server;
    // The goods_id and goods_num are the id and count that getReward takes, so this reply grants
    // 5000 coins.
    server.replyWith(R"({"status":200,"error":"","data":[{"goods_id":"0","goods_num":"5000"}]})");
    cc::ServerFunction::getInstance().initConfig("1", "ann", "", "", 4, server.address() + "/", false);
    open("R_code");
    game.run("tap R_code or5\n type FRESHJET");
    cc::UIBase* redeem = drive::findShownControl("R_code", "or3");
    ASSERT_TRUE(redeem);
    EXPECT_EQ(gainsOf([&] {
                  // The stall comes before the request, so the answer cannot arrive until the form
                  // has closed; the coins must be paid all the same.
                  server.stall();
                  redeem->getTouchEndCallback()(redeem);
                  game.frames(1);
                  // The form goes while the server takes its time, as after the back key.
                  qor::closePopUp("R_code");
                  tessel::Director::instance().runFrame();
                  EXPECT_FALSE(qor::isPopUpOpen("R_code"));
                  server.resume();
                  game.frames(3);
              }),
              (Holdings{{"coins", 5000}}));
    // The server answers a repeat with the grant again, and the save has been paid for the code.
    open("R_code");
    // The code is typed in small letters this time and still refused, so a change of case does not
    // make it a new code.
    EXPECT_EQ(gainsOf([&] { game.run("tap R_code or5\n type freshjet\n tap R_code or3\n wait R_code_no"); }),
              Holdings{});
}

TEST_F(ShopForms, AGiftCodesHangarCoinsReachTheSaveWithItsNote) {
    support::ScriptedServer server;
    server.replyWith(R"({"status":200,"error":"","data":[{"goods_id":"38","goods_num":"700"}]})");
    cc::ServerFunction::getInstance().initConfig("1", "ann", "", "", 4, server.address() + "/", false);
    const bign before{WingmanManager::getInstance().wingmanCoin};
    open("R_code");
    game.run("tap R_code or5\n type SHINY\n tap R_code or3\n wait R_code_yes");
    // What a kill would leave: the store as the last frame committed it.
    const tessel::KeyValueStore& store = tessel::KeyValueStore::instance();
    // The note and the coins must reach the store together: the note alone would lose the player
    // the coins, and the coins alone would let the code pay again.
    EXPECT_TRUE(store.getBool("paidgiftcode_SHINY"));
    EXPECT_EQ(store.getString("wingmancoin"), (before + bign(700)).toStr());
}

TEST_F(ShopForms, OffersThatTheMenusAlreadyShowKeepTheirWindowAndLeadNowhere) {
    data().legendTimeRun = PVEDataManager::getInstance().supplyTimeRun = data().valuePackFromMenu = true;
    for (const auto& [form, close] : {std::pair{"2999bao", "or3"}, {"supplypack", "or3"}, {"valuepack", "or8"}}) {
        open(form);
        game.tap(form, close);
        game.wait("cover");
    }
    // The back key test further down leaves legendTimeRun alone and finds a start time written
    // when the same form closes. With the flag set, closing must leave it at 0.
    EXPECT_EQ(data().legendPackTime, 0);
    EXPECT_EQ(PVEDataManager::getInstance().supplyPackTime, 0);
    EXPECT_FALSE(data().valuePackFromMenu);
}

TEST_F(ShopForms, TimedOffersCountDownTheirOwnWindows) {
    // One hour in, the windows of 4, 8 and 48 hours have 3, 7 and 47 hours left.
    const long hourAgo = tessel::Clock::seconds() - 3600;
    data().setLegendPTime(hourAgo);
    PVEDataManager::getInstance().setSpupplyPTime(hourAgo);
    data().openAthenaTime();
    data().setAthenaTime(hourAgo);
    for (const char* form : {"2999bao", "supplypack", "yadianna"})
        qor::openPopUp(form);
    game.run(
        "expect text 2999bao tb3 03:00:00\n expect text supplypack tb2 07:00:00\n expect text yadianna tb5 47:00:00");

    // Now 28600 seconds have passed. The window of 14400 is over and its text stays as it was. The
    // others have 28800 - 28600 = 200 and 172800 - 28600 = 144200 seconds left, which read 00:03
    // and 40:03; the seconds are cut off because the 70 frames may use up some of them.
    game.run("clock +25000\n frames 70\n expect text 2999bao tb3 03:00:00");
    EXPECT_EQ(game.query("text supplypack tb2").substr(0, 5), "00:03");
    EXPECT_EQ(game.query("text yadianna tb5").substr(0, 5), "40:03");
}

TEST_F(ShopForms, TheBackKeyClosesMostOffersAtTheNextRefresh) {
    open("2999bao");
    // Thirty frames after the key the form is still there; it goes only with the refresh that the
    // test fires next.
    game.run("back\n frames 30\n expect form 2999bao");
    qor::fireRefresh();
    game.wait("cover");
    // Closing starts the offer's window, and a second may tick over between that and this check.
    EXPECT_NEAR(data().legendPackTime, tessel::Clock::seconds(), 1);
}

TEST_F(ShopForms, RewardPopUpsShowTheirItemAndOnlyTheCoinRewardPays) {
    qor::showBoughtItem(CANBUY_LIFE, 2);
    game.run("wait getitem\n expect text getitem tb2 2");
    // This form only displays the item, so closing it must not add the two lives again.
    EXPECT_EQ(gainsOfTap("getitem", "bt1"), Holdings{});

    qor::showGrantedItem(CANBUY_JEWEL, 4);
    game.run("wait getrichang\n expect text getrichang tb2 4");
    EXPECT_EQ(gainsOfTap("getrichang", "bt1"), Holdings{});

    // The amount travels in pendingCoin, so it has to be set before the button pays it out.
    ECOManager::getInstance().pendingCoin = 730;
    open("money2");
    EXPECT_EQ(gainsOfTap("money2", "bt1"), (Holdings{{"coins", 730}}));
    game.run("expect form cover");
}

TEST_F(ShopForms, AGiftCodeSaysWhatItGaveInThePlayersLanguage) {
    // Id 13 stands twice because the first call unlocks the wingman and turns the other two into
    // cards, while the second finds it owned and gives three cards. A null Chinese text leaves out
    // the call in that language.
    const struct {
        int id;
        int count;
        const char* english;
        const char* chinese;
    } rewards[]{
        {0, 5000, "Coins x5000", "金币 x5000"},
        {4, 3, "Bomb x3", "炸弹 x3"},
        {13, 3, "New wingman: Prism, Prism cards x2", nullptr},
        {13, 3, "Prism cards x3", nullptr},
        {20, 0, "New plane: Thunderbolt", nullptr},
        {27, 2, "Osprey flights x2", nullptr},
        {36, 1, "Levels open up to 130", "关卡已开放至第130关"},
        {38, 1000, "Hangar coins x1000", "机库币 x1000"},
        {39, 5, "Titan debris x5", "泰坦碎片 x5"},
        {45, 1, "", ""},
    };
    auto& languages = cc::MultiLanguageManager::getInstance();
    for (const auto& reward : rewards) {
        languages.changeLanguageByTag("en");
        // This call pays the reward as well as wording it, so a row with both languages grants it
        // twice.
        EXPECT_EQ(qor::FormCDkeyUI::getReward(reward.id, reward.count), reward.english) << reward.id;
        if (reward.chinese) {
            languages.changeLanguageByTag("cn");
            EXPECT_EQ(qor::FormCDkeyUI::getReward(reward.id, reward.count), reward.chinese) << reward.id;
        }
    }
    // Each language writes a list with its own mark.
    languages.changeLanguageByTag("cn");
    EXPECT_EQ(qor::listArrivals(std::vector<std::string>{"金币 x5000", "炸弹 x3"}), "金币 x5000、炸弹 x3");
    languages.changeLanguageByTag("en");
    EXPECT_EQ(qor::listArrivals(std::vector<std::string>{"Coins x5000", "Bomb x3"}), "Coins x5000, Bomb x3");
}

TEST_F(ShopForms, ThePacksSuccessListsTheirGoods) {
    data().setBuyLPack(true);
    // The lists name the whole contents of a pack, two goods to a line, as listArrivals lays them
    // out.
    const struct {
        const char* offer;
        const char* buyButton;
        const char* list;
    } packs[]{
        {"2999bao", "or4", "Titan debris x5, Normal box x20\nEpic box x10"},
        {"supplypack", "or4", "Fire x10, Max fire x10\nBomb x10, Shield x10"},
        {"tpack", "or9", "Coins x20000, Life x5"},
        {"valuepack", "or3",
         "Coins x50000, Jewels x50\nFire x5, Max fire x5\nLife x5, Bomb x5\nShield x5, Normal box x1\nEpic box x1"},
    };
    for (const auto& [offer, buyButton, list] : packs) {
        open(offer);
        game.run(std::string("tap ") + offer + " " + buyButton + "\n wait buyR");
        EXPECT_EQ(game.query("text buyR tb2"), list) << offer;
        game.run("tap buyR bt1");
        // A pack may lead back to the cover or on to the shop, so the loop waits for either, and a
        // shop is closed so that the next offer opens over the cover.
        while (game.query("form") != "cover" && game.query("form") != "shop")
            game.frames(10);
        if (game.query("form") == "shop")
            game.run("back\n wait cover");
    }
}

TEST_F(ShopForms, ARareWingmanBoughtForJewelsIsToldAsNewAndThenAsACard) {
    ECOManager::getInstance().plusJewel(500);
    open("liaojichou");
    // The order follows from the save: the first purchase unlocks the wingman, and the second
    // finds it owned and gives a card. The 500 jewels have to last for both.
    for (const char* told : {"New wingman: Volt", "Volt cards x1"}) {
        game.run("tap liaojichou or9\n wait buyR");
        EXPECT_EQ(game.query("text buyR tb2"), told);
        game.run("tap buyR bt1\n wait liaojichou");
    }
}

} // namespace
