/*
 * Advances clip players by single ticks and checks which sequence, boxes, sprites and sounds
 * result. Most tests build a player with makeShip, which by default moves only on a call of
 * update, so that tick counts are exact; play makes those calls and records them as text. The
 * sprites of a player are its children, one per slot, and are laid out anew by update, which is
 * why a changed setting is followed by a tick before it is read. The drawn tests at the end look
 * at pixels instead.
 */
#include "qorCore/component/animation/ClipAniPlayer.h"
#include "qorCore/component/editorData/SceneCommonDataManager.h"
#include "tessel/audio/Audio.h"
#include "tessel/render/ProgramState.h"
#include "tessel/render/TextureCache.h"
#include "tests/core/SampleFiles.h"
#include "tests/support/Pixels.h"

namespace {

using namespace samples;
using cc::AniPlayState;
using cc::AniPlayType;
using tessel::Color3B;
using tessel::Rect;
using tessel::Vec2;

// With selfUpdate off the player stands still between calls of update, even when it is in the
// scene.
cc::ClipAniPlayer* makeShip(int action, AniPlayState state = AniPlayState::Loop,
                            AniPlayType type = AniPlayType::Forward, bool selfUpdate = false) {
    return cc::ClipAniPlayer::create("ship", action, 1, selfUpdate, state, type);
}

cc::SpriteEx& piece(const cc::ClipAniPlayer* player, int slot) {
    // Casting to a reference throws if the child isn't a SpriteEx, so a wrong slot fails the test
    // instead of yielding a null pointer.
    return dynamic_cast<cc::SpriteEx&>(*player->getChildren().at(slot));
}

/// The sequence that each tick shows, with "!" for each report that the play is over.
std::string play(cc::ClipAniPlayer* player, int ticks) {
    std::string trace;
    player->setPlayOverFunction([&trace](void*) { trace += '!'; });
    for (int tick = 0; tick < ticks; ++tick) {
        // The sequence is noted before the tick, so a "!" belongs to the digit in front of it: in
        // "000011222!22" the ninth tick reports the end.
        trace += std::to_string(player->getSequenceID());
        // The elapsed time is 0 and the player advances all the same: it counts calls, not
        // seconds.
        player->update(0);
    }
    // The callback refers to the local string, so it must be gone before the function returns; a
    // later tick would write into a dead object.
    player->setPlayOverFunction(nullptr);
    return trace;
}

using Clip = SampleFilesTest;

// The sequences of WALK last 4, 2 and 3 ticks, a round of 9. Once reports its end on the ninth
// tick and stays on the last sequence shown, 2 forwards or 0 backwards. Held stays on the first
// and reports on each tick. An action without sequences and the unknown id 99 stay at 0 and report
// nothing.
TEST_F(Clip, SequencesLastTheirTicksInEachStateAndDirection) {
    for (const auto& [action, state, type, expected] :
         {std::tuple{WALK, AniPlayState::Loop, AniPlayType::Forward, "00001122200"},
          {WALK, AniPlayState::Loop, AniPlayType::Backward, "22211000022"},
          {WALK, AniPlayState::Once, AniPlayType::Forward, "000011222!22"},
          {WALK, AniPlayState::Once, AniPlayType::Backward, "222110000!00"},
          {WALK, AniPlayState::Held, AniPlayType::Forward, "0!0!0!0!0!0!0!0!0!0!0!"},
          {STILL, AniPlayState::Once, AniPlayType::Forward, "0!0000000000"},
          {NO_SEQUENCES, AniPlayState::Loop, AniPlayType::Backward, "00000000000"},
          {99, AniPlayState::Once, AniPlayType::Forward, "00000000000"}}) {
        EXPECT_EQ(play(makeShip(action, state, type), 11), expected);
    }
}

TEST_F(Clip, AnExtraDurationDelaysOneChangeAndOnlyAForcedActionRestarts) {
    cc::ClipAniPlayer* ship = makeShip(WALK);
    // The extra ticks go to the current sequence alone: sequence 0 lasts 4 + 2 = 6 ticks, sequence
    // 1 its usual 2.
    ship->setExDuration(2);
    EXPECT_EQ(play(ship, 9), "000000112");
    // Asking for the action that is already playing, without force, must not disturb it: it goes
    // on in sequence 2.
    ship->setActionID(WALK, false, 0);
    EXPECT_EQ(play(ship, 1), "2");
    ship->reset();
    // After the reset, sequence 0 is back to its 4 ticks, so the extra duration was used up.
    EXPECT_EQ(play(ship, 5), "00001");
}

TEST_F(Clip, ItTicksEitherWhenVisitedOrWhenItsOwnerSaysSo) {
    cc::ClipAniPlayer* own = engine.add(makeShip(WALK, AniPlayState::Loop, AniPlayType::Forward, true));
    cc::ClipAniPlayer* otherCamera = engine.add(makeShip(WALK, AniPlayState::Loop, AniPlayType::Forward, true));
    cc::ClipAniPlayer* driven = engine.add(makeShip(WALK));
    // This mask keeps the player from being visited in these frames, so it stays at sequence 0
    // although it updates itself.
    otherCamera->setCameraMask(3);
    engine.runFrames(4);
    // Four frames used up sequence 0. Sequence 1 lasts only 2 ticks, so a third 1 shows that calls
    // of update don't advance a player that ticks by itself.
    EXPECT_EQ(play(own, 3), "111");
    EXPECT_EQ(otherCamera->getSequenceID(), 0);

    driven->setSkipWhenParentHidden(true);
    engine.scene()->setVisible(false);
    EXPECT_EQ(play(driven, 5), "00000");
    engine.scene()->setVisible(true);
    // A full first sequence is still to come: neither the four frames nor the five calls under a
    // hidden parent counted as ticks.
    EXPECT_EQ(play(driven, 5), "00001");
}

TEST_F(Clip, BoxesAndKeyDataAreThoseOfTheCurrentSequence) {
    cc::ClipAniPlayer* ship = makeShip(WALK);
    play(ship, 1);
    EXPECT_EQ(ship->getCollisionBox(), Rect(10, 20, 20, 5));
    EXPECT_FALSE(ship->isKeyFrameDataNeedToDeal());
    // The ticks left until the sequence with the attack box: sequences 0 and 1 last 4 + 2 = 6, and
    // one has passed. In sequence 2 itself the answer is 0.
    EXPECT_EQ(ship->getGoAttackSequenceFrame(), 5);
    EXPECT_EQ(ship->getKeyFrameBaseData(WALK, 1, 2), 6);
    EXPECT_FALSE(ship->isKeyFrameBaseDataExist(WALK, 1, 0));

    ship->setSequenceID(2);
    EXPECT_EQ(ship->getAttackBox(), Rect(5, 5, 10, 20));
    EXPECT_EQ(ship->getGoAttackSequenceFrame(), 0);
    EXPECT_TRUE(ship->isKeyFrameDataNeedToDeal());
    EXPECT_TRUE(ship->isKeyFrameCustomDataExist(4));
    EXPECT_EQ(ship->getKeyFrameCustomZoneData(8), Rect(1, 2, 3, 4));
    // Four times -1 means that there is no such zone or box; callers can't test for an empty Rect.
    EXPECT_EQ(ship->getKeyFrameCustomZoneData(9), Rect(-1, -1, -1, -1));

    // WALK ends with sequence 2, so 3 is one past its end and must give no box.
    ship->setSequenceID(3);
    EXPECT_EQ(ship->getCollisionBox(), Rect(-1, -1, -1, -1)) << "not the next action's";
    ship->setActionID(ALL_TRANSFORMS, false, 0);
    EXPECT_EQ(ship->getAttackBox(), Rect(-1, -1, -1, -1));
    // This action has no attack box to count down to, and 10000 is the answer instead of a count.
    EXPECT_EQ(ship->getGoAttackSequenceFrame(), 10000);
}

// The action has eight pieces, one per transform code. The first eight entries are the plain
// layout and the last eight the mirrored one, where x changes its sign and y stays. The centers
// fit a piece of 20 by 10 whose upper left corner stays at (100, -50): upright its center is at
// (110, -55), after a quarter turn at (105, -60).
TEST_F(Clip, EachTransformCodeLaysItsPieceDownPlainAndMirrored) {
    struct Laid {
        bool flipped;
        float rotation;
        Vec2 center;
    };
    const std::array<Laid, 16> expected{{
        {false, 0, {110, -55}},
        {false, 270, {105, -60}},
        {false, 180, {110, -55}},
        {false, 90, {105, -60}},
        {true, 0, {110, -55}},
        {true, 180, {110, -55}},
        {true, 90, {105, -60}},
        {true, 270, {105, -60}},
        {true, 0, {-110, -55}},
        {true, 90, {-105, -60}},
        {true, 180, {-110, -55}},
        {true, 270, {-105, -60}},
        {false, 0, {-110, -55}},
        {false, 180, {-110, -55}},
        {true, 90, {-105, -60}},
        {true, 270, {-105, -60}},
    }};
    cc::ClipAniPlayer* ship = makeShip(ALL_TRANSFORMS);
    ASSERT_EQ(ship->getChildrenCount(), 8u);
    for (int index = 0; const Laid& laid : expected) {
        ship->setFlippedX(index >= 8);
        // The flip reaches the sprites with the next tick, so each entry needs one before its
        // piece is read.
        ship->update(0);
        const cc::SpriteEx& sprite = piece(ship, index % 8);
        EXPECT_EQ(std::tuple(sprite.isFlippedX(), sprite.getRotation(), sprite.getPosition()),
                  std::tuple(laid.flipped, laid.rotation, laid.center))
            << index;
        ++index;
    }
}

TEST_F(Clip, PiecesTakeTheirTintAndBlendingAndUnusedSlotsAreHidden) {
    cc::ClipAniPlayer* ship = makeShip(WALK);
    // The custom blending applies to ordinary pieces; the one in slot 2 is additive by its own
    // data and has to stay so.
    ship->setCustomBlendFunc(tessel::BlendFunc::DISABLE);
    ship->update(0);
    const cc::SpriteEx& tinted = piece(ship, 1);
    EXPECT_EQ(std::tuple(tinted.getRotation(), tinted.getScaleX(), tinted.getScaleY(), tinted.getOpacity()),
              std::tuple(300, 0.5f, 1.5f, 128));
    EXPECT_EQ(tinted.getColor(), Color3B::RED);
    EXPECT_EQ(tinted.getBlendFunc(), tessel::BlendFunc::DISABLE);
    EXPECT_EQ(piece(ship, 2).getBlendFunc(), tessel::BlendFunc::ADDITIVE);
    ship->setFlippedX(true);
    ship->update(0);
    // 420 degrees is the same direction as 60, the mirror image of the 300 above.
    EXPECT_EQ(tinted.getRotation(), 90 + 330);
    // Two ticks have gone, and three more lead past the four of sequence 0. Sequence 1 needs fewer
    // pieces, so the sprite in slot 1 stays a child but is hidden.
    play(ship, 3);
    EXPECT_TRUE(piece(ship, 0).isVisible());
    EXPECT_FALSE(tinted.isVisible());
}

TEST_F(Clip, ASequenceSoundsWhenItIsShownAndAStillLoopOnlyOnce) {
    const tessel::Audio& audio = tessel::Audio::instance();
    const int before = audio.lastId();
    // Looping on a single sequence never changes what is shown, so ten ticks make one sound.
    play(makeShip(STILL), 10);
    EXPECT_EQ(audio.lastId(), before + 1);
    // Two rounds of 9 ticks make two sounds, one a round, which brings the total to three.
    play(makeShip(WALK), 18);
    EXPECT_EQ(audio.lastId(), before + 3);
    cc::ClipAniPlayer* quiet = makeShip(WALK);
    quiet->setEnablePlaySound(false);
    play(quiet, 18);
    EXPECT_EQ(audio.lastId(), before + 3);
}

TEST_F(Clip, ASuitWinsOverTheLanguagesImageAndACloneKeepsIt) {
    cc::ClipAniPlayer* ship = makeShip(STILL);
    std::string shown;
    ship->setSpriteCallback([&](const std::string& path, cc::SpriteEx*, cc::ClipAniPlayer*) { shown = path; });
    ship->setI18nFunc([](const std::string&) { return "vfs/glow.png"; }, "");
    // Suit -1 and suit 1 both leave the language's image in place; only suit 0 brings an image of
    // its own, and that wins.
    for (const auto& [suit, path] : {std::pair{-1, "vfs/glow.png"}, {1, "vfs/glow.png"}, {0, "vfs/suit.png"}}) {
        ship->setSuitChange(0, suit);
        ship->update(0);
        EXPECT_EQ(shown, path);
        EXPECT_EQ(piece(ship, 0).getTexture(), tessel::TextureCache::instance().getTextureForKey(path));
    }
    // The forced change starts the action from its beginning, so the sequence has to be chosen
    // after it.
    ship->setActionID(WALK, true, 0);
    ship->setSequenceID(2);
    ship->setFlippedX(true);
    ship->setScale(2, 3);
    const cc::ClipAniPlayer* copy = ship->clone(false);
    EXPECT_EQ(std::tuple(copy->getSuitChangeID(0), copy->getSequenceID(), copy->isFlippedX(), copy->getScaleY()),
              std::tuple(0, 2, true, 3));
}

TEST_F(Clip, AnOverlayIsMadeOncePerSlotAndHidesWithItsPiece) {
    cc::SceneCommonDataManager::getInstance().setImageMask("glow.png", 3);
    cc::ClipAniPlayer* ship = makeShip(WALK);
    std::vector<cc::SpriteEx*> made;
    // The key 3 is the mask given to the image above, which is how a piece is matched with its
    // overlay. The first function makes the overlay and the second places it by the piece below.
    ship->setOverlapShader(3, {[&](tessel::Node*) { return made.emplace_back(cc::SpriteEx::create()); },
                               [](cc::SpriteEx* under, cc::SpriteEx* over) { over->setPosition(under->getPosition()); },
                               nullptr});
    // Ten ticks are one round and the first tick of the next, so the piece has been away and come
    // back, and its overlay must have been reused.
    play(ship, 10);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->getPosition(), Vec2(2, -22));
    EXPECT_TRUE(made[0]->isVisible());
    // This leads to the fourteenth tick, the first of sequence 1 in the second round, where the
    // piece and with it the overlay are hidden.
    play(ship, 4);
    EXPECT_FALSE(made[0]->isVisible());
}

