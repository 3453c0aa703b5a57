/*
 * Checks that sound pictures and sprite sheets load exactly, and that damaged, oversized or
 * missing ones are refused with a single log line. The fixture writes one small picture to the
 * engine's data folder and counts the log lines. The tests derive their bad files from it by
 * changing a few bytes, or have them crafted, and reset the count before each attempt. They then
 * go in through Image, Sprite, Texture or the caches.
 */
#include "tessel/base/Log.h"
#include "tessel/render/SpriteFrameCache.h"
#include "tessel/render/TextureCache.h"
#include "tessel/scene/Sprite.h"
#include "tests/support/CraftedFiles.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

namespace tessel {
namespace {

class ImageFiles : public testing::Test {
protected:
    ImageFiles() {
        // Each channel follows its own pattern, and alpha runs through 255, 254 and 253, so
        // swapped channels, shifted rows or a lost alpha make the comparison fail.
        for (int i = 0; i < 32 * 16; ++i)
            picture.getPixels()[i] = {i * 7, i * 13, i * i, 255 - i % 3};
        engine.writeImage("art/a.png", picture);
        setLogSink([this](std::string_view) { ++logLines; });
    }
    // The sink refers to this fixture and must not outlive it.
    ~ImageFiles() override { setLogSink({}); }

    // Made from the PNG on disk. It also leaves a.jpg in the data folder, which its callers load
    // by name afterwards.
    std::string jpeg() const {
        const std::string bytes = support::crafted::jpegOf(support::readFile(engine.dataFolder() / "art/a.png"));
        engine.writeFile("a.jpg", bytes);
        return bytes;
    }

    void writeSheet(const std::string& name, const std::string& body) const {
        engine.writeFile(name, "<plist><dict>" + body + "</dict></plist>");
    }

