/*
 * Loads the sample files through the data managers and checks the values, the answers for misses
 * and the calls that a change sets off. The expected numbers mirror the bytes of those samples, so
 * an edit there has to be carried over here. Most tests call an init method first and then only
 * query; the variable and language tests also change state step by step, and there each check
 * depends on the calls before it.
 */
#include "qorCore/component/ai/AIDataManager.h"
#include "qorCore/component/editorData/EditorDataManager.h"
#include "qorCore/component/editorData/MultiLanguageManager.h"
#include "qorCore/component/editorData/SceneCommonDataManager.h"
#include "qorCore/component/editorData/SceneDataManager.h"
#include "qorCore/component/particles/Particle.h"
#include "qorCore/component/particles/ParticleDataManager.h"
#include "tessel/base/Log.h"
#include "tessel/render/TextureCache.h"
#include "tests/core/SampleFiles.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using EditorFiles = samples::SampleFilesTest;

TEST_F(EditorFiles, TableCellsAreReadByKindAndShareTheirValues) {
    cc::EditorDataManager& tables = cc::EditorDataManager::getInstance();
    tables.initGameDataWithFile("gamedata.bin");
    EXPECT_EQ(tables.getDataCountByType(0), 2);
    EXPECT_EQ(tables.getElementCountByType(0), 5);
    EXPECT_EQ(tables.getString(0, 0, 0), "ace");
    EXPECT_EQ(tables.getValue(0, 0, 1), 100000);
    EXPECT_THAT(tables.getVector(0, 0, 2), ElementsAre(3, -4));
    EXPECT_EQ(tables.getValue(0, 0, 3), -1);
    // Compares addresses and not texts: equal values in different tables must be one stored
    // object.
    EXPECT_EQ(&tables.getString(2, 0, 0), &tables.getString(0, 0, 0));
    EXPECT_EQ(tables.getData(0, 1, 1), tables.getData(0, 0, 3));
    // The untyped pointer of a cell leads to the same vector that getVector returns by reference,
    // and an equal list in another row shares it.
    EXPECT_EQ(tables.getData(0, 1, 2), &tables.getVector(0, 0, 4));
    // Links belong to a row, not to a cell. Row 0 has one, with type 11, index 12 and the values
    // 13 and 14; row 1 has none and counts 0. The -1 answers are for a second link that row 0
    // lacks and for row 2, which does not exist.
    EXPECT_THAT(
        (std::array{tables.getLinkDataCount(0, 0), tables.getLinkDataType(0, 0, 0), tables.getLinkDataIndex(0, 0, 0),
                    tables.getLinkDataValue1(0, 0, 0), tables.getLinkDataValue2(0, 0, 0), tables.getLinkDataCount(0, 1),
                    tables.getLinkDataType(0, 0, 1), tables.getLinkDataCount(0, 2)}),
        ElementsAre(1, 11, 12, 13, 14, 0, -1, -1));
}

TEST_F(EditorFiles, ACellOfAnotherKindOrOutOfRangeIsAMiss) {
    cc::EditorDataManager& tables = cc::EditorDataManager::getInstance();
    tables.initGameDataWithFile("gamedata.bin");
    // Cell 0 holds text and cell 1 a number; asking for another kind gives the empty value of the
    // kind asked for, without converting.
    EXPECT_EQ(tables.getValue(0, 0, 0), 0);
    EXPECT_EQ(tables.getString(0, 0, 1), "");
    EXPECT_THAT(tables.getVector(0, 0, 1), IsEmpty());
    EXPECT_EQ(tables.getElementCountByType(1), 0);
    // Table 0 has 2 rows of 5 cells, so row 2 and column 5 are the first ones outside, and table 1
    // has no cells at all.
    for (const auto [type, row, column] :
         {std::array{-1, 0, 1}, {3, 0, 1}, {1, 0, 0}, {0, -1, 1}, {0, 2, 1}, {0, 0, -1}, {0, 0, 5}}) {
        EXPECT_FALSE(tables.rangeCheck(type, row, column));
        // A cell may hold 0 as well, so a caller who must tell a miss from a value needs
        // rangeCheck or the null pointer of getData.
        EXPECT_EQ(tables.getValue(type, row, column), 0);
        EXPECT_EQ(tables.getData(type, row, column), nullptr);
    }
}