// A change to another file waits for the next frame, and the last valid request counts: STILL of
// the same file cancels the waiting DOT_CLIP, and a request for an animation without files is
// ignored.
TEST_F(Clip, AnotherFileTakesOverInTheNextFrameUnlessALaterResetOverrulesIt) {
    cc::ClipAniPlayer* ship = engine.add(makeShip(WALK));
    ship->resetAnimation({DOT_CLIP, 0});
    ship->resetAnimation({SHIP_CLIP, STILL});
    ship->resetAnimation({WITHOUT_FILES, 0});
    // This player isn't in the scene and is destroyed by the drain below while its change still
    // waits; the next frame must not touch it.
    makeShip(WALK)->resetAnimation({DOT_CLIP, 0});
    tessel::drainAutoreleased();
    engine.runFrames();
    EXPECT_EQ(std::pair(ship->getAnimationFileID(), ship->getActionID()), std::pair(SHIP_CLIP, STILL));

    ship->resetAnimation({DOT_CLIP, 0});
    // Still the four actions of the old file, since the new one takes over only in the next frame.
    EXPECT_EQ(ship->getActionCount(), 4);
    engine.runFrames();
    EXPECT_EQ(ship->getCollisionBox(), Rect(0, 0, 7, 7));
    EXPECT_EQ(ship->getChildrenCount(), 1u);
}

