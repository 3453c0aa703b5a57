/*
 * Parses markup into rich text, lays it out at a given width and checks styles, row breaks,
 * picture places and link taps. Some tests read the parsed elements directly, others go through
 * the fixture, which adds the text to a running scene, formats it and records the links that are
 * opened. Widths are measured with real labels, not written as numbers, so they hold for whatever
 * system font is present. The last test feeds in damaged markup and passes if nothing breaks.
 */
#include "qorCore/component/ui/richText/RichText.h"
#include "qorCore/component/ui/richText/RichElementText.h"
#include "tessel/render/Image.h"
#include "tessel/scene/Scene.h"
#include "tessel/text/Label.h"
#include "tests/core/ui/Points.h"
#include "tests/support/LogLines.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using namespace cc;
using support::isAt;
using tessel::Color3B;
using tessel::Size;
using Text = RichElementText;

class RichTexts : public testing::Test {
protected:
    RichText& layOut(const std::string& xml, float width, RichText::WrapMode mode = RichText::WrapMode::PerWord) {
        RichText& text = *engine.add(RichText::create());
        text.setWrapMode(mode);
        text.initWithXML(xml, {}, [this](const std::string& url) { opened.push_back(url); });
        // The width must be fixed before the text is formatted, since a text that adapts to its
        // content does not wrap. The anchor in the corner lets positions be read from the lower
        // left.
        text.ignoreContentAdaptWithSize(false);
        text.setContentSize({width, 100});
        text.setAnchorPoint({0, 0});
        text.formatText();
        return text;
    }

    /// The labels' texts, with a "|" where a row ends.
    static std::string rowsOf(RichText& text) {
        std::string rows;
        for (const tessel::Node* node : text.getChildren())
            rows += (node->getPositionX() == 0 && !rows.empty() ? "|" : "") +
                    dynamic_cast<const tessel::Label&>(*node).getString();
        return rows;
    }
    static float widthOf(const std::string& text) {
        // Size 12 is what markup without a font size gets, so a measured string is as wide here as
        // in the laid out text.
        return tessel::Label::createWithSystemFont(text, 12)->getContentSize().width;
    }
    static const Text& lastRun(const std::string& xml, const tessel::ValueMap& defaults = {}) {
        return dynamic_cast<const Text&>(*RichText::createWithXML(xml, defaults)->getElements().back());
    }

    support::TestEngine engine;
    std::vector<std::string> opened;
};

TEST_F(RichTexts, TagsStyleTheTextUntilTheyClose) {
    // Small multiplies the size by 0.8 and big by 1.25, so 20 becomes 16 and 25. Bold and italics
    // add up, but strikethrough takes the place of underline, and glow that of outline. An unknown
    // tag leaves the style around it in force.
    const std::vector<std::tuple<std::string, float, std::uint32_t>> cases{
        {"<font size='20'><small>a</small></font>", 16, 0},
        {"<font size='20'><big><b><i>a</i></b></big></font>", 25, Text::BOLD_FLAG | Text::ITALICS_FLAG},
        {"<u><del>a</del></u>", 12, Text::STRIKETHROUGH_FLAG},
        {"<outline size='2'><glow>a</glow></outline>", 12, Text::GLOW_FLAG},
        {"<b><unknown>a</unknown></b>", 12, Text::BOLD_FLAG},
        {"<font size='20'><b>a</b>b</font>", 20, 0},
        {"<font size='20'><font>a</font><a>b</a>c</font>", 20, 0},
    };
    for (const auto& [xml, size, flags] : cases) {
        EXPECT_FLOAT_EQ(lastRun(xml).getStyle().fontSize, size) << xml;
        EXPECT_EQ(lastRun(xml).getStyle().flags, flags) << xml;
    }
    const Text::Style& shadow = lastRun("<shadow color='#123' offsetWidth='5' blurRadius='3'>a</shadow>").getStyle();
    EXPECT_EQ(shadow.shadowColor, Color3B(0x11, 0x22, 0x33));
    // Only the width of the offset is given, so the height stays at its default of -2.
    EXPECT_EQ(shadow.shadowOffset, Size(5, -2));
    EXPECT_EQ(shadow.shadowBlurRadius, 3);
    // The fourth pair of digits is dropped from the colour, and a colour given by name is not read
    // and leaves white.
    EXPECT_EQ(lastRun("<font color='#10203040'>a</font>").getColor(), Color3B(0x10, 0x20, 0x30));
    EXPECT_EQ(lastRun("<font color='red'>a</font>").getColor(), Color3B::WHITE);
}

