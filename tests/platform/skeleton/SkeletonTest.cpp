/*
 * Plays a small hand-written skeleton through a real node in a test engine and checks bone
 * positions, pixels and listener calls. The fixture writes an atlas page and a JSON skeleton, adds
 * a node at (100, 100) and lets the state's listeners append to one string, so that a test can
 * compare a whole sequence of calls at once. Tests move time on with runFrames or update, and the
 * expected numbers rest on sixty frames a second. The last test loads damaged or edited copies of
 * the same two texts.
 */
#include "skeleton/SkeletonNode.h"
#include "tests/support/LogLines.h"
#include "tests/support/Pixels.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

namespace {

using support::isNear;
using tessel::Color3B;

// The page is red on the left and blue on the right, so the turned region is blue above red.
const std::string ATLAS = R"(
page.png
filter: Nearest,Nearest
red
  xy: 0, 0
  size: 2, 2
turned
  rotate: true
  xy: 0, 0
  size: 2, 4
)";

// In the setup pose the hand is 10 + 2 * 20 = 50 from the root, and the arm's scale makes the 10 x
// 20 glove 20 x 20. With the node at (100, 100) the glove covers x 140 to 160 and y 90 to 110. The
// clip is an L that leaves out what is right of x 150 and above y 100.
const std::string JSON = R"({
"skeleton": {"width": 30, "height": 40},
"bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 10, "scaleX": 2}, {"name": "hand", "parent": "arm", "x": 20}],
"slots": [{"name": "mask", "bone": "root"}, {"name": "glove", "bone": "hand", "attachment": "pic"}],
"skins": {"default": {"glove": {"pic": {"path": "red", "width": 10, "height": 20}},
                      "mask": {"notch": {"type": "clipping", "end": "glove", "vertexCount": 6,
                                         "vertices": [0,-20, 0,20, 50,20, 50,0, 99,0, 99,-20]}}},
          "other": {"glove": {"pic": {"path": "turned", "width": 10, "height": 20}}}},
"events": {"clap": {"int": 3, "audio": "clap.wav"}},
"animations": {
  "raise": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": -270}]}},
            "events": [{"time": 0, "name": "clap"}, {"time": 0.5, "name": "clap", "int": 4}]},
  "slide": {"bones": {"root": {"translate": [{"time": 0, "curve": [0.5, 0, 1, 0.5]}, {"time": 0.5, "x": 100, "curve": "stepped"}, {"time": 1}]}}},
  "masked": {"slots": {"mask": {"attachment": [{"name": "notch"}]}, "glove": {"color": [{"color": "ffffff80"}]}}},
  "in front": {"slots": {"mask": {"attachment": [{"name": "notch"}]}}, "drawOrder": [{"offsets": [{"slot": "mask", "offset": 1}]}]}
}})";

class Skeleton : public testing::Test {
protected:
    Skeleton() {
        tessel::Image page{4, 2, tessel::Color4B::RED};
        for (int y : {0, 1})
            for (int x : {2, 3})
                page.at(x, y) = tessel::Color4B::BLUE;
        engine.writeImage("fx/page.png", page);
        // The page has to be on disk by now, because loading fails when the atlas names a picture
        // that is not there.
        node = engine.add(skeleton::SkeletonNode::create(load(JSON)));
        node->setPosition(100, 100);
        auto& state = node->getState();
        state.onEnd = [this](auto& entry) { heard += " end:" + entry->animation->name; };
        state.onComplete = [this](auto& entry) { heard += " " + entry->animation->name; };
        state.onEvent = [this](auto&, auto& event) { heard += " " + std::to_string(event.intValue); };
    }

    std::shared_ptr<const skeleton::SkeletonData> load(const std::string& json, const std::string& atlas = ATLAS) {
        engine.writeFile("fx/a.json", json);
        engine.writeFile("fx/a.atlas", atlas);
        return skeleton::SkeletonData::load("fx/a.json", "fx/a.atlas");
    }

    glm::vec2 hand() const { return node->getSkeleton().findBone("hand")->worldPosition(); }

    support::TestEngine engine{support::Drawing::OnRequest};
    skeleton::SkeletonNode* node = nullptr;
    std::string heard;
};

TEST_F(Skeleton, DrawsItsPoseSkinsColoursClipsAndDrawOrder) {
    // The points lie in the glove's upper right quarter, in its lower right quarter and just past
    // its right edge at 160. The third is still inside the clip's long arm, so black there shows
    // where the glove itself ends.
    const auto expectGlove = [&](Color3B upperRight, Color3B lowerRight, const char* step) {
        engine.screenshot();
        EXPECT_TRUE(isNear(engine.pixel({156, 105}), upperRight)) << step;
        EXPECT_TRUE(isNear(engine.pixel({156, 95}), lowerRight)) << step;
        EXPECT_TRUE(isNear(engine.pixel({163, 95}), Color3B::BLACK)) << step;
    };
    expectGlove(Color3B::RED, Color3B::RED, "setup");
    node->setAnimation(0, "masked", false);
    // The alpha 80 is 128 of 255, so red over black gives 128. The upper point is cut away by the
    // L's gap.
    expectGlove(Color3B::BLACK, {128, 0, 0}, "half clear, and cut by a concave clip");
    node->setAnimation(0, "in front", false);
    // The offset moves the mask's slot behind the glove's, so the glove is already drawn when the
    // clip begins. Full red also shows that the half clear colour went with the animation before.
    expectGlove(Color3B::RED, Color3B::RED, "drawn before the clip starts");
    EXPECT_TRUE(node->getSkeleton().setSkin("other"));
    EXPECT_FALSE(node->getSkeleton().setSkin("none"));
    expectGlove(Color3B::RED, Color3B::BLUE, "another skin");
}