using DrawnClip = DrawnSampleFilesTest;

TEST_F(DrawnClip, ShowsItsPiecesAndOutlinesMirroredWithThePlayer) {
    cc::ClipAniPlayer* ship = engine.add(makeShip(WALK, AniPlayState::Held, AniPlayType::Forward, true));
    ship->setPosition(200, 400);
    ship->setShowColAtkBoxRect(true);
    // The side mirrors each point about the player's x of 200: red is at 195 and green at 205,
    // then the other way round. The box edge, 20 below the player, moves from 220 to 180, and its
    // old place must be black again.
    for (float side : {1, -1}) {
        ship->setFlippedX(side < 0);
        engine.screenshot();
        EXPECT_TRUE(support::isNear(engine.pixel({200 - 5 * side, 402}), Color3B::RED));
        EXPECT_TRUE(support::isNear(engine.pixel({200 + 5 * side, 402}), Color3B::GREEN));
        EXPECT_TRUE(support::isNear(engine.pixel({200 + 20 * side, 380}), Color3B::GREEN)) << "the collision box";
        EXPECT_TRUE(support::isNear(engine.pixel({200 - 20 * side, 380}), Color3B::BLACK));
    }
}

TEST_F(DrawnClip, ACustomShaderAndItsUniformsSurviveAChangeOfFile) {
    cc::ClipAniPlayer* ship = engine.add(makeShip(WALK, AniPlayState::Loop, AniPlayType::Forward, true));
    ship->setPosition(200, 400);
    ship->setUseCustomFSHShader("tint.fsh");
    ship->setUniformVec4("tint", {1, 1, 0, 1});
    ship->setUniformFloat("amount", 1);
    // The change of file comes after the shader and its uniforms are set, so the new sprites have
    // to be given both when they are made.
    ship->resetAnimation({DOT_CLIP, 0});
    engine.screenshot();
    EXPECT_TRUE(support::isNear(engine.pixel({205, 395}), Color3B::YELLOW));

    engine.writeFile("matrix.fsh", "uniform mat4 m; void main() { gl_FragColor = m[2]; }");
    ship->setUseCustomFSHShader("matrix.fsh");
    // The shader paints with the third column of the matrix, (0, 1, 0, 1), so green shows that the
    // columns arrive in order.
    ship->setUniformMat4("m", {{}, {}, tessel::Vec4(0, 1, 0, 1), {}});
    engine.screenshot();
    EXPECT_TRUE(support::isNear(engine.pixel({205, 395}), Color3B::GREEN));
}

} // namespace
