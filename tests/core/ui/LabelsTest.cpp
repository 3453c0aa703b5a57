/*
 * Drives the label controls of one sample form through a running scene and checks the text, size
 * and position that come out. The fixture shows the form once for each test, and the tests then
 * set strings and run frames, since counting, scrolling and downloads go on over time. The
 * download test also starts a small HTTP server on the local machine and needs a strict order:
 * bind, serve, request, wait until idle, stop, then run a frame.
 */
#include "qorCore/component/editorData/MultiLanguageManager.h"
#include "qorCore/component/ui/UILabelFNT.h"
#include "qorCore/component/ui/UIRichTextSimple.h"
#include "tessel/audio/Audio.h"
#include "tessel/net/HttpClient.h"
#include "tests/core/ui/Points.h"
#include "tests/support/LogLines.h"
#include "tests/support/game/UIScene.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <thread>

namespace {

using namespace cc;
using support::isAt;
using tessel::Size;

class Labels : public testing::Test {
protected:
    Labels() { ui.show("probe-labels"); }

    // Declared before the scene, so the log is already captured while the form is built and is
    // released after the scene is gone.
    support::LogLines quiet;
    support::UIScene ui;
};

TEST_F(Labels, TranslateKeysAndWrapAtTheirWidth) {
    auto& label = ui.get<UILabelBase>("wrapped");
    EXPECT_EQ(label.getBaseLabel()->getLineCount(), 2);
    MultiLanguageManager::getInstance().changeLanguageByTag("cn");
    label.setString("Yes");
    EXPECT_EQ(label.getString(), "是");
    label.setString(-12);
    EXPECT_EQ(label.getString(), "-12");
}

// A count takes 20 steps, one for each frame. From a text that is no number it starts at 0, so 100
// is reached as 5, 10, 15 and so on, and frames 21 to 25 must leave it there.
TEST_F(Labels, CountInEvenStepsWithTicks) {
    auto& counter = ui.get<UILabelFNT>("counter");
    const int soundsBefore = tessel::Audio::instance().lastId();
    int ends = 0;
    counter.setEndCallback([&ends] { ++ends; });
    counter.setString("none yet");
    counter.setString(100);
    for (int frame = 1; frame <= 25; ++frame) {
        ui.runFrames();
        ASSERT_EQ(counter.getString(), std::to_string(std::min(5 * frame, 100)));
    }
    // Counting to the number already shown still ends, which makes two ends for the two counts to
    // 100.
    counter.setString(100);
    ui.runFrames();
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(tessel::Audio::instance().lastId() - soundsBefore, 4);

    // Counting from 40 down to 0 moves by 2 a frame, so two frames give 36, passed through the
    // formatter. The reset drops both the count and the formatter, or the label would not read a
    // plain 9 two frames later.
    counter.setString(40, 0, [](int number) { return "x" + std::to_string(number); });
    ui.runFrames(2);
    EXPECT_EQ(counter.getString(), "x36");
    counter.reset(9);
    ui.runFrames(2);
    EXPECT_EQ(counter.getString(), "9");
}

TEST_F(Labels, WithoutAStepCountShowNumbersAtOnceAndNeverCount) {
    auto& plain = ui.get<UILabelFNT>("plain");
    plain.setString(8);
    plain.setString(0, 100, {});
    ui.runFrames(2);
    EXPECT_EQ(plain.getString(), "8");
}

TEST_F(Labels, RichTextIsCentredAndCanHoldAnimations) {
    auto& rich = ui.get<UIRichTextSimple>("rich");
    rich.setString("<aniplayer name='probe-steps' action='1' scaleX='2'/><aniplayer name='none' action='0'/>"
                   "<aniplayer name='probe-steps' action='0'/>");
    EXPECT_EQ(rich.getRenderElementsRowCount(), 2);
    EXPECT_EQ(rich.getRealSize(), Size(80, 48));
    // The text is 80 wide and centred on x 240, so its rows start at 200.
    EXPECT_TRUE(isAt(rich.getRichText()->getChildren().back()->convertToWorldSpace({0, 0}), {200, 553}));

    rich.setString("1");
    rich.setString("2<br/>3<netImage/>4", true);
    // Text given with true is laid out as well, but getString keeps answering with the first
    // string.
    EXPECT_EQ(rich.getString(), "1");
    EXPECT_EQ(rich.getRenderElementsRowCount(), 3);
}

TEST_F(Labels, LongRichTextScrollsFromItsFirstRow) {
    auto& rich = ui.get<UIRichTextSimple>("scrolling");
    rich.setString("1<br/>2<br/>3<br/>4<br/>5<br/>6");
    const tessel::Rect window = rich.getTouchRectInWorldTransform();
    const std::vector<tessel::Node*> rows = rich.getRichText()->getChildren();
    EXPECT_TRUE(isAt(rows.front()->convertToWorldSpace({0, rows.front()->getContentSize().height}),
                     {window.getMinX(), window.getMaxY()}));
    ui.drag(window.getCenter(), window.getCenter() + tessel::Vec2(0, 120));
    ui.runSeconds(3);
    EXPECT_TRUE(isAt(rows.back()->convertToWorldSpace({0, 0}), window.origin));
}

TEST_F(Labels, ADownloadedPictureReachesOnlyTheLabelThatAskedWhileItLives) {
    ASSERT_TRUE(tessel::Image(30, 16, tessel::Color4B::RED).savePng(ui.saveFolder() / "face.png"));
    httplib::Server server;
    server.set_mount_point("/", ui.saveFolder());
    // One request for each connection, so that no idle connection keeps the server busy when it is
    // told to stop.
    server.set_keep_alive_max_count(1);
    const std::string base = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    const std::jthread serving([&server] { server.listen_after_bind(); });
    while (!server.is_running())
        std::this_thread::yield();

    // The argument brings its own closing quote, which lets a caller add attributes after the
    // address, as in /none.png' width='10' height='12'.
    const auto make = [&base](const std::string& rest) {
        return UIRichTextSimple::create("<netImage url='" + base + rest + "/>", tessel::Rect(0, 0, 200, 50), false,
                                        0.f);
    };
    auto* natural = ui.add(make("/face.png'"));
    auto* failing = ui.add(make("/none.png' width='10' height='12'"));
    // This label is never added to the scene, so the drain destroys it while its download may
    // still be running. The query gives it an address of its own.
    make("/face.png?for-a-label-that-dies'");
    tessel::drainAutoreleased();
    EXPECT_EQ(natural->getRealSize(), Size());
    tessel::HttpClient::instance().waitUntilIdle();
    server.stop();
    ui.runFrames();
    EXPECT_EQ(natural->getRealSize(), Size(30, 16));
    EXPECT_EQ(failing->getRealSize(), Size(10, 12));
    // Just the parent may hold the picture's node once its download has failed; a higher count
    // would mean that the request still keeps it.
    EXPECT_EQ(failing->getRichText()->getChildren().front()->getChildren().front()->getReferenceCount(), 1);
}

} // namespace
