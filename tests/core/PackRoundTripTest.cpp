// The round_trip sources of tests/pack, through the pack builder and the game's own readers.

#include "qorCore/component/actions/TesselActionCreater.h"
#include "qorCore/component/actions/TesselActionDataManager.h"
#include "qorCore/component/animation/AniPlayer.h"
#include "qorCore/component/editorData/EditorDataManager.h"
#include "qorCore/component/editorData/MultiLanguageManager.h"
#include "qorCore/component/editorData/SceneCommonDataManager.h"
#include "qorCore/component/particles/Particle.h"
#include "tessel/particles/ParticleSystem.h"
#include "tessel/render/SpriteFrameCache.h"
#include "tessel/scene/Sprite.h"
#include "tessel/text/Label.h"
#include "tests/support/TestEngine.h"

#include <gmock/gmock.h>

namespace {

using tessel::Color3B;
using tessel::Vec2;

constexpr Vec2 CENTRE{240, 400};
constexpr Color3B RED{255, 0, 0};
constexpr Color3B GREEN{0, 255, 0};
constexpr Color3B BLUE{0, 0, 255};
constexpr Color3B MAGENTA{255, 0, 255};
constexpr Color3B NOTHING{0, 0, 0};

class PackRoundTrip : public testing::Test {
protected:
    PackRoundTrip() {
        classes.initWithFile("Scene/scene.config");
        languages.initWithFile("i18n/i18n.bin");
    }

    template <class T>
    T* show(T* node) {
        node->setPosition(CENTRE);
        return engine.add(node);
    }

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
    EXPECT_EQ(tables.getValue(TABLE, 0, 0), -70000);
    EXPECT_EQ(tables.getString(TABLE, 0, 2), "3/4");
    EXPECT_THAT(tables.getVector(TABLE, 0, 3), testing::ElementsAre(classes.getClassIDByAniFileName("round-trip"), 1));
    EXPECT_THAT(tables.getVector(TABLE, 0, 4), testing::ElementsAre(0, 5));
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
        player->setPlayOverFunction([&](void*) { over = true; });
        EXPECT_EQ(player->getCollisionBox(), (tessel::Rect{-10, -30, 30, 40}));
        EXPECT_EQ(player->getAttackBox(), (tessel::Rect{-4, -3, 8, 6}));

        engine.runFrames(12);
        engine.screenshot();
        EXPECT_EQ(at(30, 50), BLUE);
        EXPECT_EQ(at(52, 50), RED);
        EXPECT_EQ(at(0, -58), MAGENTA);
        EXPECT_EQ(at(8, -50), NOTHING);

        engine.runFrames(15);
        EXPECT_FALSE(over);
        engine.runFrames(4);
        EXPECT_TRUE(over);
        player->removeFromParent();
    }
    EXPECT_EQ(cc::AniPlayer::create("round-trip", 1)->getPlayer()->getKeyFrameCustomData(1, 2, 7), 42);
}

TEST_F(PackRoundTrip, LocalisedPicturesFollowTheLanguage) {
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

} // namespace