    support::TestEngine engine;
    Image picture{32, 16};
    int logLines = 0;
};

TEST_F(ImageFiles, WholeFilesLoadAndBrokenOnesGiveNullAndOneLine) {
    EXPECT_EQ(Image::load("art/a.png"), picture);
    const std::string png = support::readFile(engine.dataFolder() / "art/a.png");
    const std::string jpg = jpeg();
    EXPECT_EQ(Sprite::create("a.jpg")->getContentSize(), Size(32, 16));

    // A PNG's width and height are the eight bytes from offset 16; both become 0x7fff, or 32767.
    // The length is passed because the text contains zero bytes.
    const std::string giantPng = std::string(png).replace(16, 8, "\0\0\x7f\xff\0\0\x7f\xff", 8);
    // In a JPEG's frame header, two bytes of marker, two of length and one of precision come
    // before the height and width, hence the 5.
    const std::string giantJpg = std::string(jpg).replace(jpg.find("\xff\xc0") + 5, 4, "\x7f\xff\x7f\xff");
    const std::string scrambled = std::string(png).replace(png.size() / 2, 8, "scramble");
    int file = 0;
    for (const std::string& bytes :
         {std::string(), std::string("text"), png.substr(0, 12), png.substr(0, png.size() / 2),
          jpg.substr(0, jpg.size() - 40), giantPng, giantJpg, scrambled, support::crafted::pngShortOfARow(64)}) {
        // A new name for each file, as the texture cache doesn't try a failed file twice.
        const std::string name = "broken" + std::to_string(++file) + ".png";
        engine.writeFile(name, bytes);
        logLines = 0;
        EXPECT_EQ(Sprite::create(name), nullptr) << bytes.size();
        EXPECT_EQ(logLines, 1) << bytes.size();
    }
}

TEST_F(ImageFiles, APngThatCannotBeWrittenWholeIsAFailureWithOneLine) {
    // /dev/full takes the bytes and fails only when they are flushed, as a full disk does.
    for (const std::string& path : {std::string("/dev/full"), (engine.dataFolder() / "no-folder/a.png").string()}) {
        logLines = 0;
        EXPECT_FALSE(picture.savePng(path)) << path;
        EXPECT_EQ(logLines, 1) << path;
    }
}

TEST_F(ImageFiles, APngIsReadToItsLastRowAndNoFurther) {
    // Interlacing splits a picture into seven passes, and in very small ones some are empty: a
    // picture of 1 x 1 has only the first.
    for (const auto& [width, height] : {std::pair{1, 1}, {1, 2}, {2, 1}, {3, 5}, {9, 9}, {32, 16}}) {
        Image small(width, height);
        for (int i = 0; i < width * height; ++i)
            small.getPixels()[i] = picture.getPixels()[i];
        for (const bool interlaced : {false, true}) {
            const std::string bytes = support::crafted::pngOf(small, interlaced);
            EXPECT_EQ(Image::decode(bytes.data(), bytes.size()), small) << width << " x " << height << interlaced;
        }
    }
    // Two GiB of zeros after the rows, and check sums that would fail at the end of the chunk and of the stream.
    const std::string bomb = support::crafted::deflateBomb(64, 2048);
    // Passes only if decoding stops after row 64, without unpacking the rest or getting as far as
    // the check sums.
    EXPECT_EQ(Image::decode(bomb.data(), bomb.size()), Image(64, 64));
    // The same cut inside its image data, well after the last row.
    constexpr std::size_t CUT = 4096;
    EXPECT_EQ(Image::decode(bomb.data(), CUT), Image(64, 64));
    EXPECT_EQ(logLines, 0);
}

TEST_F(ImageFiles, AJpegOfInksDecodesToOpaqueColours) {
    // Adobe's files store each ink inverted: 255 is no ink.
    const struct {
        // Cyan, magenta, yellow and black. With 0 for full ink, {255, 0, 0, 255} is full magenta
        // and yellow, which gives red.
        std::array<std::uint8_t, 4> inks;
        Color4B colour;
    } cases[]{
        {{255, 255, 255, 255}, Color4B(255, 255, 255, 255)},
        {{255, 0, 0, 255}, Color4B(255, 0, 0, 255)},
        {{0, 255, 255, 255}, Color4B(0, 255, 255, 255)},
        {{255, 255, 255, 0}, Color4B(0, 0, 0, 255)},
    };
    constexpr int SIDE = 16;
    // JPEG loses a little precision, so colours may be slightly off; alpha must be exact.
    constexpr int TOLERANCE = 4;
    for (const auto& [inks, colour] : cases) {
        const std::string file = support::crafted::jpegOfInks(SIDE, inks);
        const std::optional<Image> decoded = Image::decode(file.data(), file.size());
        ASSERT_TRUE(decoded) << int(inks[0]) << " " << int(inks[1]) << " " << int(inks[2]) << " " << int(inks[3]);
        const Color4B pixel = decoded->at(SIDE / 2, SIDE / 2);
        EXPECT_NEAR(pixel.r, colour.r, TOLERANCE);
        EXPECT_NEAR(pixel.g, colour.g, TOLERANCE);
        EXPECT_NEAR(pixel.b, colour.b, TOLERANCE);
        EXPECT_EQ(pixel.a, colour.a);
    }
}

TEST_F(ImageFiles, AJpegOfTooManyScansIsRefusedWithOneLine) {
    std::string lastLine;
    setLogSink([&](std::string_view line) { lastLine = line; });
    constexpr int SIDE = 64;
    // Only the two ends are tested: MAX_SCANS repeats are refused, and half as many are accepted.
    const std::string refused = support::crafted::repeatedScans(SIDE, Image::MAX_SCANS);
    EXPECT_EQ(Image::decode(refused.data(), refused.size()), std::nullopt);
    EXPECT_NE(lastLine.find("more than 500 scans"), std::string::npos) << lastLine;

    const std::string taken = support::crafted::repeatedScans(SIDE, Image::MAX_SCANS / 2);
    const std::optional<Image> decoded = Image::decode(taken.data(), taken.size());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->getWidth(), SIDE);
}

TEST_F(ImageFiles, ImagesOverTheLimitsAreRefusedFromTheirHeadersWithOneLine) {
    const std::string png = support::readFile(engine.dataFolder() / "art/a.png");
    const std::string jpg = jpeg();
    std::string lastLine;
    // Replaces the fixture's sink, so it has to go on counting lines as well as keep the last one.
    setLogSink([&](std::string_view line) {
        lastLine = line;
        ++logLines;
    });
    struct Case {
        std::string name, bytes, says;
    };
    // The sizes are written into the headers of a small picture, so the message can only come from
    // the header. 4097 x 4097 is 16,785,409 pixels, just over the 16,777,216 of 4096 x 4096. The
    // long file is a sound picture with zeros behind it, refused for its length alone.
    const Case cases[]{
        {"fill.jpg", support::crafted::jpegBehindAFillByte(jpg, 20'000), "20000 x 20000 pixels"},
        {"huge.jpg", support::crafted::jpegBehindAFillByte(jpg, 60'000), "60000 x 60000 pixels"},
        {"many.jpg", support::crafted::resizedJpeg(jpg, 4097, 4097), "4097 x 4097 pixels"},
        {"many.png", support::crafted::resizedPng(png, 4097, 4097), "4097 x 4097 pixels"},
        {"long.png", png + std::string(Image::MAX_FILE_BYTES, '\0'), "bytes, over the limit"},
    };
    for (const Case& refused : cases) {
        engine.writeFile(refused.name, refused.bytes);
        logLines = 0;
        EXPECT_EQ(Image::load(refused.name), std::nullopt) << refused.name;
        EXPECT_EQ(logLines, 1) << refused.name;
        EXPECT_NE(lastLine.find(refused.says), std::string::npos) << lastLine;
        // The cache says the same, once, however often pictures are let go in between.
        logLines = 0;
        // Letting go of textures must not make the cache forget a refusal, or each round would log
        // again.
        for (int ask = 0; ask < 3; ++ask) {
            EXPECT_EQ(Sprite::create(refused.name), nullptr) << refused.name;
            TextureCache::instance().removeUnusedTextures();
        }
        EXPECT_EQ(logLines, 1) << refused.name;
        EXPECT_NE(lastLine.find(refused.says), std::string::npos) << lastLine;
    }
    EXPECT_EQ(Image::load("a.jpg")->getWidth(), 32) << "the unchanged file still decodes";
}

TEST_F(ImageFiles, RawBytesOfTheWrongSizeMakeNoTexture) {
    const std::vector<std::uint8_t> bytes(12);
    // 2 × 2 pixels of three bytes are exactly the 12 given; with four bytes they would need 16.
    EXPECT_NE(Texture::createWithData(bytes, PixelFormat::RGB888, 2, 2), nullptr);
    EXPECT_EQ(Texture::createWithData(bytes, PixelFormat::RGBA8888, 2, 2), nullptr);
    // -2 × -2 × 3 is 12 as well, so comparing byte counts isn't enough and the signs must be
    // checked.
    EXPECT_EQ(Texture::createWithData(bytes, PixelFormat::RGB888, -2, -2), nullptr);
    // 2^40 pixels: the byte count doesn't fit in 32 bits and must not wrap round to something
    // small.
    EXPECT_EQ(Texture::createBlank(1 << 20, 1 << 20), nullptr);
}

TEST_F(ImageFiles, TheCacheSharesTexturesAndDropsOnlyUnusedOnes) {
    TextureCache& cache = TextureCache::instance();
    Texture* used = engine.add(Sprite::create("art/a.png"))->getTexture();
    Texture* keyed = cache.addImage(picture, "key");
    // A key that is taken keeps its first texture, and the new picture is ignored.
    EXPECT_EQ(cache.addImage(Image(1, 1), "key"), keyed);
    EXPECT_EQ(Sprite::create("key")->getTexture(), keyed);
    // Textures handed out in the current frame count as used, so a frame has to pass before the
    // keyed one can go.
    engine.runFrames();
    cache.removeUnusedTextures();
    EXPECT_EQ(cache.getTextureForKey("art/a.png"), used);
    EXPECT_EQ(cache.getTextureForKey("key"), nullptr);
}

TEST_F(ImageFiles, SheetsLoadInBothSpellings) {
    // Names no image, so the texture has to be found from the sheet's own name: art/a.plist leads
    // to art/a.png. The second sheet names a.png, which is looked for in the sheet's folder.
    writeSheet("art/a.plist", R"(<key>frames</key><dict><key>short</key><dict>
        <key>frame</key><string>{{2,4},{6,8}}</string><key>rotated</key><true/>
        <key>offset</key><string>{1,-2}</string><key>sourceSize</key><string>{10,14}</string></dict></dict>)");
    writeSheet("art/b.plist", R"(<key>frames</key><dict><key>long</key><dict>
        <key>textureRect</key><string>{{2,4},{6,8}}</string><key>textureRotated</key><true/>
        <key>spriteOffset</key><string>{1,-2}</string><key>spriteSourceSize</key><string>{10,14}</string></dict></dict>
        <key>metadata</key><dict><key>textureFileName</key><string>a.png</string></dict>)");
    SpriteFrameCache& cache = SpriteFrameCache::instance();
    for (const auto& [sheet, name] : {std::pair{"art/a.plist", "short"}, {"art/b.plist", "long"}}) {
        ASSERT_TRUE(cache.addSpriteFramesWithFile(sheet));
        const SpriteFrame* frame = cache.getSpriteFrameByName(name);
        EXPECT_EQ(frame->getTexture(), TextureCache::instance().getTextureForKey("art/a.png"));
        EXPECT_EQ(frame->getRect(), Rect(2, 4, 6, 8));
        EXPECT_TRUE(frame->isRotated());
        EXPECT_EQ(frame->getOffset(), Vec2(1, -2));
        EXPECT_EQ(frame->getOriginalSize(), Size(10, 14));
    }
    EXPECT_EQ(Sprite::createWithSpriteFrameName("other"), nullptr);
    // A frame that isn't found is also recorded under its kind and name.
    EXPECT_TRUE(missingNames().contains("frame other"));
}

TEST_F(ImageFiles, ABrokenSheetIsRefusedWithOneLine) {
    writeSheet("empty.plist", "");
    // Has its frames but names no image, and there is no imageless.png to fall back on.
    // missing.plist in the list below is never written.
    writeSheet("imageless.plist", "<key>frames</key><dict/>");
    engine.writeFile("cut.plist", "<plist><dict><key>fra");
    for (const char* sheet : {"empty.plist", "imageless.plist", "cut.plist", "missing.plist"}) {
        logLines = 0;
        EXPECT_FALSE(SpriteFrameCache::instance().addSpriteFramesWithFile(sheet)) << sheet;
        EXPECT_EQ(logLines, 1) << sheet;
    }
}

} // namespace
} // namespace tessel
