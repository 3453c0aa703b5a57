/*
 * Feeds every reader in the list a whole sample file, each shorter cut of it and wild numbers at
 * each place. A Reader ties a path to a function that loads the file and then uses the result, so
 * damage that shows only on use is met as well. The fixture writes the bytes, calls that function
 * and runs the engine's frames, while the log is compared with the expected complaint. The
 * managers stay the same from load to load, so a failed load must also drop what an earlier one
 * left behind.
 */
#include "qorCore/component/actions/TesselActionCreater.h"
#include "qorCore/component/actions/TesselActionDataManager.h"
#include "qorCore/component/ai/AIDataManager.h"
#include "qorCore/component/animation/ClipAniPlayer.h"
#include "qorCore/component/animation/SpineAnimationData.h"
#include "qorCore/component/editorData/EditorDataManager.h"
#include "qorCore/component/editorData/MultiLanguageManager.h"
#include "qorCore/component/editorData/SceneCommonDataManager.h"
#include "qorCore/component/editorData/SceneDataManager.h"
#include "qorCore/component/map/MapManager.h"
#include "qorCore/component/particles/ParticleDataManager.h"
#include "qorCore/component/sound/SoundManager.h"
#include "tessel/audio/Audio.h"
#include "tessel/files/FileSystem.h"
#include "tests/core/SampleFiles.h"
#include "tests/support/FileBytes.h"
#include "tests/support/LogLines.h"

#include <gmock/gmock.h>

namespace {

/// Reads the file, uses what came of it, and answers whether anything did.
using Load = bool (*)(const std::string& path);

struct Reader {
    std::string path;
    // With false, a failed load is expected to leave the log empty.
    bool logsFailure;
    Load load;
};

// GoogleTest finds this by argument lookup and names a failing case by its path instead of dumping
// the bytes of the struct.
void PrintTo(const Reader& reader, std::ostream* out) {
    *out << reader.path;
}

bool loadTables(const std::string& path) {
    cc::EditorDataManager& tables = cc::EditorDataManager::getInstance();
    tables.initGameDataWithFile(path);
    // The link count is -1 for a row that does not exist and 0 for a row without links, so 0
    // already proves that a row was read.
    return tables.getDataCountByType(0) > 0 || tables.getValue(0, 0, 1) != 0 || tables.getLinkDataCount(0, 0) >= 0;
}

bool loadVariables(const std::string& path) {
    cc::EditorDataManager::getInstance().initSystemVariatesAndQuestVarWithFile(path);
    // An index without a variable reads as -1, so this is false when no variables were loaded.
    return cc::EditorDataManager::getInstance().getSystemVariateValue(0) != -1;
}

bool loadSceneConfig(const std::string& path) {
    cc::SceneCommonDataManager::getInstance().initWithFile(path);
    return cc::SceneCommonDataManager::getInstance().getAniFileNameByClassID(0) != "__cantFind__";
}

// The path goes unused because a scene is picked by its ID; the list below names the file that is
// damaged.
bool loadScene(const std::string&) {
    cc::SceneDataManager& scene = cc::SceneDataManager::getInstance();
    scene.initWithSceneID(0);
    return scene.getObjectClassAIID(0) != 0 || !scene.loadSceneObjectInfo(0).empty();
}

bool loadSounds(const std::string& path) {
    // The last id moves on when a sound starts, so comparing it before and after tells whether the
    // table led to one.
    const int before = tessel::Audio::instance().lastId();
    cc::SoundManager::getInstance().initWithFile(path);
    cc::SoundManager::getInstance().playSound(0, false);
    return tessel::Audio::instance().lastId() != before;
}

bool loadParticleSets(const std::string& path) {
    cc::ParticleDataManager::getInstance().initWithFile(path);
    return !cc::ParticleDataManager::getInstance().getGroups().empty();
}

// Serves both language files: the list and the texts must both be whole before the key Play turns
// into anything but itself.
bool loadLanguage(const std::string&) {
    cc::MultiLanguageManager& texts = cc::MultiLanguageManager::getInstance();
    texts.initWithFile("i18n/i18n.bin");
    texts.changeLanguageByTag("cn");
    return texts.getString("Play", 0, true) != "Play";
}

/// Under a new name each time, since clips are cached.
bool loadClip(const std::string& path) {
    static int serial = 0;
    const std::string name = "copy" + std::to_string(++serial);
    const tessel::FileSystem& files = tessel::FileSystem::instance();
    // Copies the bytes that the fixture has just written, so the clip under the new name carries
    // the same damage.
    support::writeFile(files.fullPathForFilename("ANIMATION/" + name + ".actor"),
                       support::readFile(files.fullPathForFilename(path)));
    auto* player = cc::ClipAniPlayer::create(name, 0, 0, false, cc::AniPlayState::Loop, cc::AniPlayType::Forward);
    // Ticks 0 to 39 ask for actions 0 to 3, ten ticks each, and the loop is skipped when no player
    // came back.
    for (int tick = 0; player && tick < 40; ++tick) {
        player->setActionID(tick / 10, false, 0);
        player->setShowColAtkBoxRect(true);
        player->update(0);
        player->getGoAttackSequenceFrame();
    }
    return player != nullptr;
}

// The object is used without a null check, so a broken side file has to show as an action count of
// 0 and not as a null pointer.
bool loadSideFile(const std::string&) {
    return cc::SpineAnimationData::createWithFileName("arm")->getActionCount() > 0;
}

bool loadActions(const std::string& path) {
    cc::TesselActionDataManager& actions = cc::TesselActionDataManager::getInstance();
    cc::TesselActionCreater::getInstance().init();
    actions.initWithFile(path);
    // The results are dropped; the calls only make the manager work on what it read, and
    // setInitDataTo alone gives the answer.
    for (int id = 0; id < 3; ++id) {
        actions.getGameActionBy(id);
    }
    return actions.setInitDataTo(tessel::Node::create(), 0);
}

bool loadAi(const std::string& path) {
    cc::AIDataManager& ai = cc::AIDataManager::getInstance();
    ai.initWithFile(path);
    return !ai.getAITypes().empty() || !ai.getCondTypes().empty();
}

// Shared by the map and its two item files, so it opens the map by its fixed name. Layers are
// built, updated and visited to put the numbers to use, and damage in one of the three files must
// leave no layers.
bool loadMap(const std::string&) {
    cc::MapManager& map = cc::MapManager::getInstance();
    map.initWithFile("MAP/field.map");
    tessel::Node* stage = tessel::Node::create();
    map.createMapLayer(stage);
    map.doLogic();
    stage->visitNow();
    return map.getMapLayerCount() > 0 || map.getPhyDataValueByScenePosition({0, 0}) != -1;
}

class BrokenFiles : public samples::SampleFilesTest, public testing::WithParamInterface<Reader> {
protected:
    bool loads(const std::string& bytes) {
        engine.writeFile(reader.path, bytes);
        const bool loaded = reader.load(reader.path);
        // Comes after the answer is taken, so that nodes which the load function made and nobody
        // holds are released before the next load.
        engine.runFrames();
        return loaded;
    }