TEST_F(RichTexts, LinksTakeTheirLookFromTheDefaults) {
    RichText* text = RichText::create();
    text->setAnchorTextUnderline(true);
    text->setAnchorTextDel(false);
    text->setAnchorTextGlow(true);
    text->setAnchorTextOutline(true, Color3B::RED, 3);
    // Turning the glow off must not take away the outline, which was set after the glow was turned
    // on.
    text->setAnchorTextGlow(false);
    text->setDefaults({{"unknown", 1}});
    EXPECT_FALSE(text->getDefaults().contains("unknown"));
    const Text& link = lastRun("<a href='x'>go</a>", text->getDefaults());
    EXPECT_EQ(link.getColor(), Color3B::BLUE);
    EXPECT_EQ(link.getStyle().flags, Text::URL_FLAG | Text::UNDERLINE_FLAG | Text::OUTLINE_FLAG);
    EXPECT_EQ(link.getStyle().outlineColor, Color3B::RED);
}

TEST_F(RichTexts, RowsBreakAtWordsOrCharacters) {
    using enum RichText::WrapMode;
    // The second text is a ruler whose width becomes the width of the rows. With room for "one two
    // th", breaking by words moves "three" down whole, and breaking by characters splits it. A
    // word longer than the row stays in one piece, while Chinese text may break between its
    // characters.
    const std::vector<std::tuple<std::string, std::string, RichText::WrapMode, std::string>> cases{
        {"one two three", "one two th", PerWord, "one two|three"},
        {"one two three", "one two th", PerChar, "one two th|ree"},
        {"a<br/>b", "wide enough", PerWord, "a|b"},
        {"<b>a</b>unbreakable", "unbreak", PerWord, "a|unbreakable"},
        {"unbreakable word", "unb", PerWord, "unbreakable|word"},
        {"一二三四五六", "一二", PerWord, "一二|三四|五六"},
        {"(unbreakable", "(un", PerWord, "(unbreakable"},
        {"abc", "", PerChar, "abc"},
    };
    for (const auto& [xml, ruler, mode, expected] : cases)
        EXPECT_EQ(rowsOf(layOut(xml, widthOf(ruler), mode)), expected);
    // The space at the end of the first run must keep its width although the next run has another
    // style.
    EXPECT_GT(layOut("a <b>b</b>", 100).getChildren().back()->getPositionX(), widthOf("a") + 1);
}

TEST_F(RichTexts, PicturesAreSizedCentredInTheirRowAndTappable) {
    engine.writeImage("dot.png", {20, 10, tessel::Color4B::RED});
    RichText& text = layOut("<img src='dot.png' width='40'/><img src='dot.png' height='30'/><img src='none.png'/>"
                            "<img src='dot.png'/><a href='x'>go</a>",
                            70);
    const std::vector<tessel::Node*> nodes = text.getChildren();
    // Five elements give four nodes, as the missing picture adds none.
    ASSERT_EQ(nodes.size(), 4u);
    // Giving one side leaves the other at the picture's own 20 x 10. The row is 30 high, from y 70
    // to 100, so the picture of height 10 sits at 80. The fourth element would need 80 of the 70
    // wide row and goes down.
    EXPECT_EQ(nodes[0]->getBoundingBox(), tessel::Rect(0, 80, 40, 10));
    EXPECT_EQ(nodes[1]->getBoundingBox(), tessel::Rect(40, 70, 20, 30));
    EXPECT_EQ(nodes[2]->getPositionX(), 0);

    const tessel::Vec2 link = nodes[3]->getBoundingBox().getCenter();
    engine.tap(link);
    // A picture without a link calls the handler too. The drag that starts on the link and the tap
    // on the hidden text must add nothing.
    engine.tap({10, 85});
    engine.drag(link, {300, 300});
    text.setVisible(false);
    engine.tap(link);
    EXPECT_EQ(opened, (std::vector<std::string>{"x", ""}));

    text.ignoreContentAdaptWithSize(true);
    // Elements are counted with the missing picture, so 4 is the link. The pictures that are left
    // take 40 + 20 + 20 = 80 on one row.
    text.removeElement(4);
    text.formatText();
    EXPECT_EQ(text.getContentSize(), Size(80, 30));
    EXPECT_EQ(text.getRowCount(), 1);
}

