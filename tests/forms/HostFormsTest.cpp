/*
 * Follows the forms that hand over to the host: rating, web page and login. A fake host is
 * installed in place of the real one and appends its calls to one string; a script is run and that
 * string is taken away, so a check sees just the calls of its own script. Calls in the other
 * direction, from the host to the game, are made through QorSDK. Every test ends by asserting that
 * nothing was missing.
 */
#include "app/host/Host.h"
#include "app/host/QorSDK.h"
#include "app/online/paraUrlPic.h"
#include "qorCore/component/ui/UIBase.h"
#include "tests/drive/Driver.h"
#include "tests/drive/Screen.h"
#include "tests/support/game/ScriptedServer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

/// Notes what it is asked to show.
struct PageHost : Host {
    void rate() override { calls += "store;"; }
    void PostEmail(const std::string& address, const std::string& subject) override {
        calls += address + " " + subject + ";";
    }
    // Drops the address and notes the rectangle as x, y, width and height, in that order.
    void showWebView(const std::string&, int x, int y, int width, int height) override {
        for (int number : {x, y, width, height})
            calls += std::to_string(number) + ";";
    }
    void closeWebView() override { calls += "close;"; }
    bool isLogin() override { return true; }
    std::string me() override { return profile; }

    std::string calls;
    std::string profile;
};

/// The forms that hand over to the host.
class HostForms : public testing::Test {
protected:
    HostForms() {
        game.run("set showteach 1\n set setlanguage en\n wait cover");
        // Installed once the cover is up, so calls made during the start are not noted.
        Host::install(host);
    }
    void TearDown() override { game.run("expect missing 0"); }

    std::string callsOf(const std::string& script) {
        game.run(script);
        return std::exchange(host->calls, "");
    }

    drive::Driver game;
    std::shared_ptr<PageHost> host = std::make_shared<PageHost>();
};

TEST_F(HostForms, OnlyFiveStarsLeadToTheStore) {
    // The first star tapped is replaced by the next: or23 and then or22 still leads to the mail.
    game.run("tap cover bt1\n wait setting\n tap setting bt3\n wait appraise\n tap appraise or23");
    EXPECT_EQ(callsOf("tap appraise or22\n expect text appraise or29 (hidden)\n tap appraise or18\n wait appraise"),
              "support@freshjet.example suggestion;");
    // The key is set by the mail already, yet the form stays open and the store can still be
    // reached from it.
    game.run("expect key keyisrateus true");
    EXPECT_EQ(callsOf("tap appraise or23\n tap appraise or18\n wait setting"), "store;");
}

TEST_F(HostForms, WebPageIsClosedByThePlayerOrTheHost) {
    // The close button is still hidden after 20 frames; 15 more make it tappable.
    EXPECT_EQ(callsOf("open web\n frames 20\n expect text web or3 (hidden)"), "48;85;384;683;");
    EXPECT_EQ(callsOf("frames 15\n expect key keyshowwebview false\n tap web or3\n wait cover"), "close;");

    game.run("open web\n frames 5");
    // The host closes the page before the button has come in; the form must go by itself. The
    // second call finds no web form open and must change nothing.
    QorSDK::onWebViewCloseResult_();
    game.run("frames 40\n expect form cover");
    QorSDK::onWebViewCloseResult_();
}

TEST_F(HostForms, ProfilePictureLastsUntilTheLogout) {
    std::stringstream picture;
    // The temporary stream lives until the end of the statement, long enough for the whole file to
    // be copied.
    picture << std::ifstream(FRESHJET_PACK_DIR "/CodeUse/dissolve.png").rdbuf();
    support::ScriptedServer server;
    // The name has 16 characters and the label shows 15. The last one takes two bytes in UTF-8, so
    // a cut at 16 bytes would split it.
    host->profile = R"({"name": "123456789012345é", "picture": ")" + server.address() + "/me\"}";
    const auto hasPicture = [] {
        tessel::Node* holder = drive::findShownControl("fb_deng", "or3");
        return holder->getChildByName(paraUrlPic::PICTURE_NAME) != nullptr;
    };

    // The second login gets a body that is no image, so a picture kept from the first would be
    // noticed.
    for (const std::string& body : {picture.str(), std::string("no picture")}) {
        server.replyWith(body);
        game.run("tap cover bt3\n wait fb_deng\n expect text fb_deng tb1 123456789012345");
        server.takeRequests();
        game.frames(2);
        EXPECT_EQ(hasPicture(), body == picture.str());
        game.tap("fb_deng", "or34");
        EXPECT_FALSE(hasPicture());
        game.run("tap fb_deng bt1\n wait cover");
    }
}

} // namespace
