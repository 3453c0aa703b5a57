/*
 * Plays the game headlessly from its first frame through menus, battle and ads by short text
 * scripts, and checks the forms, saved keys, log lines and host results that come of it; the
 * desktop settings and the script driver itself are tested here too. Most tests make a Driver,
 * then change the global state that the game reads, such as the data folder, the language or the
 * host, and only then run frames, because the boot reads that state as it goes. Saved keys are set
 * in a script before its first frame, since the driver refuses them later. Frame counts in the
 * scripts are exact: they pin down the frame on which a step happens.
 */
#include "app/RuntimeConfigManager.h"
#include "app/ads/ADs.h"
#include "app/ads/videoADManager.h"
#include "app/host/QorSDK.h"
#include "app/scenes/effectsLayer.h"
#include "data/GameData.h"
#include "desktop/Settings.h"
#include "desktop/StartError.h"
#include "forms/menus/battle/FormGameL.h"
#include "qorCore/component/ui/UIManager.h"
#include "tessel/base/Clock.h"
#include "tessel/events/EventDispatcher.h"
#include "tessel/files/FileSystem.h"
#include "tessel/loop/Application.h"
#include "tessel/loop/Director.h"
#include "tests/drive/Driver.h"
#include "tests/support/LogLines.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestEngine.h"

#include <gmock/gmock.h>