TEST_F(EditorFiles, SystemVariablesTellTheirListenersBeforeAfterOrLater) {
    using When = cc::EditorDataManager::SystemValueChangeListenerCallType;
    cc::EditorDataManager& editor = cc::EditorDataManager::getInstance();
    editor.initSystemVariatesAndQuestVarWithFile("variables.bin");
    std::vector<std::array<int, 3>> heard;
    for (int index = 0; index < 3; ++index) {
        // The index doubles as the call type: 0 is told before the change, 1 after it and 2 later
        // in a frame. The third number recorded is what a listener reads while it is being called.
        editor.setSystemVariateListener(index, When{index}, [&, index](int from, int to) {
            heard.push_back({from, to, editor.getSystemVariateValue(index)});
        });
        editor.setSystemVariateValue(index, 32767);
    }
    // Two entries only, because the third listener still waits for a frame. The first reads the
    // old 0 during its call, the second the new 32767.
    EXPECT_THAT(heard, ElementsAre(std::array{0, 32767, 0}, std::array{0, 32767, 32767}));
    editor.changeSystemVariateValue(2, 1);
    engine.runFrames();
    // The late call brings the numbers of the first change but reads the value of the moment:
    // 32767 + 1 wraps round in 16 bits to -32768. No entry follows it for the change by 1.
    EXPECT_EQ(heard.back(), (std::array{0, 32767, -32768}));

    // Resets local variables only: the one at index 2 returns to 0, while the one at index 0 keeps
    // its value until all are cleared.
    editor.resetLocalLSystemVariates();
    EXPECT_EQ(editor.getSystemVariateValue(0), 32767);
    EXPECT_EQ(editor.getSystemVariateValue(2), 0);
    editor.clearAllSystemVariates();
    // There is no variable at index 3, so the write is dropped and reading gives -1, not 0.
    editor.setSystemVariateValue(3, 1);
    EXPECT_EQ(editor.getSystemVariateValue(0), 0);
    EXPECT_EQ(editor.getSystemVariateValue(3), -1);
}

TEST_F(EditorFiles, TheSceneConfigurationNamesClassesScenesAndAdditiveImages) {
    cc::SceneCommonDataManager& config = cc::SceneCommonDataManager::getInstance();
    // Each lookup has its own answer for a miss: a marker text for a class without a file, -1 for
    // an unknown file name and an empty text for a scene that is not listed.
    EXPECT_EQ(config.getAniFileNameByClassID(2), "arm");
    EXPECT_EQ(config.getAniFileNameByClassID(5), "__cantFind__");
    EXPECT_EQ(config.getClassIDByAniFileName("dot"), 1);
    EXPECT_EQ(config.getClassIDByAniFileName("nobody"), -1);
    EXPECT_EQ(config.getSceneFileNameBySceneID(1), "two");
    EXPECT_EQ(config.getSceneFileNameBySceneID(2), "");
    // Additive images are known by their full path, so a bare file name has to go through
    // getClipAnimationTextureFullPath first.
    EXPECT_TRUE(config.isImageNeedBlendAdditive(config.getClipAnimationTextureFullPath("glow.png")));
    EXPECT_FALSE(config.isImageNeedBlendAdditive("vfs/sheet.png"));
}

