// The round_trip sources of tests/pack, through the pack builder and the game's own readers.

#include "qorCore/component/actions/TesselActionCreater.h"
#include "qorCore/component/actions/TesselActionDataManager.h"
#include "qorCore/component/ai/AIDataManager.h"
#include "qorCore/component/animation/AniPlayer.h"
#include "qorCore/component/base/GlobleConfig.h"
#include "qorCore/component/editorData/EditorDataManager.h"
#include "qorCore/component/editorData/MultiLanguageManager.h"
#include "qorCore/component/editorData/SceneCommonDataManager.h"
#include "qorCore/component/editorData/SceneDataManager.h"
#include "qorCore/component/map/MapManager.h"
#include "qorCore/component/particles/Particle.h"
#include "qorCore/component/particles/ParticleDataManager.h"
#include "qorCore/component/scene/GameCameraManager.h"
#include "qorCore/component/sound/SoundManager.h"
#include "qorCore/component/storage/EncryptManager.h"
#include "tessel/audio/Audio.h"
#include "tessel/files/FileSystem.h"
#include "tessel/particles/ParticleSystem.h"
#include "tessel/render/SpriteFrameCache.h"
#include "tessel/scene/Sprite.h"
#include "tessel/text/Label.h"
#include "tests/support/TestEngine.h"

#include <gmock/gmock.h>

namespace {

using tessel::Color3B;
using tessel::Vec2;
using testing::ElementsAre;
using testing::Pair;

constexpr Vec2 CENTRE{240, 400};
constexpr Color3B RED{255, 0, 0};
constexpr Color3B GREEN{0, 255, 0};
constexpr Color3B BLUE{0, 0, 255};
constexpr Color3B MAGENTA{255, 0, 255};
constexpr Color3B NOTHING{0, 0, 0};

// Runs each test on an engine that reads the built pack. The managers and the config are
// singletons, so no test works on a copy of its own.
class PackRoundTrip : public testing::Test {
protected:
    // Members are set up before this body runs, so the engine and its data folder are already
    // there when the two files are read.
    PackRoundTrip() {
        cc::GlobleConfig::getInstance().setDesignResolutionSize({480, 854});
        classes.initWithFile("Scene/scene.config");
        languages.initWithFile("i18n/i18n.bin");
    }

    template <class T>
    T* show(T* node) {
        node->setPosition(CENTRE);
        return engine.add(node);
    }

    // Takes offsets from CENTRE with y counting upwards: at(0, -58) is the pixel at 240, 342.
    // Drawing happens on request, so call screenshot() first.
    Color3B at(float x, float y) const { return engine.pixel(CENTRE + Vec2(x, y)); }