namespace {

using namespace std::chrono_literals;
using namespace testing;

// The frames add up over both scripts: the key still holds "x" after frame 9 and becomes "en" on
// frame 10, no form is open after frame 12, and the logo is there on frame 13. French ends as "en"
// here.
TEST(Boot, TakesOneStepAFrameAndNeedsNoHost) {
    drive::Driver driver;
    // The host goes after the driver is made but before its first frame, so every step of the boot
    // runs with a null host.
    Host::install(nullptr);
    tessel::Application::setCurrentLanguage(tessel::Language::French);
    driver.run("set setlanguage x\nframes 9\nexpect key setlanguage x\nframes 1\nexpect key setlanguage en");
    driver.run("frames 2\nexpect form\nframes 1\nexpect form logo");
    driver.run("wait teach\ntap 240 400\nwait battle_ui\ndrag 240 700 100 500 200\nmonkey 300");
}

// The notice is up by frame 12 and still there after 209 more, at frame 221; by frame 223 the logo
// has replaced it. The trip to the background in between must neither close the notice nor restart
// the boot.
TEST(Boot, ShowsANoticeFirstInChinese) {
    drive::Driver driver;
    tessel::Application::setCurrentLanguage(tessel::Language::Chinese);
    driver.run("frames 12\nexpect form 48zi\nbackground\nforeground\nframes 209\nexpect form 48zi\nframes 2\nexpect "
               "form logo");
}

/// The file with every mention of the form's name spoilt, so that it is whole but lacks the form.
std::string withoutForm(const std::string& file, const std::string& form) {
    // Gives back the changed text and leaves the file itself alone, so it can read from the real
    // pack while the caller writes the result to a temporary folder.
    return support::withoutName(file, form);
}

// A pack that changed after the desktop checked it, or a host that checks nothing, must not leave a black screen: a
// layout file cut short lacks every form, and a whole one may lack any that the game shows before the first tap.
TEST(Boot, EndsInOneLineWhenALayoutFileCannotGiveAFormThatItShowsByItself) {
    // Each of the two files is damaged in turn while the other stays whole, and each damage gets a
    // fresh driver, as a game that has quit cannot be used for the next case.
    const std::filesystem::path pack = FRESHJET_PACK_DIR;
    for (const auto& [damaged, whole] :
         {std::pair{"UI/uiform.bin", "UI/uicontrol.bin"}, {"UI/uicontrol.bin", "UI/uiform.bin"}}) {
        // None stands for the file cut short.
        for (const char* lacking : {"", "cover", "interface", "battle_ui", "loading"}) {
            drive::Driver driver;
            const support::TempFolder broken;
            support::writeFile(broken.path() / whole, support::readFile(pack / whole));
            // An empty name is false here, as its first character is the terminating zero, and
            // selects the first 1000 bytes of the file; any other name selects the whole file
            // without that form.
            support::writeFile(broken.path() / damaged, *lacking ? withoutForm(pack / damaged, lacking)
                                                                 : support::readFile(pack / damaged).substr(0, 1000));
            tessel::FileSystem::setDataFolder(broken.path());
            support::LogLines log;
            // Five frames are fewer than the twelve or more that a good pack needs to show its
            // first form. So even a lack of "battle_ui" or "loading", which come much later in
            // play, has to be noticed at the start.
            driver.run("frames 5\nexpect form (quit)");
            // A file cut short lacks every form, and the line then names "logo". Otherwise it
            // names the very form that was spoilt.
            EXPECT_THAT(log.take(),
                        Contains(std::string{"The game cannot show its form \""} + (*lacking ? lacking : "logo") +
                                 "\": " + damaged + " is missing or damaged."));
        }
    }
}

// The notice is only shown ahead of the logo, which follows it all the same.
TEST(Boot, APackWithoutTheChineseNoticeGoesOnToTheLogo) {
    // The notice is taken out of both layout files, so neither half of it is left for the boot to
    // find.
    const std::filesystem::path pack = FRESHJET_PACK_DIR;
    const support::TempFolder changed;
    support::copyFolder(pack, changed.path());
    for (const char* file : {"UI/uiform.bin", "UI/uicontrol.bin"}) {
        std::filesystem::remove(changed.path() / file);
        // The text comes from the pack and not from the copy, which the line above has just
        // removed.
        support::writeFile(changed.path() / file, withoutForm(pack / file, "48zi"));
    }
    // English never asks for the notice and serves as the control; Chinese is the case that has to
    // skip it. Both must reach the logo without the "cannot show" line that ends the game in the
    // test above.
    for (const tessel::Language language : {tessel::Language::English, tessel::Language::Chinese}) {
        drive::Driver driver;
        tessel::FileSystem::setDataFolder(changed.path());
        tessel::Application::setCurrentLanguage(language);
        support::LogLines log;
        driver.run("wait logo");
        EXPECT_THAT(log.take(), testing::Not(Contains(testing::HasSubstr("cannot show"))));
    }
}

// A phone lets the game go on the back key; here the pack's own question asks first, when the pack has one.
TEST(Boot, TheBackKeyQuitsWhenThePackHasNoExitQuestion) {
    // Only the form "quit" is lacking, and the start does not need it: the game must still reach
    // the cover, and the lack shows only once the back key is pressed there.
    const std::filesystem::path pack = FRESHJET_PACK_DIR;
    drive::Driver driver;
    const support::TempFolder changed;
    support::copyFolder(pack, changed.path());
    std::filesystem::remove(changed.path() / "UI/uiform.bin");
    support::writeFile(changed.path() / "UI/uiform.bin", withoutForm(pack / "UI/uiform.bin", "quit"));
    tessel::FileSystem::setDataFolder(changed.path());
    support::LogLines log;
    // The back key has three frames to end the game, and the log must say why no question was
    // asked.
    driver.run("set showteach 1\nwait cover\nback\nframes 3\nexpect form (quit)");
    EXPECT_THAT(log.take(), Contains("the pack has no exit question \"quit\": the back key quits"));
}

// The frame is twice the expected design size both ways: 1280 / 2 = 640 and 1708 / 2 = 854. One
// frame is run first, and the size is read after it.
TEST(Boot, FitsTheDesignToAWideScreen) {
    drive::Driver driver{{.game = {.frameSize = {1280, 1708}}}};
    driver.frames(1);
    EXPECT_EQ(tessel::Director::instance().getWinSize(), tessel::Size(640, 854));
}

// Version 0 marks the save as unversioned. The keys are given values that differ from the expected
// ones, so a reset that skips one of them would show. The script never sets pvpRank, which has to
// come out as 2.
TEST(Boot, StartsAnUnversionedPvpSaveOver) {
    drive::Driver{}.run("set pvpversion 0\nset pvpwincount 3\nset pvptotalcount 4\nset pvpstar 5\n"
                        "set getrankreward 0000110\nset getreceivereward 0000010\nwait logo\n"
                        "expect key pvpversion 1\nexpect key pvpwincount 0\nexpect key pvptotalcount 0\n"
                        "expect key pvpRank 2\nexpect key getrankreward 0000000\nexpect key getreceivereward 0000000");
}

// The continuation must run between frame 48 and frame 51 after the call, and never again. As it
// enters no scene itself, the loading form is still open 100 frames later, which gives a second
// call every chance to happen.
TEST(Scenes, TheLoadingSceneRunsItsContinuationOnceAfterItsDelay) {
    drive::Driver driver;
    driver.run("set showteach 1\nwait cover");
    int calls = 0;
    qor::RuntimeConfigManager::enterToNextScene([&calls] { ++calls; });
    driver.frames(47);
    EXPECT_EQ(calls, 0);
    driver.frames(4);
    EXPECT_EQ(calls, 1);
    driver.run("frames 100\nexpect form loading");
    EXPECT_EQ(calls, 1);
}

TEST(Scenes, ComingBackPausesOnlyASettledBattleThatIsNoRace) {
    drive::Driver driver;
    auto& ui = cc::UIManager::getInstance();
    // Goes to the background, lets 100 frames pass and returns, then gives the number of pop-ups
    // open at that moment. A pause form that the return opened counts as one.
    const auto popUpsOnReturn = [&] {
        driver.run("background\nframes 100\nforeground");
        return ui.getPopUpForms().size();
    };
    // The cover has stood for more than 60 frames by now, so a count of 0 is due to there being no
    // battle and not to age.
    driver.run("set showteach 1\nwait cover\nframes 61");
    EXPECT_EQ(popUpsOnReturn(), 0u) << "no battle";

    qor::RuntimeConfigManager::enterToNextScene(qor::GameState::GAME);
    // The battle's age in its own frames, or 0 while its form does not exist yet, which lets the
    // loop below wait through the loading scene as well.
    const auto age = [&ui] {
        const auto* display = ui.getFormByName<qor::FormGameL*>("battle_ui");
        return display ? display->getFrameCount() : 0;
    };
    // Stops at exactly 60 frames, the last age at which a return must not pause. The bound on the
    // loop keeps a battle that never starts from hanging the test.
    for (int frame = 0; frame < drive::Driver::WAIT_FRAMES && age() < 60; ++frame)
        driver.frames(1);
    EXPECT_EQ(popUpsOnReturn(), 0u) << "too young";
    // The 100 frames spent in the background must not have aged the battle; otherwise the checks
    // below would no longer sit on the border.
    ASSERT_EQ(age(), 60) << "nothing runs in the background";

    // Frame 61 is the first at which a return may pause. The race is tried first, so its 0 comes
    // from the mode alone: the same battle at the same age pauses once the mode is Normal.
    driver.frames(1);
    auto& mode = GameData::getInstance().gameMode;
    mode = BattleMode::Pvp;
    EXPECT_EQ(popUpsOnReturn(), 0u) << "a race";
    mode = BattleMode::Normal;
    EXPECT_EQ(popUpsOnReturn(), 1u);
    // A second return finds the pause form already open and must not stack another on top of it.
    EXPECT_EQ(popUpsOnReturn(), 1u) << "paused already";

    // Closing the pause and turning the battle back into a race shows that the rule is about
    // returning only: the back key still pauses a race.
    driver.run("wait pause\nback\nwait battle_ui");
    mode = BattleMode::Pvp;
    driver.run("back\nexpect form pause");
}

TEST(Scenes, ATouchOnTheMenusRipplesAndGoesOnToWhatIsBeneath) {
    drive::Driver driver;
    driver.run("set showteach 1\nwait cover\ntap 240 20");
    const auto& scene = *tessel::Director::instance().getRunningScene();
    // The ripple layer is found by its type among the scene's children, so the test does not
    // depend on its place in the list.
    const auto feedback = std::ranges::find_if(scene.getChildren(), [](const tessel::Node* child) {
        return dynamic_cast<const effectsLayer*>(child) != nullptr;
    });
    ASSERT_NE(feedback, scene.getChildren().end());
    // The layer's first child holds the ripples. The reference stays in use below: the ripple has
    // to remain a child and only be hidden when it ends, or index 0 would no longer be there.
    const auto& ripples = (*feedback)->getChildren().at(0)->getChildren();
    ASSERT_EQ(ripples.size(), 1u);
    EXPECT_TRUE(ripples[0]->isVisible());
    driver.frames(120);
    EXPECT_FALSE(ripples[0]->isVisible());
    // The button lies beneath the ripple layer, so the loading form can only appear if the layer
    // lets the tap through.
    driver.run("tap cover bt2\nwait loading");
}

// Uses the bare engine and not the driver, so no game is started. The listener counts the touch
// and, as the count is then above 0, claims it; a count of 1 means that the touch got past the
// layer.
TEST(Scenes, WithoutItsSkeletonATouchLosesOnlyItsRipple) {
    support::TestEngine engine;
    engine.scene()->addChild(effectsLayer::create(), 1);
    int reached = 0;
    auto* listener = tessel::TouchListener::create();
    listener->onTouchBegan = [&reached](tessel::Touch*, tessel::Event*) { return ++reached > 0; };
    engine.scene()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                 engine.add(tessel::Node::create()));
    engine.tap({240, 400});
    EXPECT_EQ(reached, 1);
}