TEST_F(EditorFiles, OneSceneIsHeldAtATime) {
    cc::SceneDataManager& scene = cc::SceneDataManager::getInstance();
    scene.initWithSceneID(0);
    EXPECT_THAT((std::array{scene.getObjectClassAIID(0), scene.getObjectClassAIType(0), scene.getObjectClassFlag(0),
                            scene.getObjectDataTypeByActorID(0), scene.getObjectExInfo(0, 5, 2)}),
                ElementsAre(300, 2, -1, -2, 100));
    scene.setObjectBaseInfo(1, 12, -7);
    // Index 12 is kept, but 13 lies past the values of an object: the write is dropped and reading
    // gives 0.
    scene.setObjectBaseInfo(1, 13, -7);
    EXPECT_EQ(scene.getObjectBaseInfo(1, 12), -7);
    EXPECT_EQ(scene.getObjectBaseInfo(1, 13), 0);

    // Loading scene 1 replaces scene 0 entirely, which is why no objects and just one class name
    // are left.
    scene.initWithSceneID(1);
    EXPECT_THAT(scene.loadSceneObjectInfo(0), ElementsAre(0x123400FEu, 0xFFFF0003u));
    EXPECT_EQ(scene.getObjectClassName(0), "only");
    EXPECT_EQ(scene.getObjectClassName(1), "");
    EXPECT_EQ(scene.getObjectCount(), 0);
}

TEST_F(EditorFiles, TextsFollowTheLanguageAndFallBackToOtherTablesOrTheKey) {
    cc::MultiLanguageManager& texts = cc::MultiLanguageManager::getInstance();
    texts.initWithFile("i18n/i18n.bin");
    texts.changeLanguageByTag("cn");
    // An unknown tag changes nothing, so cn, at index 1, stays in force.
    texts.changeLanguageByTag("fr");
    EXPECT_EQ(texts.getCurrentLanguageIndex(), 1);
    // Shop is in table 2. Asked there, it needs no fallback; asked in table 0 without one, the key
    // itself comes back; asked in table 9, which has no such text, the fallback still finds it.
    // Play has its own text in table 3, and for table 2 it falls back to the one of table 0.
    for (const auto& [key, type, fallback, shown] : {std::tuple{"Play", 3, true, "玩"},
                                                     {"Play", 2, true, "开始"},
                                                     {"Shop", 2, false, "商店"},
                                                     {"Shop", 0, false, "Shop"},
                                                     {"Shop", 9, true, "商店"},
                                                     {"Lost", 0, true, "Lost"},
                                                     {"x30", 0, true, "x30"}}) {
        EXPECT_EQ(texts.getString(key, type, fallback), shown) << key << type;
    }
    // The lookup of Shop in table 0 without fallback counts as missing, although another table has
    // the text.
    EXPECT_THAT(tessel::missingNames(), testing::IsSupersetOf({"text Lost", "text Shop"}));
    // This key comes back unchanged just as Lost does, but is not noted as missing.
    EXPECT_FALSE(tessel::missingNames().contains("text x30"));
    EXPECT_TRUE(texts.isStringExists("Shop"));
    EXPECT_FALSE(texts.isStringExists("Lost"));
    EXPECT_EQ(texts.getCurrentLanguageFontPath("en.ttf"), "cn.ttf");
    EXPECT_EQ(texts.getCurrentLanguageFontPath("shared.ttf"), "shared.ttf");
    EXPECT_EQ(texts.getCurrentLanguageFontPath("other.ttf"), "other.ttf");

    texts.changeLanguageByTag("kr");
    EXPECT_EQ(texts.getString("Play", 0, false), "开始") << "a language without a file keeps the texts";
    texts.changeLanguageByTag("en");
    // Under en the key itself is the text, and the absent data file is not reported.
    EXPECT_EQ(texts.getString("Play", 0, true), "Play");
    EXPECT_FALSE(tessel::missingNames().contains("file i18n/en/data.bin"));
}

TEST_F(EditorFiles, ALanguageChangeRunsRefreshFunctionsThenListenersBeforeItCountsAsSaved) {
    cc::MultiLanguageManager& texts = cc::MultiLanguageManager::getInstance();
    texts.initWithFile("i18n/i18n.bin");
    std::vector<std::string> heard;
    // The address of heard identifies the listener for its removal and also comes back as owner,
    // so the lambda needs no capture.
    texts.addLanguageListener(&heard, [](void* owner) { static_cast<decltype(heard)*>(owner)->push_back("listener"); });
    texts.addRefreshFunction([&] { heard.push_back(texts.getStringBySaveMoment("Play", 0, true)); });
    texts.changeLanguageByTag("cn");
    texts.removeLanguageListener(&heard);
    texts.changeLanguageByTag("en");
    // The listener is removed before the second change, which therefore adds only the refresh
    // function's text. That text is still a cn one, because the change to en is not saved while
    // the function runs; once it is done, the same call gives Play.
    EXPECT_THAT(heard, ElementsAre("开始", "listener", "玩"));
    EXPECT_EQ(texts.getStringBySaveMoment("Play", 0, true), "Play");
}