    // Must stay above the next member, which uses it while being initialised.
    const Reader& reader = GetParam();
    const std::string& whole = samples::files().at(reader.path);
    support::LogLines log;
};

TEST_P(BrokenFiles, AFileThatIsMissingEmptyOrCutShortAnywhereLeavesNothing) {
    // Shows that the function can succeed at all, and leaves data behind which the first cut must
    // clear.
    ASSERT_TRUE(loads(whole));
    EXPECT_THAT(log.take(), testing::IsEmpty());
    // The bool serves as the count, so the list holds one line or none.
    const std::vector<std::string> complaint(reader.logsFailure, "LoadFile :" + reader.path + " Failed!");
    // Length 0 is the empty file and the last length is one byte short: a file of 20 bytes is
    // tried with 0 to 19.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        ASSERT_FALSE(loads(whole.substr(0, length))) << length;
        ASSERT_EQ(log.take(), complaint) << length;
    }
    std::filesystem::remove(engine.dataFolder() / reader.path);
    // Called directly because loads() would write the file again.
    EXPECT_FALSE(reader.load(reader.path));
    EXPECT_EQ(log.take(), complaint);
}

TEST_P(BrokenFiles, AHugeOrNegativeNumberAnywhereDoesNoHarm) {
    // Read with the high byte first, the four bytes are 2147483647, and the last two are -1 as a
    // 16-bit number.
    for (const std::string wild : {"\x7F\xFF\xFF\xFF", "\x7F", "\xFF\xFF"}) {
        for (std::size_t place = 0; place < whole.size(); ++place) {
            // Near the end fewer bytes are replaced than put in, so the file may grow by up to
            // three. The answer is ignored, since a changed number can still leave a readable
            // file.
            loads(std::string(whole).replace(place, wild.size(), wild));
        }
    }
    // The whole file must still load after all the damaged ones, so none of them may leave a
    // lasting state.
    EXPECT_TRUE(loads(whole));
}

// Each path has to be a key of samples::files(), because the fixture looks it up with at(), which
// throws for an unknown one.
INSTANTIATE_TEST_SUITE_P(
    EachReader, BrokenFiles,
    testing::Values(Reader{"gamedata.bin", true, loadTables}, Reader{"variables.bin", true, loadVariables},
                    Reader{"Scene/scene.config", false, loadSceneConfig}, Reader{"Scene/one.sc", false, loadScene},
                    Reader{"Scene/music.bin", false, loadSounds}, Reader{"Scene/flyer.bin", false, loadParticleSets},
                    Reader{"i18n/i18n.bin", false, loadLanguage}, Reader{"i18n/cn/data.bin", false, loadLanguage},
                    Reader{"ANIMATION/ship.actor", false, loadClip}, Reader{"ANIMATION/arm.sp", false, loadSideFile},
                    Reader{"gameaction.bin", true, loadActions}, Reader{"AIData.bin", true, loadAi},
                    Reader{"MAP/field.map", false, loadMap}, Reader{"MAP/land.mitem", false, loadMap},
                    Reader{"MAP/town.bitem", false, loadMap}));

using BrokenActionFile = samples::SampleFilesTest;

TEST_F(BrokenActionFile, AnUnknownSourceTypeOrEndlessNestingMakesItUnreadable) {
    support::FileBytes start;
    // Stops where the tree begins, so each case below appends only its own tree.
    start.i16(1).text("sequence").i16(0).i16(1).i8(1).i32(0, 0, 100, 100).i16(0, 0, 0).i32(-1).i16(1);
    support::FileBytes nested;
    // Each round opens one more level, so a reader that followed them all by recursion would need
    // 200,000 nested calls.
    for (int depth = 0; depth < 200'000; ++depth) {
        nested.i16(0, 0, 1);
    }
    for (const auto& [tree, readable] : {std::pair{support::FileBytes{}.i16(0, 0, 0), true},
                                         {support::FileBytes{}.i16(1, 0, 0), false},
                                         {nested.i16(-1), false}}) {
        // Works on a copy, so the trees do not pile up in the common start.
        engine.writeFile("gameaction.bin", support::FileBytes(start).raw(tree));
        EXPECT_EQ(loadActions("gameaction.bin"), readable);
    }
}

} // namespace
