/*
 * Drives shop forms with tap and frame scripts and checks which ads, purchase queries, events and
 * links come out of them. The fixture installs a host that keeps its own requests in one list with
 * the events, so a single comparison covers both and their order. That host gives no answers, so
 * the test that needs one calls the host callbacks itself. Frame counts matter, because ads are
 * asked for only after a loading form has been up for a while.
 */
#include "app/GameSettings.h"
#include "app/host/HostCallbacks.h"
#include "data/Products.h"
#include "forms/common/Interstitial.h"
#include "forms/common/Navigation.h"
#include "tessel/net/UrlOpener.h"
#include "tests/forms/shop/ShopForms.h"
#include "tests/support/game/RecordingHost.h"

#include <gmock/gmock.h>

namespace {

using Calls = std::vector<std::string>;
using testing::ElementsAre;

/// Notes the ads and purchases that it is asked for among its events, and answers none of them.
struct StoreHost : support::RecordingHost {
    // Network and reward ad are reported as present so that a button goes on to ask for its video.
    bool isNetworkConnected() override { return true; }
    bool hasRewardAd(const std::string&) override { return true; }
    // Brackets set these calls apart from the named events in the same list.
    void showRewardAd(const std::string&, int) override { events.push_back("(video)"); }
    void showFullAd(const std::string& place) override { events.push_back("(ad " + place + ")"); }
    void query(int product) override { events.push_back("(query " + std::to_string(product) + ")"); }
};

class HostRequests : public ShopForms {
protected:
    HostRequests() {
        // These frames run before the host is installed, so nothing they send lands in its events.
        game.frames(10);
        Host::install(host);
    }

    Calls callsOf(const std::string& script) {
        host->events.clear();
        game.run(script);
        return host->events;
    }

    std::shared_ptr<StoreHost> host = std::make_shared<StoreHost>();
};

TEST_F(HostRequests, EachVideoButtonReportsItselfAndAsksForItsKind) {
    const struct {
        std::string form, button;
        MovieType kind;
        Calls calls;
    } offers[]{
        {"ads", "or3", MovieType::Coin, {"showDepotAD", "watchAD", "watchDepotAD", "(video)"}},
        {"feidie2", "or4", MovieType::Jewel, {"showJewelAD", "watchAD", "watchJewelAD", "(video)"}},
        {"21quads", "or3", MovieType::RemoveAdsOneDay, {"watchOneDayAD", "watchAD", "(video)"}},
        {"gift_1", "bt1", MovieType::Gift, {"showGiftAD", "watchAD", "watchGiftAD", "(video)"}},
        {"luckybox", "or6", MovieType::FreeLottery, {"showOldLotteryAD", "watchAD", "watchOldLotteryAD", "(video)"}},
        {"luckybox1", "or4", MovieType::WinLottery, {"showAgainAD", "watchLotteryAD", "watchAD", "(video)"}},
        {"pvp_shop", "or28", MovieType::PvpShop, {"watchAD", "watchPvpShopAD", "(video)"}},
        {"sdj", "or24", MovieType::ChristmasShop, {"watchAD", "watchChirsShopAD", "(video)"}},
    };
    data().setFirstShowWinL();
    data().setChirsShopRefCount(-3);
    for (const auto& [form, button, kind, calls] : offers) {
        SCOPED_TRACE(form);
        // Cleared before the form opens, so events sent on opening count as well as those of the
        // tap.
        host->events.clear();
        open(form);
        game.tap(form, button);
        game.run("expect form loading2\n frames 80\n expect form " + form);
        EXPECT_EQ(host->events, calls);
        EXPECT_EQ(data().pendingMovieType, kind);
        // The video is never answered, so the form is still open and has to be closed before the
        // next row.
        qor::closePopUp(form);
        game.wait("cover");
    }
}

TEST_F(HostRequests, TwoVeilsOverEachOtherBothCloseAndAskForTheirVideos) {
    // No button is tapped here to choose the kind of video, so the test sets it.
    data().pendingMovieType = MovieType::Jewel;
    EXPECT_EQ(callsOf("open loading2\n frames 2\n open loading2\n frames 80\n expect form cover"),
              (Calls{"(video)", "(video)"}));
}

TEST_F(HostRequests, TheVeilShowsOnlyAnInterstitialThatIsPending) {
    EXPECT_EQ(callsOf("clock +60\n open loading3\n frames 80\n expect form cover"), Calls{});

    qor::openInterstitialVeil();
    // After 65 frames the veil is still up and has asked for nothing; by frame 80 it has closed
    // and asked for one ad.
    EXPECT_EQ(callsOf("frames 65\n expect form loading3"), Calls{});
    EXPECT_THAT(callsOf("frames 15\n expect form cover"), ElementsAre("ad_full", "(ad passlevel)"));
    EXPECT_FALSE(data().fullAdPending);
}

TEST_F(HostRequests, RestoringBringsTheVipBackWithOneReward) {
    open("ads1111");
    EXPECT_THAT(callsOf("tap ads1111 or12"), ElementsAre("(query 28)"));

    const Holdings gains = gainsOf([&] {
        // One restore is answered here with two paid products, and together they may open only one
        // reward form.
        HostCallbacks::pr(qor::Product::REMOVE_ADS, HostCallbacks::PAID);
        HostCallbacks::pr(qor::Product::FOREVER_VIP, HostCallbacks::PAID);
        game.wait("vipzuan");
    });
    EXPECT_EQ(gains.at("vip"), 1);
    EXPECT_THAT(drive::openForms(), ElementsAre("cover", "vipzuan"));

    open("ads1111");
    EXPECT_EQ(callsOf("tap ads1111 or12"), Calls{});
}

TEST_F(HostRequests, TheRemoveAdsOfferLinksToItsTwoPages) {
    Calls opened;
    tessel::setUrlHandler([&opened](const std::string& url) { opened.push_back(url); });
    GameSettings::current().termsPage = "https://freshjet.example/terms";
    GameSettings::current().privacyPage = "https://freshjet.example/privacy";
    open("ads1111");
    game.run("tap ads1111 or6\n wait ads1111\n tap ads1111 or7");
    EXPECT_THAT(opened, ElementsAre("https://freshjet.example/terms", "https://freshjet.example/privacy"));
    // The handler holds a reference to the local list, so it has to be removed before the test
    // returns.
    tessel::setUrlHandler({});
}

} // namespace
