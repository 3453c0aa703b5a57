/*
 * Puts one widget at a time on a black screen of 480 x 854, drives it through setters or simulated
 * touches and keys, and compares what is drawn or reported. Most drawing checks use an image with
 * a different colour in each quarter, so that cuts, flips and turns show up. They read it back as
 * a string of 16 letters through pictureOf, or count pixels. Time advances through the engine's
 * frames, which the caret and video tests depend on.
 */
#include "tessel/render/SpriteFrameCache.h"
#include "tessel/scene/Sprite.h"
#include "tessel/widgets/EditBox.h"
#include "tessel/widgets/LoadingBar.h"
#include "tessel/widgets/NineSliceSprite.h"
#include "tessel/widgets/ProgressTimer.h"
#include "tessel/widgets/Slider.h"
#include "tessel/widgets/VideoPlayer.h"
#include "tests/support/Pixels.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

namespace {

using namespace tessel;
using support::countPixels;

/// Has "quarters.png": 40 x 40, red and green above, blue and white below.
class Controls : public testing::Test {
protected:
    Controls() {
        Image image(40, 40);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                image.at(x, y) =
                    y < 20 ? (x < 20 ? Color4B::RED : Color4B::GREEN) : (x < 20 ? Color4B::BLUE : Color4B::WHITE);
        engine.writeImage("quarters.png", image);
    }

    /// With its lower left corner at (100, 100).
    template <class T>
    T* place(T* node) {
        // With the anchor in the corner, a point of the node is its offset plus 100, which is how
        // the touch positions below are reckoned.
        node->setAnchorPoint({0, 0});
        node->setPosition(100, 100);
        return engine.add(node);
    }

    /// The initials of the colours in a 4 x 4 grid over the node, rows from the top, with "." for anything else.
    std::string pictureOf(const Node* node) {
        engine.screenshot();
        std::string picture;
        for (int i = 0; i < 16; ++i) {
            // Off the cells' centres, so that no point lies on a diagonal.
            const Vec2 share = Vec2(i % 4 + 0.4f, 3.7f - i / 4) / 4.f;
            // For i = 5 the share is (1.4 / 4, 2.7 / 4) = (0.35, 0.675), in the second column and
            // the second row from the top. The whole-number division i / 4 picks the row.
            const Color3B color = engine.pixel(node->convertToWorldSpace(share * node->getContentSize().toVec2()));
            char letter = '.';
            for (const auto& [known, initial] :
                 {std::pair{Color3B::RED, 'r'}, {Color3B::GREEN, 'g'}, {Color3B::BLUE, 'b'}, {Color3B::WHITE, 'w'}})
                letter = support::isNear(color, known) ? initial : letter;
            // The condition serves as the count of spaces, 0 or 1, so a space comes before letters
            // 4, 8 and 12.
            picture += std::string(i > 0 && i % 4 == 0, ' ') + letter;
        }
        return picture;
    }

