// Each reader of the data pack, given bytes in place of its file. The first byte chooses the reader, and the rest is
// the file, which is put back after each input. The seeds are the sample pack's own files, with images, sounds and
// layouts that are crafted, cut in half or junk.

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
#include "qorCore/component/editorData/InputStream.h"
#include "qorCore/component/editorData/MultiLanguageManager.h"
#include "qorCore/component/editorData/SceneCommonDataManager.h"
#include "qorCore/component/particles/ExtendParticleDataManager.h"
#include "qorCore/component/particles/ParticleDataManager.h"
#include "qorCore/component/sound/SoundManager.h"
#include "qorCore/component/tutorial/TeachDataManager.h"
#include "qorCore/component/ui/UIControlTypes.h"
#include "qorCore/component/ui/UIManager.h"
#include "skeleton/Atlas.h"
#include "skeleton/SkeletonData.h"
#include "tessel/audio/Audio.h"
#include "tessel/base/Nesting.h"
#include "tessel/files/FileSystem.h"
#include "tessel/files/PropertyList.h"
#include "tessel/particles/ParticleSystem.h"
#include "tessel/render/Image.h"
#include "tessel/render/SpriteFrameCache.h"
#include "tessel/render/TextureCache.h"
#include "tessel/scene/Sprite.h"
#include "tessel/text/BitmapFont.h"
#include "tessel/text/Label.h"
#include "tessel/tilemap/TileMap.h"
#include "tests/fuzz/Fuzzing.h"
#include "tests/support/CraftedFiles.h"
#include "tests/support/NestedFiles.h"
#include "tests/support/TempFolder.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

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

/// Both layout files, then the form that the game shows first.
void readLayouts(const std::string&) {
    cc::UIManager& layouts = cc::UIManager::getInstance();
    layouts.initUIDataWithFile("UI/uiform.bin");
    layouts.initUIControlDataWithFile("UI/uicontrol.bin");
    if (cc::UIBase* form = layouts.createFormByName("48zi", false))
        fuzzing::show(form);
}

void playEffect(const std::string& path) {
    tessel::Audio::instance().play(path);
    tessel::Audio::instance().uncache(path);
}

/// Long enough for the device to ask the stream for samples twice.
constexpr std::chrono::milliseconds MUSIC_TIME{50};

void playMusic(const std::string& path) {
    tessel::Audio::instance().playMusic(path);
    std::this_thread::sleep_for(MUSIC_TIME);
    tessel::Audio::instance().uncache(path);
}

std::string packFile(const std::string& path) {
    return support::readFile(std::filesystem::path{FRESHJET_PACK_DIR} / path);
}

/// The picture as each of the first three that the boot holds, which take the whole picture budget at 4096 x 4096,
/// then a frame of every other kind of reader of pictures, each of which must go on without those that are refused.
void readPicturesPastTheBudget(const std::string& path) {
    // Else the cache would keep what it made of the input before, or that it was broken.
    tessel::TextureCache::instance().removeAllTextures();
    const std::string picture = tessel::FileSystem::instance().getStringFromFile(path);
    const std::string copies[]{"bullets/bomb_02.png", "bullets/bomb_03.png"};
    for (const std::string& copy : copies)
        fuzzing::writeDataFile(copy, picture);
    std::vector<tessel::Ref<tessel::Sprite>> held{tessel::Sprite::create(path)};
    for (const std::string& copy : copies)
        held.emplace_back(tessel::Sprite::create(copy));
    fuzzing::show(tessel::Sprite::create("bullets/beam-red.png"));
    fuzzing::show(tessel::Label::createWithBMFont("fonts/digits-large.fnt", "123"));
    fuzzing::show(tessel::ParticleSystem::create("particles/baozha_l.plist"));
    fuzzing::show(tessel::TileMap::create("background/map1.tmx"));
    skeleton::Atlas::load("EFFECT/baozha.atlas");
    for (const std::string& copy : copies)
        fuzzing::writeDataFile(copy, packFile(copy));
}

/// The bytes give, in decimal, a size that the file takes without holding it, as a sparse file does: it is refused
/// from that size before a byte is read, whoever reads it.
void readFileOfSize(const std::string& path) {
    const std::string text = tessel::FileSystem::instance().getStringFromFile(path);
    std::uintmax_t size = 0;
    std::from_chars(text.data(), text.data() + text.size(), size);
    std::error_code error;
    std::filesystem::resize_file(tessel::FileSystem::instance().fullPathForFilename(path), size, error);
    tessel::Ref picture = tessel::Sprite::create(path);
    tessel::readPropertyList(path);
    cc::InputStream{path}.checkIntact();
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
    {"UI/uiform.bin", readLayouts},
    {"UI/uicontrol.bin", readLayouts},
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
    {"CodeUse/dissolve.png", [](const std::string& path) { tessel::Image::load(path); }},
    {"sounds/click.wav", playEffect},
    {"sounds/defeat.wav", playMusic},
    {"fonts/digits-large.fnt", [](const std::string& path) { tessel::BitmapFont::load(path); }},
    {"bullets/bomb_01.png", readPicturesPastTheBudget},
    {"vfs/title_logo.png", readFileOfSize},
};