TEST_F(Skeleton, BonesTurnTheShortWayAndHigherTracksAddTheirOwnCurves) {
    node->setAnimation(0, "raise", false);
    // Half a second is half way. -270 and 90 are the same angle, so the short way passes 45
    // degrees, where the hand, 40 from the arm, is at 40 * 0.7071 = 28.28 on both axes. The long
    // way would pass -135 and give negative values.
    engine.runFrames(30);
    EXPECT_NEAR(hand().x, 10 + 28.28f, 0.05);
    EXPECT_NEAR(hand().y, 28.28f, 0.05);
    engine.runFrames(60);

    // Track 0 has ended at 90 degrees and still holds the hand at (10, 40). This animation moves
    // the root alone, so its x is added to that pose.
    node->setAnimation(1, "slide", false);
    // The curve's middle is at (0.6875, 0.3125).
    node->update(0.6875f / 2);
    EXPECT_NEAR(hand().x, 10 + 31.25f, 0.05);
    // At 0.94 s the stepped key still holds 100; a straight line to the last key would be down to
    // about 11.
    node->update(0.6f);
    EXPECT_NEAR(hand().x, 110, 0.05);
    EXPECT_NEAR(hand().y, 40, 0.05);
}

TEST_F(Skeleton, LoopsQueuesAndEventsAreToldInOrder) {
    EXPECT_EQ(node->setAnimation(0, "none", true), nullptr);
    node->setAnimation(0, "raise", true);
    engine.runFrames(70);
    // After 70 frames the loop is in its second round and has told 3 again. The queued animation
    // waits for that round to end, hence one more "4 raise" before "end:raise". It completes once
    // and is not replaced, so no end is told for it.
    node->addAnimation(0, "slide", false);
    engine.runFrames(300);
    EXPECT_EQ(heard, " 3 4 raise 3 4 raise end:raise slide");
}

TEST_F(Skeleton, PlaysBackwardsAndAListenerMayReplaceItselfOrRemoveTheNode) {
    const auto entry = node->setAnimation(0, "raise", false);
    // From 1 at a speed of -2 the start is reached in 30 frames, passing the event at 0.5 before
    // the one at 0.
    entry->time = 1;
    entry->timeScale = -2;
    node->getState().onComplete = [this](auto&) {
        // This assigns to the function that is running, and the next line still uses what that
        // function captured. It works as long as the state keeps the called function alive until
        // it returns.
        node->getState().onComplete = [this](auto&) { node->removeFromParent(); };
        node->setAnimation(0, "slide", true);
    };
    engine.runFrames(30);
    EXPECT_EQ(heard, " 4 3 end:raise");
    engine.runFrames(60);
    EXPECT_EQ(engine.scene()->getChildrenCount(), 0u);
    // The entry held here must stay readable though its track moved on and its node has left the
    // scene.
    EXPECT_EQ(entry->animation->name, "raise");
}

TEST_F(Skeleton, ACorruptFileGivesNullAndOneLineAndAStrangeFeatureIsNamed) {
    // The text must contain what is replaced, as replace throws when find gives npos. The first
    // match alone is changed.
    const auto edited = [](std::string text, const std::string& from, const std::string& to) {
        return text.replace(text.find(from), from.size(), to);
    };
    // Among these are brackets nested deep enough to exhaust a parser that calls itself for each,
    // two bones that are each other's parent, an offset no integer can hold and a region larger
    // than its page.
    const std::pair<std::string, std::string> files[]{
        {"", ATLAS},
        {"[]", ATLAS},
        {std::string(100'000, '['), ATLAS},
        {JSON.substr(0, JSON.size() / 2), ATLAS},
        {edited(JSON, R"("parent": "root")", R"("parent": "hand")"), ATLAS},
        {edited(JSON, R"("offset": 1)", R"("offset": 1e30)"), ATLAS},
        {JSON, ""},
        {JSON, ATLAS.substr(0, ATLAS.size() / 2)},
        {JSON, edited(ATLAS, "page.png", "none.png")},
        {JSON, edited(ATLAS, "2, 4", "2, 400")}};
    for (const auto& [json, atlas] : files) {
        support::LogLines log;
        EXPECT_EQ(load(json, atlas), nullptr) << &json - &files[0].first;
        EXPECT_EQ(log.take().size(), 1u);
    }

    support::LogLines log;
    // An unknown kind of attachment costs a log line but not the skeleton.
    EXPECT_NE(load(edited(JSON, "clipping", "mesh")), nullptr);
    EXPECT_EQ(log.take(), std::vector<std::string>{"The skeleton fx/a.json uses \"mesh\", which is not played"});
}

} // namespace