    support::TestEngine engine{{.drawing = support::Drawing::OnRequest, .dataFolder = FRESHJET_FIXTURE_PACK_DIR}};
    cc::SceneCommonDataManager& classes = cc::SceneCommonDataManager::getInstance();
    cc::MultiLanguageManager& languages = cc::MultiLanguageManager::getInstance();
};

TEST_F(PackRoundTrip, TableCellsAndTheirTexts) {
    constexpr int TABLE = 40;
    auto& tables = cc::EditorDataManager::getInstance();
    tables.initGameDataWithFile("gamedata.bin");
    EXPECT_EQ(tables.getDataCountByType(TABLE - 1), 0);
    // Too low for a signed 16-bit value, which ends at -32768, so the cell has to travel in a
    // wider form.
    EXPECT_EQ(tables.getValue(TABLE, 0, 0), -70000);
    EXPECT_EQ(tables.getString(TABLE, 0, 2), "3/4");
    EXPECT_THAT(tables.getVector(TABLE, 0, 3), ElementsAre(classes.getClassIDByAniFileName("round-trip"), 1));
    EXPECT_THAT(tables.getVector(TABLE, 0, 4), ElementsAre(0, 5));
    for (auto [tag, text] : {std::pair{"cn", "往返"}, {"kr", "왕복"}, {"jp", "往復"}, {"en", "Round trip"}}) {
        languages.changeLanguageByTag(tag);
        EXPECT_EQ(languages.getString(tables.getString(TABLE, 0, 1), 1, false), text);
    }
}

TEST_F(PackRoundTrip, OneSourceLooksAndEndsTheSameAsClipAndAsSkeleton) {
    for (const char* name : {"round-trip", "round-trip-bones"}) {
        SCOPED_TRACE(name);
        auto* player = show(cc::AniPlayer::create(name, 1, 0, true, cc::AniPlayState::Once));
        bool over = false;
        // The callback keeps a reference to a variable that lives for one turn of the loop, so the
        // player has to leave the scene before the turn ends.
        player->setPlayOverFunction([&](void*) { over = true; });
        // Boxes are relative to the player, not shifted by CENTRE: this one reaches from -10, -30
        // to 20, 10. The extra parentheses keep the commas inside the braces from splitting the
        // macro's arguments.
        EXPECT_EQ(player->getCollisionBox(), (tessel::Rect{-10, -30, 30, 40}));
        EXPECT_EQ(player->getAttackBox(), (tessel::Rect{-4, -3, 8, 6}));

        engine.runFrames(12);
        engine.screenshot();
        EXPECT_EQ(at(30, 50), BLUE);
        EXPECT_EQ(at(52, 50), RED);
        EXPECT_EQ(at(0, -58), MAGENTA);
        EXPECT_EQ(at(8, -50), NOTHING);

        // 12 + 15 = 27 frames must not end a clip played once, and 4 more must. The end may fall
        // on any frame from 28 to 31.
        engine.runFrames(15);
        EXPECT_FALSE(over);
        engine.runFrames(4);
        EXPECT_TRUE(over);
        player->removeFromParent();
    }
    EXPECT_EQ(cc::AniPlayer::create("round-trip", 1)->getPlayer()->getKeyFrameCustomData(1, 2, 7), 42);
}

TEST_F(PackRoundTrip, LocalisedPicturesFollowTheLanguage) {
    // The callback below asks for the current language when it runs, so the choice has to be made
    // first.
    languages.changeLanguageByTag("kr");
    for (const char* name : {"round-trip", "round-trip-bones"}) {
        auto* player = show(cc::AniPlayer::create(name, 0));
        player->setCheckI18nFunc([&](const std::string& path) { return languages.getCurrentLanguageFontPath(path); },
                                 "kr");
        engine.runFrames();
        engine.screenshot();
        EXPECT_EQ(at(-10, 0), GREEN) << name;
        player->removeFromParent();
    }
}

TEST_F(PackRoundTrip, AnActionStartsAndEndsAsWritten) {
    auto& actions = cc::TesselActionDataManager::getInstance();
    actions.initWithFile("gameaction.bin");
    cc::TesselActionCreater::getInstance().init();
    auto* node = show(tessel::Node::create());
    actions.runActionByNode(node, 170);
    // Checked before any frame has run: the start values have to be in place as soon as the action
    // is given to the node.
    EXPECT_EQ(node->getOpacity(), 100);
    EXPECT_EQ(node->getScaleX(), 0.5f);
    engine.runSeconds(0.8f);
    EXPECT_NEAR(glm::distance(node->getPosition(), CENTRE + Vec2(40, 35)), 0, 0.01);
    EXPECT_EQ(node->getOpacity(), 255);
    EXPECT_NEAR(node->getRotation(), 90, 0.01);
}

TEST_F(PackRoundTrip, SpriteFramesAndBitmapFonts) {
    tessel::SpriteFrameCache::instance().addSpriteFramesWithFile("round-trip.plist");
    EXPECT_EQ(show(tessel::Sprite::createWithSpriteFrameName("halves.png"))->getContentSize(), (tessel::Size{40, 20}));
    engine.screenshot();
    // A 40 x 20 sprite centred on CENTRE reaches 20 to each side and 10 up and down, so both
    // points lie 2 pixels inside opposite corners.
    EXPECT_EQ(at(-18, 8), RED);
    EXPECT_EQ(at(18, -8), BLUE);

    auto* label = show(tessel::Label::createWithBMFont("fonts/digits-large.fnt", "I"));
    engine.screenshot();
    EXPECT_GT(at(0, 0).g, 200);
    label->setString("0000");
    EXPECT_NEAR(label->getContentSize().width, 4 * 56 * 0.6, 12);
}

TEST_F(PackRoundTrip, ABurstGivesOffItsCount) {
    auto* one = show(cc::Particle::create("particles/round-trip-one.plist"));
    auto* many = show(cc::Particle::create("particles/round-trip-many.plist"));
    engine.runFrames(12);
    EXPECT_EQ(one->getParticleCount(), 1);
    EXPECT_EQ(many->getParticleCount(), 30);
}

TEST_F(PackRoundTrip, ASplitFileIsJoinedAgain) {
    tessel::FileSystem& files = tessel::FileSystem::instance();
    // Neither the whole name nor a piece is reported as existing, yet the read below returns the
    // joined text. A false isFileExist() therefore does not mean that reading will fail.
    EXPECT_FALSE(files.isFileExist("round-trip.txt"));
    EXPECT_FALSE(files.isFileExist("round-trip.txt.a"));
    EXPECT_EQ(files.getStringFromFile("round-trip.txt"), "There and back again, in three pieces.\n");
}

TEST_F(PackRoundTrip, ProtectedImagesOfBothModes) {
    EXPECT_FALSE(tessel::FileSystem::instance().isFileExist("vfs/round-trip-protected.png"));
    // This switch sits in the shared config and has to be turned back at the end. The checks in
    // between are EXPECT, because a failed ASSERT would leave the function before that line.
    cc::GlobleConfig::getInstance().setUsesProtectedImages(true);
    show(cc::AniPlayer::create("round-trip-protected", 0));
    show(tessel::Sprite::createWithTexture(cc::EncryptManager::addEncryptImage("vfs/round-trip-whole.png")));
    engine.screenshot();
    EXPECT_THAT((std::array{at(-15, 0), at(0, 0), at(15, 0)}), ElementsAre(RED, GREEN, BLUE));
    cc::GlobleConfig::getInstance().setUsesProtectedImages(false);
}

TEST_F(PackRoundTrip, AnEditorMapWithItsTilesAndBuilds) {
    cc::MapManager& map = cc::MapManager::getInstance();
    map.initWithFile("MAP/round-trip.map");
    ASSERT_EQ(map.getMapLayerCount(), 3);
    EXPECT_THAT(map.getMapLayerDataByIndex(0)->properties, ElementsAre(Pair(2, 50)));
    EXPECT_THAT(map.getMapLayerDataByIndex(1)->properties, ElementsAre(Pair(4, 1), Pair(5, -7)));
    EXPECT_EQ(map.getPhyDataValueByTile(2, 0), 2);
    // With tiles of 20 x 10, 59 / 20 is column 2 and 19 / 10 is row 1: the last pixel of the tile
    // under the one just read.
    EXPECT_EQ(map.getPhyDataValueByScenePosition({59, 19}), -5);

    map.createMapLayer(engine.scene());
    engine.screenshot();
    // Map rows count down from the top and pixels up from the bottom, so y 5 is read at 849.
    const auto fromTop = [this](float x, float y) { return engine.pixel({x, 854 - y}); };
    EXPECT_THAT((std::array{fromTop(10, 5), fromTop(30, 5), fromTop(50, 5), fromTop(10, 15), fromTop(30, 15)}),
                ElementsAre(RED, NOTHING, BLUE, BLUE, RED));
    // The build's corner is at 45, 40. It is twice as wide, and its tint takes the blue out of the turned part.
    EXPECT_THAT((std::array{fromTop(80, 89), fromTop(265, 55), fromTop(265, 75)}), ElementsAre(GREEN, RED, NOTHING));

    // A second copy of the ground, shifted by 200.4. In its second row blue meets red at 20, so
    // the edge now lies at 220.4: 219.5 stays blue, 220.5 must be red already, and no background
    // may show between them.
    tessel::Node* between = engine.add(map.createMapLayerByIndex(0));
    between->setPosition(between->getPosition() + Vec2(200.4f, 0));
    engine.screenshot();
    EXPECT_THAT((std::array{fromTop(219.5f, 15), fromTop(220.5f, 15)}), ElementsAre(BLUE, RED)) << "no seam";

    cc::GameCameraManager& camera = cc::GameCameraManager::getInstance();
    const tessel::Node* pinned = engine.add(map.createMapLayerByIndex(2));
    camera.init(engine.scene());
    // The camera stands 70 to the right of the middle. Layer 2 takes over the same 70 in
    // doLogic(), so the camera has to be moved before that call.
    camera.getCamera()->setPositionX(240 + 70);
    map.doLogic();
    EXPECT_NEAR(pinned->getPositionX(), 70, 0.5f);
}

TEST_F(PackRoundTrip, ParticleSets) {
    cc::ParticleDataManager::getInstance().initWithFile("Scene/flyer.bin");
    const auto& sets = cc::ParticleDataManager::getInstance().getGroups();
    // The second set is empty but keeps its place. A mismatch stops the test, as the first set is
    // indexed right after.
    ASSERT_THAT(sets, ElementsAre(testing::SizeIs(2), testing::IsEmpty()));
    EXPECT_THAT(sets[0][0].values, ElementsAre(-1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17));
    EXPECT_THAT(std::pair(sets[0][1].name, sets[0][1].values[0]), Pair("smoke", 300));
}

TEST_F(PackRoundTrip, AClipsSoundIsFoundByItsNumber) {
    // The list has to be loaded before the clip plays, since the clip carries only a number that
    // this list turns into a name.
    cc::SoundManager::getInstance().initWithFile("Scene/music.bin");
    show(cc::AniPlayer::create("round-trip-loud", 0));
    engine.runFrames();
    const tessel::Audio::Playing* sound = tessel::Audio::instance().find(tessel::Audio::instance().lastId());
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->path, "sounds/reward.wav");
}

