// Each reader of the data pack, given bytes in place of its file. The first byte chooses the reader, and the rest is
// the file; the seeds are the sample pack's own files.

#include "battle/bullets/BulletManager.h"
#include "battle/collision/ShapeManager.h"
#include "battle/effects/HeroParticles.h"
#include "battle/effects/ParticleLinker.h"
#include "battle/flow/MapManager.h"
#include "battle/flow/ResourcePManager.h"
#include "battle/flow/Script.h"
#include "battle/flow/ScriptRunner.h"
#include "data/PVEDataManager.h"
#include "data/tables/RunDataManager.h"
#include "data/util/Csv.h"
#include "qorCore/component/actions/TesselActionCreater.h"
#include "qorCore/component/actions/TesselActionDataManager.h"
#include "qorCore/component/ai/AIDataManager.h"
#include "qorCore/component/animation/AnimationData.h"
#include "qorCore/component/animation/SpineAnimationData.h"
#include "qorCore/component/editorData/EditorDataManager.h"
#include "qorCore/component/editorData/MultiLanguageManager.h"
#include "qorCore/component/editorData/SceneCommonDataManager.h"
#include "qorCore/component/particles/ExtendParticleDataManager.h"
#include "qorCore/component/particles/ParticleDataManager.h"
#include "qorCore/component/sound/SoundManager.h"
#include "qorCore/component/tutorial/TeachDataManager.h"
#include "qorCore/component/ui/UIManager.h"
#include "skeleton/Atlas.h"
#include "skeleton/SkeletonData.h"
#include "tessel/files/FileSystem.h"
#include "tessel/files/PropertyList.h"
#include "tessel/render/SpriteFrameCache.h"
#include "tessel/tilemap/TileMap.h"
#include "tests/fuzz/Fuzzing.h"
#include "tests/support/TempFolder.h"

#include <filesystem>

namespace {

struct Reader {
    /// Where the pack holds the file; the fuzzed bytes are written over it.
    const char* path;
    void (*read)(const std::string& path);
};

void readTables(const std::string& path) {
    cc::EditorDataManager& tables = cc::EditorDataManager::getInstance();
    tables.initGameDataWithFile(path);
    qor::RunDataManager::getInstance().initDatas();
    tables.getValue(0, 0, 1);
    tables.getLinkDataCount(0, 0);
}

void readLanguage(const std::string&) {
    cc::MultiLanguageManager& texts = cc::MultiLanguageManager::getInstance();
    texts.initWithFile("i18n/i18n.bin");
    for (const char* tag : {"cn", "kr", "jp", "en"}) {
        texts.changeLanguageByTag(tag);
        texts.getString("Play", 0, true);
    }
}

void readActions(const std::string& path) {
    cc::TesselActionDataManager& actions = cc::TesselActionDataManager::getInstance();
    actions.initWithFile(path);
    for (int id = 0; id < 200; ++id) {
        if (tessel::FiniteTimeAction* action = actions.getGameActionBy(id)) {
            tessel::Ref holder = action;
        }
    }
}

void readBullets(const std::string&) {
    qor::BulletManager::getInstance().initWithBin("Scene/bulletParticals.bin", "Scene/bulletGroups.bin");
}

void readSkeleton(const std::string& path) {
    skeleton::SkeletonData::load(path, "EFFECT/baozha.atlas");
}

const Reader READERS[]{
    {"gamedata.bin", readTables},
    {"AIData.bin", [](const std::string& path) { cc::AIDataManager::getInstance().initWithFile(path); }},
    {"Scene/flyer.bin", [](const std::string& path) { cc::ParticleDataManager::getInstance().initWithFile(path); }},
    {"Scene/scene.config",
     [](const std::string& path) {
         cc::SceneCommonDataManager::getInstance().initWithFile(path);
         cc::SceneCommonDataManager::getInstance().getAniFileNameByClassID(0);
     }},
    {"Scene/music.bin",
     [](const std::string& path) {
         cc::SoundManager::getInstance().initWithFile(path);
         cc::SoundManager::getInstance().playSound(0, false);
     }},
    {"ParticleEx/particle.bin",
     [](const std::string& path) { cc::ExtendParticleDataManager::getInstance().initWithFile(path); }},
    {"i18n/i18n.bin", readLanguage},
    {"i18n/cn/data.bin", readLanguage},
    {"UI/uiform.bin", [](const std::string& path) { cc::UIManager::getInstance().initUIDataWithFile(path); }},
    {"UI/uicontrol.bin", [](const std::string& path) { cc::UIManager::getInstance().initUIControlDataWithFile(path); }},
    {"teachData.bin", [](const std::string& path) { cc::TeachDataManager::getInstance().initWithFile(path); }},
    {"gameaction.bin", readActions},
    {"ANIMATION/blast.actor", [](const std::string& path) { cc::AnimationData::createWithFileName(path); }},
    {"ANIMATION/baozha.sp", [](const std::string&) { cc::SpineAnimationData::createWithFileName("baozha"); }},
    {"EFFECT/baozha.json", readSkeleton},
    {"EFFECT/xing.atlas", [](const std::string& path) { skeleton::Atlas::load(path); }},
    {"background/map1.tmx", [](const std::string& path) { tessel::TileMap::create(path); }},
    {"bullets.plist",
     [](const std::string& path) {
         tessel::parsePropertyList(tessel::FileSystem::instance().getStringFromFile(path));
     }},
    {"123.json", [](const std::string&) { PVEDataManager::getInstance().paraDataLocal(); }},
    {"car.csv", [](const std::string& path) { qor::Csv{path}; }},
    {"Scene/questvar.bin", [](const std::string& path) { qor::ScriptRunner::getInstance().loadScriptConfig(path); }},
    {"particles/links.plist",
     [](const std::string& path) { qor::ParticleLinker::getInstance().initWithFile(path.c_str()); }},
    {"particles/index.plist", [](const std::string& path) { qor::HeroParticles::initParticlesWithFile(path.c_str()); }},
    {"shapes.plist",
     [](const std::string& path) {
         qor::ShapeManager::getInstance().initWithFile(path.c_str());
         qor::ShapeManager::getInstance().initBulletImageInfo();
     }},
    {"Scene/bulletParticals.bin", readBullets},
    {"Scene/bulletGroups.bin", readBullets},
    {"res/maps.bin", [](const std::string& path) { qor::MapManager::getInstance().load(path); }},
    {"resourceConfig.json", [](const std::string& path) { ResourcePManager::getInstance().loadResourceConfig(path); }},
    {"Scene/level1.sc",
     [](const std::string& path) {
         for (int part = 0; part < 3; ++part)
             qor::Script{}.load(path, part);
     }},
    {"flag.plist", [](const std::string& path) { tessel::SpriteFrameCache::instance().addSpriteFramesWithFile(path); }},
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::startEngineOnACopyOfThePack();
    cc::TesselActionCreater::getInstance().init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0 || data[0] >= std::size(READERS))
        return -1;
    const Reader& reader = READERS[data[0]];
    fuzzing::writeDataFile(reader.path, {reinterpret_cast<const char*>(data) + 1, size - 1});
    reader.read(reader.path);
    fuzzing::endFrame();
    return 0;
}

std::vector<std::string> fuzzing::seeds() {
    std::vector<std::string> seeds;
    for (const Reader& reader : READERS) {
        const std::string file = support::readFile(std::filesystem::path{FRESHJET_PACK_DIR} / reader.path);
        seeds.push_back(static_cast<char>(&reader - READERS) + file);
    }
    return seeds;
}