const Reader& readerOf(const std::string& path) {
    return *std::ranges::find(READERS, std::string_view{path}, &Reader::path);
}

std::string seed(const Reader& reader, const std::string& file) {
    return static_cast<char>(&reader - READERS) + file;
}

/// The files as the sample pack has them, to put back.
std::vector<std::string> originals;

/// Images, sounds, fonts and tile maps that ask for more than they hold, data nested too deep, and layouts cut in half
/// or junk.
void addCraftedSeeds(std::vector<std::string>& seeds) {
    using namespace support::crafted;
    const Reader& image = readerOf("CodeUse/dissolve.png");
    const std::string png = packFile(image.path);
    const std::string jpeg = jpegOf(png);
    // Well after the last row of a bomb, inside its image data.
    constexpr std::size_t PNG_CUT_IN_ITS_DATA = 4096;
    for (const std::string& file :
         {jpeg, jpegBehindAFillByte(jpeg, 20'000), resizedJpeg(jpeg, 4097, 4097), resizedPng(png, 4097, 4097),
          deflateBomb(64, 64), deflateBomb(64, 64).substr(0, PNG_CUT_IN_ITS_DATA), pngShortOfARow(1024),
          repeatedScans(256, tessel::Image::MAX_SCANS)})
        seeds.push_back(seed(image, file));
    const Reader& font = readerOf("fonts/digits-large.fnt");
    seeds.push_back(seed(font, fontOfPages(packFile(font.path), 40)));
    const Reader& map = readerOf("background/map1.tmx");
    seeds.push_back(seed(map, tileMapOfLayers(packFile(map.path), 100)));
    // At 100 Hz each byte takes 1764 in the device's format: this one over 256 MiB. The silence takes 34 MiB.
    const std::filesystem::path others = std::filesystem::path{FRESHJET_SOURCE_DIR} / "tests/support/sounds";
    for (const char* sound : {"sounds/click.wav", "sounds/defeat.wav"}) {
        seeds.push_back(seed(readerOf(sound), wave(100, 200'000)));
        for (const char* other : {"tone.ogg", "tone.mp3", "silence.ogg", "short.mp3"})
            seeds.push_back(seed(readerOf(sound), support::readFile(others / other)));
        seeds.push_back(
            seed(readerOf(sound), support::readFile(others / "short.mp3") + support::readFile(others / "quiet.mp3")));
    }
    // The layout holds the one that crashed the game; the others lie one level past the limit.
    constexpr int DEEPER = tessel::MAX_NESTING_DEPTH + 1;
    for (const auto& [path, file] : {std::pair{"UI/uiform.bin", support::nested::layout({{"48zi", 32'000}})},
                                     {"gameaction.bin", support::nested::actions(DEEPER)},
                                     {"ParticleEx/particle.bin", support::nested::particles(DEEPER)},
                                     {"EFFECT/baozha.json", support::nested::skeleton(DEEPER)},
                                     {"particles/links.plist", support::nested::propertyList(DEEPER)}})
        seeds.push_back(seed(readerOf(path), file));
    // The largest pictures that one may be, three of them the whole budget; and files of 2 GiB and 30 GB.
    seeds.push_back(seed(readerOf("bullets/bomb_01.png"), pngOf(tessel::Image(4096, 4096), false)));
    for (const char* size : {"2147483648", "30000000000"})
        seeds.push_back(seed(readerOf("vfs/title_logo.png"), size));
    const std::string junk(4096, '\x9c');
    for (const char* layout : {"UI/uiform.bin", "UI/uicontrol.bin"}) {
        const std::string file = packFile(layout);
        for (const std::string& damaged : {file.substr(0, file.size() / 2), junk})
            seeds.push_back(seed(readerOf(layout), damaged));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::startEngineOnACopyOfThePack();
    cc::TesselActionCreater::getInstance().init();
    cc::registerUIControlTypes();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    tessel::Audio::instance().openDevice();
    for (const Reader& reader : READERS)
        originals.push_back(packFile(reader.path));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0 || data[0] >= std::size(READERS))
        return -1;
    const Reader& reader = READERS[data[0]];
    fuzzing::writeDataFile(reader.path, {reinterpret_cast<const char*>(data) + 1, size - 1});
    reader.read(reader.path);
    fuzzing::endFrame();
    fuzzing::writeDataFile(reader.path, originals[data[0]]);
    return 0;
}

std::vector<std::string> fuzzing::seeds() {
    std::vector<std::string> seeds;
    for (const Reader& reader : READERS)
        seeds.push_back(seed(reader, packFile(reader.path)));
    addCraftedSeeds(seeds);
    return seeds;
}
