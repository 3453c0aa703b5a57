#include "qorCore/component/animation/AniPlayer.h"
#include "qorCore/component/base/GlobleConfig.h"
#include "qorCore/component/editorData/InputStream.h"
#include "qorCore/component/storage/EncryptManager.h"
#include "qorCore/component/storage/FileEncryptManager.h"
#include "tessel/files/FileSystem.h"
#include "tessel/render/TextureCache.h"
#include "tessel/scene/Sprite.h"
#include "tests/core/SampleFiles.h"
#include "tests/support/FileBytes.h"
#include "tests/support/LogLines.h"

namespace {

using support::FileBytes;

class AssetLayer : public samples::SampleFilesTest {
protected:
    /// The key's low byte, 0x20, swaps the case of a letter.
    static std::string descriptor(int scrambledCount, const std::string& first, const std::string& second) {
        FileBytes out;
        out.i16(0x5520).i8(scrambledCount);
        for (const std::string& name : {first, second}) {
            out.i16(name.size(), 0x0107);
            for (char letter : name) {
                out.i8(letter ^ 7);
            }
        }
        return out;
    }

    static std::string read(const std::string& path) { return tessel::FileSystem::instance().getStringFromFile(path); }

    std::string png() const { return support::readFile(engine.dataFolder() / "vfs/sheet.png"); }
};

TEST_F(AssetLayer, JoinsThePartsAndTreatsUnsafeOnesAsEmpty) {
    engine.writeFile("a", "abc");
    engine.writeFile("b", "def");
    engine.writeFile("asset", "plain");
    engine.writeFile("inner.meta", descriptor(1, "a", "b"));
    engine.writeFile("partner.meta", descriptor(0, "./asset", "a"));
    for (const auto& [count, first, second, expected] :
         {std::tuple<int, std::string, std::string, std::string>{0, "a", "b", "abcdef"},
          {2, "a", "b", "ABcdef"},
          {100, "a", "b", "ABCdef"},
          {-1, "a", "b", "abcdef"},
          {5, "none", "b", "def"},
          {0, "inner", "inner", "AbcdefAbcdef"},
          {0, engine.dataFolder() / "a", "b", "def"},
          {0, "vfs/../a", "b", "def"},
          {0, "asset", "b", "def"},
          {0, "partner", "b", "abcdef"}}) {
        engine.writeFile("asset.meta", descriptor(count, first, second));
        EXPECT_EQ(read("asset"), expected) << first;
        EXPECT_EQ(cc::InputStream("asset").size(), std::ssize(expected)) << first;
    }
    EXPECT_FALSE(tessel::FileSystem::instance().isFileExist("inner"));
}

// Descriptors that name their parts twice double what they make at each step: the parts share the limit of the file,
// and a part over what is left of it counts as empty, so that a few small descriptors cannot fill the memory.
TEST_F(AssetLayer, ThePartsShareTheLimitOfTheFileThatTheyMake) {
    engine.writeFile("leaf", "abcdef");
    engine.writeFile("twice.meta", descriptor(0, "leaf", "leaf"));
    engine.writeFile("asset.meta", descriptor(0, "twice", "twice"));
    auto& files = tessel::FileSystem::instance();
    EXPECT_EQ(files.getDataFromFile("asset", 24).size(), 24u);
    EXPECT_EQ(files.getStringFromFile("asset", 20), "abcdefabcdefabcdef") << "the last leaf had only 2 bytes left";
    EXPECT_EQ(files.getDataFromFile("asset", 5).size(), 0u);

    // Twenty such steps of one byte each would read a million parts: those after the limit's count as empty.
    engine.writeFile("step20", "x");
    for (int step = 19; step >= 1; --step)
        engine.writeFile("step" + std::to_string(step) + ".meta",
                         descriptor(0, "step" + std::to_string(step + 1), "step" + std::to_string(step + 1)));
    engine.writeFile("asset.meta", descriptor(0, "step1", "step1"));
    support::LogLines log;
    const std::size_t size = files.getDataFromFile("asset").size();
    EXPECT_GT(size, 0u);
    EXPECT_LE(size, std::size_t{cc::FileEncryptManager::MAX_PARTS});
    EXPECT_EQ(log.take(),
              std::vector<std::string>{"asset.meta names more than 256 parts, and those after them count as empty"});
    EXPECT_EQ(read("asset"), std::string(size, 'x')) << "every file starts its own count";
}

TEST_F(AssetLayer, ADescriptorThatIsCutShortGivesNothing) {
    engine.writeFile("a", "abc");
    const std::string whole = descriptor(0, "a", "a");
    for (std::size_t length = 0; length < whole.size(); ++length) {
        engine.writeFile("asset.meta", whole.substr(0, length));
        EXPECT_EQ(read("asset"), "") << length;
    }
}

TEST_F(AssetLayer, IsInstalledOnlyOnce) {
    const tessel::FileSystem* installed = &tessel::FileSystem::instance();
    cc::GlobleConfig::getInstance().setDesignResolutionSize({100, 60});
    EXPECT_EQ(&tessel::FileSystem::instance(), installed);
    EXPECT_EQ(cc::GlobleConfig::getInstance().getDesignCenter(), tessel::Vec2(50, 30));
    EXPECT_EQ(cc::GlobleConfig::getInstance().getDesignSize(), tessel::Size(854, 480));
}

TEST_F(AssetLayer, ProtectedImagesAreRebuiltByTheirMode) {
    const std::string stripped = png().substr(8, png().size() - 20);
    int serial = 0;
    for (const auto& [bytes, usable] :
         {std::pair<std::string, bool>{FileBytes{}.i32(stripped.size(), 0).raw(stripped), true},
          {FileBytes{}.i32(png().size(), 1).raw(png()), true},
          {FileBytes{}.i32(png().size(), 2).raw(png()), false},
          {FileBytes{}.i32(0x7FFFFFFF, 1).raw(png()), false},
          {FileBytes{}.i32(-5, 0).raw(stripped), false},
          {"", false}}) {
        const std::string name = "art.v" + std::to_string(++serial);
        engine.writeFile(name + ".bin", bytes);
        const tessel::Texture* texture = cc::EncryptManager::addEncryptImage(name + ".png");
        EXPECT_EQ(texture && texture->getPixelsWide() == 30, usable) << name;
        engine.writeFile(name + ".bin", "");
        EXPECT_EQ(cc::EncryptManager::addEncryptImage(name + ".png"), texture) << "not read again";
    }
}

TEST_F(AssetLayer, AClipTakesItsProtectedImageWhenTheConfigurationSaysSo) {
    engine.writeFile("vfs/sheet.bin", FileBytes{}.i32(png().size(), 1).raw(png()));
    cc::GlobleConfig::getInstance().setUsesProtectedImages(true);
    const cc::AniPlayer* dot = engine.add(cc::AniPlayer::create("dot", 0));
    engine.runFrames();
    cc::GlobleConfig::getInstance().setUsesProtectedImages(false);
    const tessel::Texture* shown = static_cast<tessel::Sprite*>(dot->getPlayerChildrenVec().at(0))->getTexture();
    EXPECT_NE(shown, nullptr);
    EXPECT_EQ(shown, tessel::TextureCache::instance().getTextureForKey("vfs/sheet.bin"));
}

} // namespace