TEST_F(RichTexts, OneLineTextKeepsAllItsRunsOnTheFirstRow) {
    engine.writeImage("dot.png", {20, 10, tessel::Color4B::RED});
    const float a = widthOf("a");
    const float firstRow = tessel::Label::createWithSystemFont("a", 12)->getContentSize().height;
    // The positions of the labels and the picture, in the order of the markup: a picture after a line break still
    // goes down a row.
    const std::vector<std::pair<std::string, std::vector<tessel::Vec2>>> cases{
        {"a<br/>b", {{0, 0}, {a, 0}}},
        {"<br/>a<br/><br/><b>b</b>", {{0, 0}, {a, 0}}},
        {"a<br/><img src='dot.png'/>b", {{0, 0}, {0, -firstRow}, {a, 0}}},
    };
    for (const auto& [xml, positions] : cases) {
        // A width of 5 would break the text after each run, so the positions show that the width
        // no longer counts once the text adapts to its content.
        RichText& text = layOut(xml, 5);
        text.ignoreContentAdaptWithSize(true);
        text.formatText();
        std::vector<tessel::Vec2> found;
        for (const tessel::Node* node : text.getChildren())
            found.push_back(node->getPosition());
        EXPECT_EQ(found, positions) << xml;
        EXPECT_EQ(text.getRowCount(), 1) << xml;
    }
}

TEST_F(RichTexts, BrokenMarkupDoesNoHarm) {
    const support::LogLines quiet;
    // Markup that is not well formed gives no text object at all, not a partly filled one.
    for (const char* xml : {"<b>a", "a</b>", "<", "<font size=3>a</font>", "<b><i>a</b></i>"})
        EXPECT_FALSE(RichText::createWithXML(xml)) << xml;

    // The starting markup is well formed but already holds extreme values, such as a huge font,
    // negative sizes and a colour with two digits. One changed byte can then reach odd values as
    // well as broken tags.
    const std::string sound =
        "<font size='99999' color='#12'>一 b<big> c&amp;</big></font><br/><outline size='9999'>d\n"
        "</outline><img src='x' width='-5'/><font size='-1'>e f</font><a href=''> g</a>";
    std::mt19937 chance(1);
    for (int round = 0; round < 300; ++round) {
        std::string xml = sound;
        const std::size_t place = chance() % xml.size();
        xml[place] = static_cast<char>(chance());
        // The widths run from 0 to 29 and the wrap mode alternates, so damaged text also meets
        // rows with hardly any room.
        layOut(xml, static_cast<float>(round % 30), static_cast<RichText::WrapMode>(round % 2));
        engine.runFrames();
        // Each round's text is removed, or 300 of them would pile up in the scene.
        engine.scene()->removeAllChildren();
    }
    std::string deep = "a";
    // A growth of 1.25 for each of 2000 levels would pass the largest float after roughly 400, so
    // this tries both the depth of the tags and the size of the font.
    for (int i = 0; i < 2000; ++i)
        deep = "<big>" + deep + "</big>";
    layOut(deep, 100);
    engine.runFrames();
}

} // namespace
