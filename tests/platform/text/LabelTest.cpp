/*
 * Checks text from decoding to pixels: UTF-8, measuring and wrapping, then drawing with system,
 * TrueType and bitmap fonts. Tests that only measure use an engine that does not draw, while the
 * others compare screenshots, mostly by the bounds of what is not black or by counting pixels near
 * a colour. The bitmap font is a text with two characters, which the helpers and tests edit to get
 * many pages, kerning or damage. Positions count y upwards, while image rows count downwards, and
 * inkOf converts between them.
 */
#include "tessel/text/Label.h"

#include "tessel/render/TextureCache.h"
#include "tessel/text/BitmapFont.h"
#include "tessel/text/Utf8.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/LogLines.h"
#include "tests/support/Pixels.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

namespace {

using namespace tessel;
using support::countPixels;
using support::Drawing;
using support::isNear;

/// Two 10 x 10 characters, "1" red and "2" green.
const std::string DIGITS = "info face=\"Two Digits\" size=10\r\ncommon lineHeight=12 base=10\r\n"
                           "page id=0 file=\"my digits.png\"\r\nchars count=2\r\n"
                           "char id=49 x=0 y=0 width=10 height=10 xoffset=0 yoffset=0 page=0 xadvance=11\r\n"
                           "char id=50 x=10 y=0 width=10 height=10 xoffset=1 yoffset=2 page=0 xadvance=14\r\n";

/// The digits with so many pages, each naming the same picture in another way.
std::string pagesOf(int count) {
    // This must be the very line that the font text has, since it is looked up there to be
    // replaced.
    const std::string page = "page id=0 file=\"my digits.png\"\r\n";
    std::string pages;
    std::string folders;
    for (int id = 0; id < count; ++id) {
        // The folder part grows with each page, so no two are spelt alike, yet each leads back to
        // the font's own folder. Page 2 gets "../fonts/./../fonts/my digits.png".
        folders += id % 2 ? "./" : "../fonts/";
        pages += "page id=" + std::to_string(id) + " file=\"" + folders + "my digits.png\"\r\n";
    }
    return std::string(DIGITS).replace(DIGITS.find(page), page.size(), pages);
}

void writeDigitsPage(const support::TestEngine& engine) {
    Image page(20, 10, Color4B::RED);
    // Fills the right half: i = 37 gives column 17 and row 3.
    for (int i = 0; i < 100; ++i)
        page.at(10 + i % 10, i / 10) = Color4B::GREEN;
    engine.writeImage("fonts/my digits.png", page);
}

float widthOf(const std::string& text) {
    return Label::createWithSystemFont(text, 20)->getContentSize().width;
}

/// The bounds of what is not black, in pixels with y up.
Rect inkOf(const Image& image) {
    // Starts with no value, because joining the first pixel to an empty rectangle at the origin
    // would stretch the result to (0, 0).
    std::optional<Rect> ink;
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (image.at(x, y).rgb() != Color3B::BLACK) {
                // Row 0 is the top one, so in an image 854 high it becomes y = 853.
                const Rect pixel(Vec2(x, image.getHeight() - 1 - y), {1, 1});
                ink = ink ? ink->unionWith(pixel) : pixel;
            }
    return ink.value_or(Rect());
}

/// Makes the label the only thing in the scene, with its lower left corner at (100, 100).
Label* showAlone(const support::TestEngine& engine, Label* label) {
    engine.scene()->removeAllChildren();
    label->setAnchorPoint({0, 0});
    label->setPosition(100, 100);
    return engine.add(label);
}

TEST(Utf8, RoundTripsAndReplacesBadBytes) {
    EXPECT_EQ(decodeUtf8("aé中😀"), U"aé中😀");
    EXPECT_EQ(encodeUtf8(U"aé中😀"), "aé中😀");
    // A sequence cut short, an overlong zero and two stray bytes. Each bad byte gives one
    // replacement character, and the "z" shows that decoding goes on after them.
    for (const char* bad : {"\xE4\xB8", "\xC0\x80", "\x80\xFF"})
        EXPECT_EQ(decodeUtf8(bad + std::string("z")), U"\uFFFD\uFFFDz");
    // These bytes would be the surrogate U+D800, which UTF-8 does not allow.
    EXPECT_EQ(decodeUtf8("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD");
}

TEST(Label, MeasuresByCodePointWithoutGraphics) {
    support::TestEngine engine;
    // Four characters, each as wide as the font size of 20. Counted by bytes there would be
    // twelve.
    EXPECT_FLOAT_EQ(widthOf("飞机大战"), 80);
    EXPECT_GT(widthOf("go "), widthOf("go"));
    Label* label = Label::createWithSystemFont("", 20);
    EXPECT_EQ(label->getContentSize(), Size());
    label->setString("飞机");
    const float line = label->getContentSize().height;
    label->setString("飞机\n\n战");
    label->setAdditionalKerning(3);
    label->setLineSpacing(5);
    // Two characters and the kerning between them make 20 + 3 + 20 = 43. The empty line counts as
    // a line, so there are three, with two gaps of 5.
    EXPECT_EQ(label->getContentSize(), Size(43, 3 * line + 10));
}

TEST(Label, WrapsEachScriptWhereItsReadersExpect) {
    support::TestEngine engine;
    struct Case {
        std::string text, fits, widestLine;
        int lines;
    };
    // The limit is the width of the second text, and the third is the widest line that must
    // result. A space at a break is not measured, a line that fits exactly is not broken, and a
    // hyphen stays on the upper line. A word too long for a line is cut, a full stop takes the
    // character before it along, and Korean breaks at the space. Where not even one character
    // fits, each still gets its own line.
    const Case cases[]{
        {"one two three", "one two thr", "one two", 2},
        {"one two", "one two", "one two", 1},
        {"well-known", "well-kno", "known", 2},
        {"0000000", "000", "000", 3},
        {"飞机大战开始了", "飞机大", "飞机大", 3},
        {"飞机大。", "飞机大", "飞机", 2},
        {"ひこうきです", "ひこうき", "ひこうき", 2},
        {"안녕 하세요", "안녕 하세", "하세요", 2},
        {"飞机", "i", "飞", 2},
    };
    for (const Case& each : cases) {
        Label* label = Label::createWithSystemFont(each.text, 20);
        label->setMaxLineWidth(widthOf(each.fits));
        EXPECT_EQ(label->getLineCount(), each.lines) << each.text;
        EXPECT_FLOAT_EQ(label->getContentSize().width, widthOf(each.widestLine)) << each.text;
    }
}

TEST(Label, DrawsADifferentGlyphForEachCharacterOfFourLanguages) {
    support::TestEngine engine(Drawing::OnRequest);
    std::vector<Image> seen;
    // The last is a character that no font has.
    for (const char* text : {"A", "g", "飞", "机", "한", "글", "あ", "ン", "\xF4\x8F\xBF\xBD"}) {
        const Label* label = showAlone(engine, Label::createWithSystemFont(text, 40));
        const Image& shot = engine.screenshot();
        EXPECT_GT(countPixels(shot, Color3B::WHITE, 60), 40) << text;
        const Rect box = label->getBoundingBox();
        const Rect ink = inkOf(shot);
        // The ink may pass the label's box by one pixel on each side, for soft edges. If it went
        // further, the intersection would be smaller than the ink.
        EXPECT_EQ(ink.intersection({box.origin - 1.f, box.size + Size(2, 2)}), ink) << text;
        EXPECT_EQ(std::ranges::count(seen, shot), 0) << text;
        seen.push_back(shot);
    }
}

TEST(Label, AlignsInItsDimensionsAndClampsOrShrinksToThem) {
    support::TestEngine engine(Drawing::OnRequest);
    Label* label = showAlone(engine, Label::createWithSystemFont("国", 20));
    label->setDimensions({200, 100});
    // The dimensions span x 100 to 300 and y 100 to 200. A character 20 wide has its centre at 110
    // on the left and at 290 on the right.
    const std::tuple<TextHAlignment, TextVAlignment, Vec2> cases[]{
        {TextHAlignment::Left, TextVAlignment::Top, {110, 188}},
        {TextHAlignment::Center, TextVAlignment::Center, {200, 150}},
        {TextHAlignment::Right, TextVAlignment::Bottom, {290, 112}}};
    for (const auto& [horizontal, vertical, centre] : cases) {
        label->setAlignment(horizontal, vertical);
        EXPECT_LT(glm::distance(inkOf(engine.screenshot()).getCenter(), centre), 2.5f);
    }
    label->setAlignment(TextHAlignment::Left);
    label->setString("国国国国");
    // Four characters are 80 wide and stay on one line in each case. Visible lets them run past
    // the 50, Clamp cuts them there, and Shrink scales by 50 / 80, which turns the height of 18
    // into about 11.
    for (const auto& [overflow, width, height] : {std::tuple{Label::Overflow::Visible, 78, 18},
                                                  {Label::Overflow::Clamp, 49, 18},
                                                  {Label::Overflow::Shrink, 48, 11}}) {
        label->setDimensions({50, 30}, overflow);
        const Size ink = inkOf(engine.screenshot()).size;
        EXPECT_NEAR(ink.width, width, 2);
        EXPECT_NEAR(ink.height, height, 2);
    }
}

TEST(Label, EachStyleLeavesItsMark) {
    support::TestEngine engine(Drawing::OnRequest);
    // The lambda returns a copy, so the plain picture stays as it is while later screenshots are
    // taken.
    const auto shoot = [&](const std::function<void(Label&)>& style) {
        style(*showAlone(engine, Label::createWithSystemFont("I I", 60)));
        return engine.screenshot();
    };
    const Image plain = shoot([](Label&) {});
    const Rect ink = inkOf(plain);
    const int white = countPixels(plain, Color3B::WHITE);

    const Image outlined = shoot([](Label& label) { label.enableOutline(Color4B::RED, 3); });
    // An outline of 3 adds 3 on each side, so 6 to both sizes. The white count below must hardly
    // change, as the outline may not cover the letters.
    EXPECT_EQ(inkOf(outlined), Rect(ink.origin - 3.f, ink.size + Size(6, 6)));
    EXPECT_GT(countPixels(outlined, Color3B::RED), 300);
    EXPECT_NEAR(countPixels(outlined, Color3B::WHITE), white, 20);

    const Image shadowed = shoot([](Label& label) { label.enableShadow(Color4B::BLUE, {5, -7}); });
    // The shadow is the same shape moved 5 right and 7 down, so the bounds are those of both
    // together.
    EXPECT_EQ(inkOf(shadowed), ink.unionWith({ink.origin + Vec2(5, -7), ink.size}));
    EXPECT_GT(inkOf(shoot([](Label& label) { label.enableGlow(Color4B::GREEN); })).size.height, ink.size.height + 6);
    EXPECT_GT(countPixels(shoot([](Label& label) { label.enableBold(); }), Color3B::WHITE), white * 1.15);
    EXPECT_GT(inkOf(shoot([](Label& label) { label.enableItalics(); })).getMaxX(), ink.getMaxX() + 5);
    EXPECT_LT(inkOf(shoot([](Label& label) { label.enableUnderline(); })).getMinY(), ink.getMinY() - 5);
    shoot([](Label& label) { label.enableStrikethrough(); });
    // The middle lies in the gap between the two letters, so it is white only if the line runs
    // through the space as well.
    EXPECT_TRUE(isNear(engine.pixel({ink.getMidX(), ink.getMinY() + 19}), Color3B::WHITE));

    const Image tinted = shoot([](Label& label) {
        label.setTextColor({255, 255, 0, 255});
        label.setColor({0, 255, 255});
        label.setOpacity(128);
    });
    // Yellow times cyan leaves green, and an opacity of 128 over black makes it 128.
    EXPECT_NEAR(countPixels(tinted, {0, 128, 0}, 1), white, 20);
}

TEST(Label, IsAsSharpInALargeWindowOrScaledUpAsALargerFont) {
    // The share of grey edge pixels among the white ones measures blur. All three calls show
    // letters 40 pixels high, so a glyph drawn at 20 and stretched would have a larger share than
    // the native one.
    const auto greyShare = [](float frameScale, float nodeScale, float fontSize) {
        support::TestEngine engine({.drawing = Drawing::OnRequest, .frameSize = Size(480, 854) * frameScale});
        showAlone(engine, Label::createWithSystemFont("Hello 飞机", fontSize))->setScale(nodeScale);
        const Image& shot = engine.screenshot();
        return static_cast<float>(countPixels(shot, {128, 128, 128}, 100)) / countPixels(shot, Color3B::WHITE, 27);
    };
    const float native = greyShare(1, 1, 40);
    EXPECT_NEAR(greyShare(2, 1, 20), native, 0.05f);
    EXPECT_NEAR(greyShare(1, 2, 20), native, 0.05f);
}

TEST(Label, AllocatesNothingAtRestOrWhileFading) {
    support::TestEngine engine(Drawing::EveryFrame);
    Label* label = showAlone(engine, Label::createWithSystemFont("Score 分数", 20));
    label->enableOutline(Color4B::BLACK, 2);
    // The first frames may allocate, for glyphs and buffers that are kept afterwards. The counter
    // starts when they are done.
    engine.runFrames(3);
    const support::AllocationCounter allocations;
    for (int frame = 0; frame < 5; ++frame) {
        // Setting the same text must cost nothing, while the opacity really changes in each frame.
        label->setString(label->getString());
        label->setOpacity(static_cast<std::uint8_t>(250 - frame));
        engine.runFrames(1);
    }
    EXPECT_EQ(allocations.count(), 0u);
}

TEST(Label, KeepsItsLookWhenTheAtlasOverflows) {
    support::TestEngine engine(Drawing::OnRequest);
    showAlone(engine, Label::createWithSystemFont("Stay", 20));
    const Image before = engine.screenshot();
    std::u32string flood;
    // 120 different characters at 250 x 250 need some 7.5 million pixels, meant to be more than
    // the atlas holds.
    for (char32_t code = U'一'; flood.size() < 120; ++code)
        flood += code;
    Label* huge = engine.add(Label::createWithSystemFont(encodeUtf8(flood), 250));
    // Drawing happens on request, so without this screenshot the large glyphs would never be
    // drawn. The small label stays in the scene meanwhile and must look the same afterwards, as
    // must a new one.
    engine.screenshot();
    huge->removeFromParent();
    EXPECT_TRUE(engine.screenshot() == before);
    showAlone(engine, Label::createWithSystemFont("Stay", 20));
    EXPECT_TRUE(engine.screenshot() == before);
}

TEST(Label, PlacesBitmapCharactersAndBorrowsThoseItLacks) {
    support::TestEngine engine(Drawing::OnRequest);
    writeDigitsPage(engine);
    engine.writeFile("fonts/digits.fnt", DIGITS + "kerning first=49 second=50 amount=4\r\n");
    Label* label = showAlone(engine, Label::createWithBMFont("fonts/digits.fnt", "12"));
    // 11 for the first, 4 of kerning and 14 for the second make 29.
    EXPECT_EQ(label->getContentSize(), Size(29, 12));
    label->setFontSize(20);
    // The font's size is 10, so 20 doubles it. The second character starts at 11 + 4 + 1 = 16 and
    // ends at 26, which becomes 52, and its offset of 2 makes the ink 12 high, which becomes 24.
    EXPECT_EQ(inkOf(engine.screenshot()), Rect(100, 100, 52, 24));
    // These points lie where only one of the characters reaches: above the top of the second and
    // below the foot of the first.
    EXPECT_TRUE(isNear(engine.pixel({110, 122}), Color3B::RED));
    EXPECT_TRUE(isNear(engine.pixel({142, 102}), Color3B::GREEN));

    // The font lacks this character, so white pixels show that it came from another font.
    label->setString("万");
    EXPECT_GT(countPixels(engine.screenshot(), Color3B::WHITE, 100), 20);
}

TEST(Label, AFontWhosePagesNameOnePictureInManyWaysHoldsItOnce) {
    support::TestEngine engine;
    writeDigitsPage(engine);
    engine.writeFile("fonts/spelt.fnt", pagesOf(BitmapFont::MAX_PAGES));
    // The cache is shared by the whole process, so pictures left by earlier tests would be counted
    // too.
    TextureCache::instance().removeAllTextures();
    ASSERT_TRUE(Label::createWithBMFont("fonts/spelt.fnt", "12"));
    EXPECT_EQ(TextureCache::instance().getTextureCount(), 1u);
}

TEST(Label, ABrokenFontGivesNullAndOneLogLine) {
    support::TestEngine engine;
    support::LogLines log;
    writeDigitsPage(engine);
    const std::string font = support::readFile(FRESHJET_SYSTEM_FONT);
    const auto replaced = [](const std::string& from, const std::string& to) {
        return std::string(DIGITS).replace(DIGITS.find(from), from.size(), to);
    };
    // The cut font loses its last 30 characters, so the second character has no yoffset, page or
    // xadvance. The others include a picture that does not exist, a character far outside its 20
    // pixel wide page, a line height of 0 and one page more than allowed.
    const std::pair<std::string, std::string> files[]{{"empty.ttf", ""},
                                                      {"text.ttf", "not a font"},
                                                      {"head.ttf", font.substr(0, 300)},
                                                      {"half.ttf", font.substr(0, font.size() / 2)},
                                                      {"fonts/binary.fnt", font.substr(0, 2000)},
                                                      {"fonts/cut.fnt", DIGITS.substr(0, DIGITS.size() - 30)},
                                                      {"fonts/no-page.fnt", replaced("my digits", "lost")},
                                                      {"fonts/off-page.fnt", replaced("x=10", "x=2000000000")},
                                                      {"fonts/flat.fnt", replaced("lineHeight=12", "lineHeight=0")},
                                                      {"fonts/many-pages.fnt", pagesOf(BitmapFont::MAX_PAGES + 1)}};
    for (const auto& [name, bytes] : files) {
        engine.writeFile(name, bytes);
        EXPECT_FALSE(name.ends_with(".ttf") ? Label::createWithTTF("a", name, 20) : Label::createWithBMFont(name, "1"))
            << name;
        EXPECT_EQ(log.take().size(), 1u) << name;
    }

    engine.writeFile("whole.ttf", font);
    Label* label = Label::createWithTTF("飞机", "whole.ttf", 20);
    ASSERT_TRUE(label);
    // A failed change of font leaves the old one in place, so the width is still 2 * 20.
    EXPECT_FALSE(label->setTTFFile("half.ttf"));
    EXPECT_FLOAT_EQ(label->getContentSize().width, 40);
}

} // namespace