TEST_F(PackRoundTrip, TheStatesOfAnAIType) {
    cc::AIDataManager& ai = cc::AIDataManager::getInstance();
    ai.initWithFile("AIData.bin");
    const auto type = std::ranges::find(ai.getAITypes(), "probe/phases", &cc::AIType::name);
    ASSERT_NE(type, ai.getAITypes().end());
    ASSERT_EQ(type->states.size(), 2u);
    EXPECT_EQ(type->states[1].name, "angry");
    ASSERT_EQ(type->states[0].blocks.size(), 3u) << "two, and the closing break";

    // timer>=30 or hp<=50 then go=angry stop=a var=7
    const auto& [tests, then, otherwise] = type->states[0].blocks[1];
    ASSERT_THAT((std::array{tests.size(), then.size(), otherwise.size()}), ElementsAre(2, 3, 0));
    // key() yields only a place; ai.getInt() or ai.getText() reads the value there, and the caller
    // picks the one that fits. The "or" is kept as link 1 on the test before it, and the last test
    // has link 0.
    EXPECT_THAT((std::array{tests[0].typeID, ai.getInt(tests[0].key(0)), ai.getInt(tests[0].key(1)), tests[0].link}),
                ElementsAre(2, 4, 30, 1));
    EXPECT_THAT((std::array{tests[1].typeID, ai.getInt(tests[1].key(0)), tests[1].link}), ElementsAre(8, 50, 0));
    EXPECT_THAT(std::pair(then[0].typeID, ai.getText(then[0].key(0))), Pair(0, "angry"));
    EXPECT_THAT(std::pair(then[2].typeID, ai.getInt(then[2].key(0))), Pair(9, 7));
}

