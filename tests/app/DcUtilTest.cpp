/*
 * Checks which analytics requests DcUtil sends, and their exact text, against a scripted local
 * server. The fixture points DcUtil at that server and supplies the app id, version and user id
 * through the host's config.
 */
#include "app/online/DcUtil.h"

#include "tests/support/game/PlayerStateTest.h"
#include "tests/support/game/ScriptedServer.h"

#include <gmock/gmock.h>

namespace {

using testing::UnorderedElementsAre;

class Analytics : public support::PlayerStateTest {
protected:
    Analytics() {
        DcUtil::dotUrl = server.address() + "/api/Dot/";
        host->config = {{1, "app"}, {9, "1.0"}, {11, "me"}};
    }

    support::ScriptedServer server;
};

TEST_F(Analytics, PostsEventsAndLevels) {
    // The plane is reported one higher than it is stored: 4 becomes planeId_5.
    data.setPlaneUnclock(4);
    DcUtil::onEvent("a&b+c", "5% 中\n");
    // This text of 250 characters is too long to be sent, so five calls leave four event and level
    // requests besides the plane's.
    DcUtil::onEvent(std::string(250, 'x'));
    DcUtil::startLevel(1);
    DcUtil::failLevel(2);
    DcUtil::finishLevel(3);
    EXPECT_THAT(server.takeRequests(),
                UnorderedElementsAre(
                    "/api/Dot//OnEventVer &appid=app&uid=me&event1=&event2=&event3=planeId_5&version=1.0",
                    "/api/Dot//OnEventVer &appid=app&uid=me&event1=&event2=a%26b%2Bc&event3=5%25 中%0A&version=1.0",
                    "/api/Dot//StartLevelVer &appid=app&uid=me&level_id=1&level_name=&version=1.0",
                    "/api/Dot//LevelFailedVer &appid=app&uid=me&level_id=2&level_name=&version=1.0",
                    "/api/Dot//LevelSuccessVer &appid=app&uid=me&level_id=3&level_name=&version=1.0"));
}

TEST_F(Analytics, LevelEndsWaitForAUserIdAndAnswersAreKept) {
    host->config[11] = "";
    DcUtil::finishLevel(1);
    DcUtil::failLevel(1);
    DcUtil::startLevel(1);
    EXPECT_THAT(server.takeRequests(), UnorderedElementsAre(testing::HasSubstr("StartLevelVer &appid=app&uid=&")));

    // The app id and version were kept from the first answers, but an empty user id is asked for
    // again.
    host->config = {{1, "changed"}, {11, "late"}};
    EXPECT_EQ(std::tuple(DcUtil::getAppid(), DcUtil::getUid(), DcUtil::getVersion()), std::tuple("app", "late", "1.0"));
}

} // namespace