    support::TestEngine engine{support::Drawing::OnRequest};
};

TEST_F(Controls, ANineSliceStretchesOnlyItsMiddleAndSqueezesBordersThatDoNotFit) {
    EXPECT_EQ(NineSliceSprite::create("lost.png"), nullptr);
    NineSliceSprite* panel = place(NineSliceSprite::create("quarters.png"));
    // The insets of 25 take in the whole blue quarter, so it keeps its 20 x 20 pixels while the
    // panel grows to 100 x 100.
    panel->setInsets(25, 10, 5, 25);
    panel->setContentSize({100, 100});
    EXPECT_EQ(pictureOf(panel), "rggg rggg rggg bwww");
    EXPECT_EQ(countPixels(engine.screenshot(), Color3B::BLUE), 20 * 20);
    // Here the borders alone need more than the panel has. They must shrink to fill exactly 14 x
    // 12, neither overlapping outwards nor leaving gaps.
    panel->setContentSize({14, 12});
    EXPECT_EQ(480 * 854 - countPixels(engine.screenshot(), Color3B::BLACK), 14 * 12);
}

TEST_F(Controls, ATurnedAndTrimmedFrameIsSlicedAsItsUprightPicture) {
    Texture* sheet = Sprite::create("quarters.png")->getTexture();
    // The frame is stored turned by 90 degrees. Its 40 x 40 pixels belong to a picture of 80 x 80,
    // shifted by (20, 20) from the centre, so they fill the upper right quarter.
    SpriteFrame* frame = SpriteFrame::createWithTexture(sheet, {0, 0, 40, 40}, true, {20, 20}, {80, 80});
    SpriteFrameCache::instance().addSpriteFrame(frame, "turned");
    Node* sprite = place(Sprite::createWithSpriteFrame(frame));
    // Turned upright, the sheet's rows "rg" and "bw" become "gw" and "rb". The rest of the picture
    // was trimmed away and stays empty.
    EXPECT_EQ(pictureOf(sprite), "..gw ..rb .... ....");
    sprite->removeFromParent();
    EXPECT_EQ(pictureOf(place(NineSliceSprite::create("turned"))), "..gw ..rb .... ....");
}

TEST_F(Controls, ALoadingBarFillsFromEachSide) {
    using enum LoadingBar::Direction;
    LoadingBar* bar = place(LoadingBar::create("quarters.png", 75));
    // Unsliced, the bar is flipped when it fills from the right or the bottom, so the image's left
    // or top edge is at the starting side. Sliced, it is not flipped but narrowed to 30 of its 40
    // pixels: the red part keeps its 20 in the left cap, and the green is squeezed into the last
    // 10.
    const std::tuple<LoadingBar::Direction, bool, const char*> cases[]{{FromLeft, false, "rrg. rrg. bbw. bbw."},
                                                                       {FromRight, false, ".grr .grr .wbb .wbb"},
                                                                       {FromTop, false, "rrgg rrgg bbww ...."},
                                                                       {FromBottom, false, ".... bbww rrgg rrgg"},
                                                                       {FromRight, true, ".rrg .rrg .bbw .bbw"}};
    for (const auto& [direction, sliced, picture] : cases) {
        bar->setDirection(direction);
        bar->setScale9Enabled(sliced);
        bar->setCapInsets({21, 21, 18, 18});
        EXPECT_EQ(pictureOf(bar), picture);
    }
    // Values outside 0 to 100 are held at the nearer end.
    bar->setPercent(120);
    EXPECT_EQ(bar->getPercent(), 100);
    bar->setPercent(-5);
    EXPECT_EQ(pictureOf(bar), ".... .... .... ....");
}

TEST_F(Controls, AProgressTimerSweepsOrGrows) {
    ProgressTimer* timer = place(ProgressTimer::create(Sprite::create("quarters.png")));
    // The sweep starts at the top and runs clockwise unless reversed. 62.5 percent is 225 degrees,
    // which ends on the diagonal of the blue quarter: of its four sampled points, just the one
    // nearest the bottom middle is covered.
    const std::tuple<float, bool, const char*> sweeps[]{{25, false, "..gg ..gg .... ...."},
                                                        {62.5f, false, "..gg ..gg ..ww .bww"},
                                                        {75, true, "rr.. rr.. bbww bbww"},
                                                        {100, false, "rrgg rrgg bbww bbww"}};
    for (const auto& [percentage, reversed, picture] : sweeps) {
        timer->setPercentage(percentage);
        timer->setReverseDirection(reversed);
        EXPECT_EQ(pictureOf(timer), picture);
    }
    timer->setType(ProgressTimer::Type::Bar);
    timer->setMidpoint({0, 0});
    // The change rate lets the width alone follow the percentage, and the midpoint pins the left
    // edge, so 75 percent shows three of four columns.
    timer->setBarChangeRate({1, 0});
    timer->setPercentage(75);
    EXPECT_EQ(pictureOf(timer), "rrg. rrg. bbw. bbw.");

    timer->removeFromParent();
    // A sprite without a texture has to be accepted and draw nothing.
    place(ProgressTimer::create(Sprite::create()))->setPercentage(50);
    EXPECT_EQ(countPixels(engine.screenshot(), Color3B::BLACK), 480 * 854);
}

TEST_F(Controls, ASliderFollowsTheFingerWithinItsRange) {
    Slider* slider = place(Slider::create());
    slider->loadBarTexture("quarters.png");
    slider->loadThumbTexture("quarters.png");
    slider->setContentSize({200, 40});
    slider->setMaxPercent(10);
    std::vector<int> chosen;
    slider->setChangeListener([&](int value) { chosen.push_back(value); });
    // -3 is held at 0, and the listener hears nothing of it, as the list of chosen values shows.
    slider->setPercent(-3);
    // On the half of the thumb that overhangs the bar.
    engine.touchDown({90, 120});
    // 160 is 60 of 200 along the bar, which makes 3 of 10. 162 comes to 3 again and is not
    // reported twice, and 460 is held at 10. The finger has left the bar's height by then but
    // still leads the thumb.
    for (const float x : {160, 162, 460})
        engine.touchMove({x, 300});
    engine.touchUp({460, 300});
    slider->setTouchEnabled(false);
    engine.tap({150, 120});
    EXPECT_EQ(chosen, (std::vector{3, 10}));
    EXPECT_EQ(slider->getThumb()->getPosition(), Vec2(200, 20));
}

TEST_F(Controls, AnEditBoxTakesKeysOnlyBetweenATapAndItsEnd) {
    EditBox* box = place(EditBox::create({200, 40}, "quarters.png"));
    box->setMaxLength(4);
    engine.typeText("no");
    engine.tap({150, 120});
    // The line break is dropped, and the limit of 4 counts characters rather than bytes, since
    // each of the Chinese ones takes three bytes in UTF-8.
    engine.typeText("a\n飞机bcd");
    EXPECT_EQ(box->getText(), "a飞机b");
    // Two presses remove "b" and then one whole Chinese character, not just its last byte.
    engine.pressKey(KeyCode::Backspace);
    engine.pressKey(KeyCode::Backspace);
    engine.pressKey(KeyCode::Enter);
    engine.typeText("x");
    engine.tap({150, 120});
    engine.tap({150, 400});
    engine.pressKey(KeyCode::Backspace);
    EXPECT_EQ(box->getText(), "a飞");

    // The box leaves the scene in the middle of an edit. There is nothing to compare: the frame
    // and the tap elsewhere only have to run without reaching for it.
    engine.tap({150, 120});
    box->removeFromParent();
    engine.runFrames(1);
    engine.tap({150, 400});
}

TEST_F(Controls, AnEditBoxCaretStandsStillWhileKeysComeAndBlinksBetween) {
    // Without text or a background image, whatever is not black must be the caret.
    place(EditBox::create({200, 40}, ""));
    const auto ink = [&] { return 480 * 854 - countPixels(engine.screenshot(), Color3B::BLACK); };
    engine.tap({150, 120});
    EXPECT_GT(ink(), 0);
    // Halfway into the blink's dark half.
    engine.runFrames(45);
    EXPECT_EQ(ink(), 0);
    // The text is empty, so the key changes nothing in it but still starts the blink over with the
    // caret lit.
    engine.pressKey(KeyCode::Backspace);
    EXPECT_GT(ink(), 0);
}

TEST_F(Controls, AnEditBoxFiltersByModeAndKeepsLongTextInside) {
    using Mode = EditBox::InputMode;
    using Flag = EditBox::InputFlag;
    EditBox* box = place(EditBox::create({60, 40}, ""));
    engine.tap({120, 120});
    const std::tuple<Mode, Flag, const char*> cases[]{{Mode::Numeric, Flag::Sensitive, "15"},
                                                      {Mode::Decimal, Flag::Password, "1.5"},
                                                      {Mode::Url, Flag::Uppercase, "ABCD1.5"},
                                                      {Mode::Any, Flag::CapitalizeWords, "Ab Cd 1.5"}};
    for (const auto& [mode, flag, text] : cases) {
        box->setText("");
        box->setInputMode(mode);
        box->setInputFlag(flag);
        // The same keys go in each time, and the mode decides which of them stay: Numeric drops
        // the point, Url the spaces. The Password flag does not alter what getText returns.
        engine.typeText("ab cd 1.5");
        EXPECT_EQ(box->getText(), text);
    }
    // Forty wide letters need far more room than a box 60 wide, so the upper bound on inked pixels
    // fails if the text runs out over the edge.
    box->setText(std::string(40, 'W'));
    const int ink = 480 * 854 - countPixels(engine.screenshot(), Color3B::BLACK);
    EXPECT_GT(ink, 100);
    EXPECT_LT(ink, 44 * 22);
}

TEST_F(Controls, AVideoCompletesOnStageOncePerPlay) {
    // The Ref keeps the video alive while no parent holds it.
    const Ref<VideoPlayer> video = VideoPlayer::create();
    video->setFileName("intro.mp4");
    video->play();
    int completions = 0;
    video->setEventListener([&](VideoPlayer::Event event) {
        // The count goes up only for Completed, and the first two completions play again from
        // inside the listener. The third does not, so the remaining frames must add nothing.
        if (event == VideoPlayer::Event::Completed && ++completions < 3)
            video->play();
    });
    engine.runFrames(2);
    // Neither the frames off stage nor those on stage while paused may complete the video.
    video->pauseVideo();
    place(video.get());
    engine.runFrames(2);
    EXPECT_EQ(completions, 0);
    video->resumeVideo();
    engine.runFrames(10);
    EXPECT_EQ(completions, 3);
}

} // namespace