TEST_F(EditorFiles, AiValuesGetRunningKeysInThePoolOfTheirKind) {
    cc::AIDataManager& ai = cc::AIDataManager::getInstance();
    ai.initWithFile("AIData.bin");
    ASSERT_EQ(ai.getAITypes().size(), 2u);
    // These refer into the manager's own lists, so the file must not be read again before their
    // last use.
    const cc::AICondActionBlock& block = ai.getAITypes()[0].states.at(0).blocks.at(0);
    const cc::AICond& condition = block.conditions.at(0);
    EXPECT_EQ(condition.link, 1);
    EXPECT_EQ(ai.getInt(condition.key(0)), 300) << "the later record of type 4 counts";
    EXPECT_EQ(ai.getText(condition.key(1)), "phase2");
    // Each kind of value has its own pool and its own count, so the same key can appear several
    // times in one action and mean different values.
    EXPECT_THAT(block.thenActions.at(0).keys, ElementsAre(1, 1, 2, 0, 1));
    // A key of -1 stands for no value and gives 0.
    EXPECT_THAT((std::array{ai.getInt(1), ai.getInt(2), ai.getInt(-1)}), ElementsAre(70000, -2, 0));
    EXPECT_THAT(ai.getIntList(0), ElementsAre(5, 6));
    EXPECT_THAT(ai.getIntList(1), IsEmpty());
    // The action keeps its type ID even though it brings no keys.
    EXPECT_EQ(block.elseActions.at(0).typeID, 77);
    EXPECT_THAT(block.elseActions.at(0).keys, IsEmpty());
    EXPECT_EQ(ai.getAITypes()[1].name, "minion");
    // Keys run on through the whole file and do not start over for each AI type: 3 follows number
    // key 2, which was used in the first type.
    EXPECT_THAT(ai.getAITypes()[1].states.at(0).blocks.at(0).conditions.at(0).keys, ElementsAre(3, 2));
}

TEST_F(EditorFiles, ParticleSetsKeepTheirUnits) {
    cc::ParticleDataManager& particles = cc::ParticleDataManager::getInstance();
    particles.initWithFile("Scene/flyer.bin");
    ASSERT_EQ(particles.getGroups().size(), 2u);
    const auto& [name, values] = particles.getGroups()[1].at(0);
    EXPECT_EQ(name, "spark");
    // The numbers 2 at index 1 and 17 at index 16 are each one above their index, so a value
    // skipped or read twice between them would show.
    EXPECT_THAT((std::array{values[0], values[1], values[16]}), ElementsAre(100, 2, 17));
}

TEST_F(EditorFiles, AParticleListIsReadOnceAndAMissingOneStillGivesASafeNode) {
    engine.writeFile("vfs/fire.plist", "<plist><dict><key>maxParticles</key><integer>9</integer>"
                                       "<key>textureFileName</key><string>glow.png</string></dict></plist>");
    cc::Particle::create("vfs/fire.plist");
    // With the file now empty, an active second particle can come only from the list kept at the
    // first read.
    engine.writeFile("vfs/fire.plist", "");
    EXPECT_TRUE(cc::Particle::create("vfs/fire.plist")->isActive());
    // The image name in the list is taken relative to the list's folder, so glow.png becomes
    // vfs/glow.png.
    EXPECT_NE(tessel::TextureCache::instance().getTextureForKey("vfs/glow.png"), nullptr);

    // Even without a list the result is a node that can be added, updated and drawn for some
    // frames; the miss shows only in the noted names.
    const tessel::Ref<tessel::Node> empty = engine.add(cc::Particle::create("none.plist"));
    engine.runFrames(3);
    EXPECT_TRUE(tessel::missingNames().contains("file none.plist"));
}

} // namespace