TEST_F(PackRoundTrip, TheClassesAndObjectsOfAScene) {
    int number = 0;
    // The scene's number is found by its name. The limit keeps a pack without this scene from
    // looping for ever, and the macro evaluates ++number once per turn.
    while (classes.getSceneFileNameBySceneID(number) != "gated") {
        ASSERT_LT(++number, 10'000);
    }
    cc::SceneDataManager& scene = cc::SceneDataManager::getInstance();
    scene.initWithSceneID(number);
    ASSERT_EQ(scene.getObjectCount(), 7);
    // Gathers six facts on one object, so that one comparison covers them. The class getters take
    // the kind from base info 1, not the object's number.
    const auto describe = [&](int object) {
        const int kind = scene.getObjectBaseInfo(object, 1);
        return std::tuple(scene.getObjectClassName(kind), scene.getObjectClassAIID(kind),
                          scene.getObjectClassFlag(kind), scene.getObjectBaseInfo(object, 7),
                          scene.getObjectBaseInfo(object, 8), scene.getObjectExInfo(object, 14, 1));
    };
    EXPECT_EQ(describe(0), std::tuple("marker", 10, 4, 720, 100, 0));
    EXPECT_EQ(describe(1), std::tuple("gate", 3, 0, 720, 18316, 300));
    EXPECT_EQ(describe(3), std::tuple("spawner", 57, 0, 880, 18316, 30));
}

} // namespace