/// At the cover, with the host's results taken away from the forms.
class Ads : public Test {
protected:
    // The callbacks are replaced after the cover has come up, so nothing that the boot sets can
    // overwrite them. With a delay of 0, a few frames are enough for the host's answer to arrive.
    Ads() {
        driver.run("set showteach 1\nhost delay 0\nwait cover");
        QorSDK::adshowdCallback_ = [this](int, const std::string&) { ++interstitials; };
        QorSDK::paymentCallback_ = [this](int, int product) { paid.push_back(product); };
    }

    // Moves the clock by the pause, asks for an interstitial and gives how many were shown,
    // leaving the counter at 0. The clock is set back after the four frames, so they cost no time
    // and the pauses of successive calls add up exactly.
    int shownAfter(std::chrono::milliseconds pause) {
        tessel::Clock::advance(pause);
        ads.showAds("passlevel");
        const auto now = tessel::Clock::now();
        driver.frames(4);
        tessel::Clock::set(now);
        return std::exchange(interstitials, 0);
    }

    // Declared first, so the game is up before the line below asks for the ad manager.
    drive::Driver driver;
    ADs& ads = ADs::getInstance();
    int interstitials = 0;
    std::vector<int> paid;
};

// The third request comes 9.9 s + 0.101 s = 10.001 s after the first and is shown, so the refused
// one between them did not start the wait again.
TEST_F(Ads, InterstitialsKeepTenSecondsFromEveryRequest) {
    EXPECT_EQ(shownAfter(0s), 1);
    EXPECT_EQ(shownAfter(9900ms), 0);
    EXPECT_EQ(shownAfter(101ms), 1);
    tessel::Clock::advance(20s);
    // A purchase starts the wait too. The background 0.9 s later belongs to it and does not: at
    // 5.9 s after the purchase nothing is shown, but at 10.1 s an ad is, although the background
    // is then only 9.2 s past.
    ads.PlayerPay(1);
    tessel::Clock::advance(900ms);
    ads.enterBackground();
    EXPECT_EQ(shownAfter(5s), 0);
    EXPECT_EQ(shownAfter(4200ms), 1) << "the background was the purchase's own";
    tessel::Clock::advance(9s);
    // This background comes 9 s after the last ad and starts the wait again: 9 s later an ad is
    // still refused, though the last one is 18 s old.
    ads.enterBackground();
    EXPECT_EQ(shownAfter(9s), 0);
    // With ads removed for the day, even a pause of 60 s brings none.
    GameData::getInstance().setRemoveOneDayAD(true);
    EXPECT_EQ(shownAfter(60s), 0);
}

TEST_F(Ads, OnlyAWatchedVideoFiresItsRefresh) {
    auto& ui = cc::UIManager::getInstance();
    int rewards = 0;
    // The function is registered for the current form under the name that the jewel video
    // refreshes, so its count stands for the rewards paid out.
    ui.registerUIRefreshFunctionWithName("RewardAD_JewelAD", ui.getCurrentForm(), [&] { ++rewards; });
    // The count runs on over the three answers, so "true" has to come last: the first two must
    // leave it at 0, and the third must make it 1.
    for (const char* answer : {"false", "none", "true"}) {
        driver.run(std::string{"host showRewardAd "} + answer);
        ads.showReward_AD(MovieType::Jewel);
        driver.frames(4);
        EXPECT_EQ(rewards, answer == std::string{"true"}) << answer;
    }
}

TEST_F(Ads, TheNetworkIsReportedAtOnceAndEverySecondUntilClosed) {
    cc::UIBase* form = cc::UIManager::getInstance().getCurrentForm();
    auto& videos = videoADManager::getInstance();
    std::vector<std::pair<bool, int>> reports;
    // The first report, connected with state 2, is made before the script below takes the network
    // away. The 130 frames then give two more, one a second, each with state 1.
    videos.networkConnectedTimer("net", form,
                                 [&](bool connected, int state) { reports.emplace_back(connected, state); });
    driver.run("host isNetworkConnected false\nframes 130");
    // Closing takes the same name and form as the start did. Another 130 frames would add two
    // reports if the timer were still alive.
    videos.closeUpdate("net", form);
    driver.frames(130);
    EXPECT_THAT(reports, ElementsAre(Pair(true, 2), Pair(false, 1), Pair(false, 1)));
}

// Three purchases succeed and the fourth, made after the host is told to fail, must not be
// reported as paid. Asked again, the store names 15 and 23 but neither product 1, which was paid
// for, nor 16, which was not. The list is emptied in between, so old reports cannot pass for new
// ones.
TEST_F(Ads, TheDesktopStoreReportsOnlyLastingGoodsAgain) {
    for (const int product : {1, 23, 15})
        ads.PlayerPay(product);
    driver.run("host pay false");
    ads.PlayerPay(16);
    driver.frames(3);
    EXPECT_THAT(std::exchange(paid, {}), ElementsAre(1, 23, 15));
    Host::current().query(Host::ALL_PRODUCTS);
    Host::current().query(1);
    driver.frames(1);
    EXPECT_THAT(paid, ElementsAre(15, 23));
}

TEST(Settings, AreReadOverTheDefaultsOrRefusedInOneLine) {
    const support::TempFolder folder;
    // Each call overwrites the same file. It therefore exists whenever it is read, which is what
    // lets the font checks below name "s.json" as a font file.
    const auto read = [file = folder.path() / "s.json"](const std::string& text) {
        support::writeFile(file, text);
        return desktop::Settings::read(file);
    };
    const auto settings = read(R"({"game": {"appId": 7}, "host": {"delay": 0.25, "pay": "none", "hasNotch": true}})");
    EXPECT_EQ(settings.game.appId, "7");
    // A number is taken as the file writes it, without an exponent.
    EXPECT_EQ(read(R"({"host": {"delay": 0.00001}})").host.text("delay"), "0.00001");
    EXPECT_EQ(read(R"({"game": {"appId": 1e3}})").game.appId, "1000");
    // 0.25 has an exact binary form, so comparing floats with == is sound here.
    EXPECT_TRUE(settings.host.number("delay") == 0.25f && settings.host.isSilent("pay") &&
                settings.host.flag("hasNotch"));
    // The file does not mention this flag, so its value comes from the defaults.
    EXPECT_TRUE(settings.host.flag("hasRewardAd"));
    EXPECT_EQ(settings.font, "");
    // A font is found beside the settings, or where an absolute path says.
    EXPECT_EQ(read(R"({"desktop": {"font": "s.json"}})").font, folder.path() / "s.json");
    EXPECT_EQ(read(std::string(R"({"desktop": {"font": ")") + FRESHJET_SYSTEM_FONT + "\"}}").font,
              FRESHJET_SYSTEM_FONT);

    // These are the accepted edges: a scheme in capitals, an IPv6 host in brackets, a user before
    // the host, the ports 1 and 65535, and an empty page. The refused ports 0, 65536 and 99999
    // follow in the table below.
    const auto servers = read(R"({"game": {"rankUrl": "HTTPS://rank.example:8443", "serviceUrl": "http://127.0.0.1:9/",
                                           "termsPage": "", "supportMail": "ada@mail.example",
                                           "countryUrl": "http://[::1]:65535/country", "titlePage": "https://a@b.example:1"},
                                  "host": {"storePage": "https://store.example/freshjet"}})");
    // Joined into one string, so one comparison covers five settings; the empty page adds nothing
    // to it.
    EXPECT_EQ(servers.game.rankUrl + servers.game.serviceUrl + servers.game.termsPage + servers.game.supportMail +
                  servers.host.text("storePage"),
              "HTTPS://rank.example:8443http://127.0.0.1:9/ada@mail.examplehttps://store.example/freshjet");
    EXPECT_EQ(servers.game.countryUrl + servers.game.titlePage, "http://[::1]:65535/countryhttps://a@b.example:1");

    const std::string notAnAddress = "must be an http or https address, with a port from 1 to 65535 if any, or empty";
    // Each text has one thing wrong, and the reason is only a part of the message. Places count
    // from 1: in the third text the number starts at column 20, and 1e309 is refused for being
    // beyond the range of a double.
    for (const auto& [text, reason] :
         {std::pair<std::string, std::string>{
              "{", "not a JSON object: Missing a name for object member at line 1, column 2"},
          {"[]", "it is not a JSON object."},
          {"{\"host\": {\"delay\": 1e309}}", "Number too big to be stored in double at line 1, column 20"},
          {"{\"game\": {\"appId\": 7,\n  }}", "Missing a name for object member at line 2, column 3"},
          {R"({"sound": {}})", "expected the objects \"game\", \"host\" and \"desktop\", not \"sound\""},
          {R"({"game": []})", "\"game\" must be an object"},
          {R"({"host": true})", "\"host\" must be an object"},
          {R"({"game": {"rank": ""}})", "no setting named \"rank\""},
          {R"({"game": {"appId": []}})", "\"appId\" must be a text"},
          {R"({"game": {"rankUrl": 5}})", "\"rankUrl\" " + notAnAddress},
          {R"({"game": {"rankUrl": true}})", notAnAddress},
          {R"({"game": {"termsPage": "file:///etc/passwd"}})", notAnAddress},
          {R"({"game": {"serviceUrl": "ftp://files.example/"}})", notAnAddress},
          {R"({"game": {"socialPage": "gopher://hole.example"}})", notAnAddress},
          {R"({"game": {"countryUrl": "https://"}})", notAnAddress},
          {R"({"game": {"titlePage": "http:///title"}})", notAnAddress},
          {R"({"game": {"challengeUrl": "http://a.example/x y"}})", notAnAddress},
          {R"({"game": {"rankUrl": "http://[::1]:99999"}})", notAnAddress},
          {R"({"game": {"rankUrl": "http://127.0.0.1:0"}})", notAnAddress},
          {R"({"game": {"serviceUrl": "https://a.example:65536/"}})", notAnAddress},
          {R"({"game": {"serviceUrl": "https://a.example:/"}})", notAnAddress},
          {R"({"game": {"serviceUrl": "https://a.example:80x/"}})", notAnAddress},
          {R"({"game": {"serviceUrl": "https://a.example:+80/"}})", notAnAddress},
          {R"({"game": {"countryUrl": "http://[::1/country"}})", notAnAddress},
          {R"({"game": {"countryUrl": "http://::1/country"}})", notAnAddress},
          {R"({"game": {"countryUrl": "http://[]:80/"}})", notAnAddress},
          {R"({"game": {"countryUrl": "http://ada@/"}})", notAnAddress},
          {R"({"game": {"countryUrl": "http://?q"}})", notAnAddress},
          {R"({"game": {"supportMail": true}})", "\"supportMail\" must be a mail address"},
          {R"({"game": {"supportMail": "nobody"}})", "must be a mail address"},
          {R"({"host": {"hasNotch": 1}})", "must be true or false"},
          {R"({"host": {"pay": "maybe"}})", "\"pay\" must be true, false or \"none\""},
          {R"({"host": {"delay": 1234567}})", "\"delay\" must be a number from 0 to 999999"},
          {R"({"host": {"delay": "0.5.5"}})", "\"delay\" must be a number"},
          {R"({"host": {"name": "Ada\nLovelace"}})", "\"name\" must be one short line of text"},
          {R"({"host": {"storePage": "file:///etc/passwd"}})", "\"storePage\" " + notAnAddress},
          {R"({"desktop": {"fonts": "s.json"}})", "the desktop has no setting named \"fonts\""},
          {R"({"desktop": {"font": ""}})", "\"font\" must name a font file"},
          {R"({"desktop": {"font": 7}})", "\"font\" must name a font file"},
          {R"({"desktop": {"font": "none.ttf"}})", "there is no font file " + (folder.path() / "none.ttf").string()}})
        EXPECT_THAT([&] { read(text); }, ThrowsMessage<desktop::StartError>(HasSubstr(reason))) << text;
}

TEST(Settings, ThatCannotBeReadSayWhy) {
    const support::TempFolder folder;
    // Two megabytes of spaces before "{}" are still valid JSON, so its size is the one thing that
    // can get this file refused.
    support::writeFile(folder.path() / "large.json", std::string(2 << 20, ' ') + "{}");
    // The cases go from a path that leads nowhere to a file that opens but fails on reading:
    // /proc/self/mem has nothing mapped at address 0, so its first read ends in an input/output
    // error.
    for (const auto& [file, reason] : {std::pair{folder.path() / "none.json", "there is no such file"},
                                       {folder.path(), "it is a folder"},
                                       {"/dev/null", "it is not a file"},
                                       {"/proc/self/mem", "it cannot be read: Input/output error"},
                                       {folder.path() / "large.json", "it is larger than a megabyte"}})
        EXPECT_THAT([&] { desktop::Settings::read(file); },
                    ThrowsMessage<desktop::StartError>(HasSubstr(file.string() + ": " + reason + ".")));
}

TEST(Driver, AFailureNamesItsLineTheFormsAndTheReason) {
    drive::Driver driver;
    driver.run("set showteach 1\nwait cover");
    for (const auto& [script, reason] :
         {std::pair{"\n# note\njump", "line 3: jump\n  open forms: cover\n  there is no such command"},
          {"frames x", "not a number"},
          {"frames 1 2", "too much"},
          {"set a 1", "before the first frame"},
          {"expect coins >0", "it is \"0\""},
          {"tap cover nothing", "does not exist"},
          {"open buyR\nwait buyR\ntap cover bt2", "is covered"},
          {"wait shop -1", "after 0 frames"},
          {"wait shop 2", "after 2 frames"}})
        EXPECT_THAT([&] { driver.run(script); }, ThrowsMessage<drive::Failure>(HasSubstr(reason)));
}

} // namespace
