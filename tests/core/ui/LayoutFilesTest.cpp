/*
 * Writes small layout and control files byte by byte, loads them through the UI manager and checks
 * what it indexes, links, builds or refuses. The helpers at the top produce the binary parts, and
 * the fixture saves both files to the save folder and loads the layout before the controls. The
 * tests cover lookups, cut and altered files, nesting limits, scaling and the choice of fonts.
 * Several of them compare the whole log, so they rely on take() emptying it between the steps.
 */
#include "qorCore/component/editorData/MultiLanguageManager.h"
#include "qorCore/component/ui/UIControlFields.h"
#include "qorCore/component/ui/UILabelTTF.h"
#include "tessel/base/Nesting.h"
#include "tests/core/ui/Points.h"
#include "tests/support/FileBytes.h"
#include "tests/support/LogLines.h"
#include "tests/support/NestedFiles.h"
#include "tests/support/game/UIScene.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using namespace cc;
using support::FileBytes;
using support::isAt;
using Value = UIManager::FormDataType;

/// Every value that is not given is -1.
std::string block(const std::string& name, const std::string& father, const std::map<int, int>& values = {}) {
    FileBytes bytes;
    bytes.text(name, father);
    // A block whose value 0 is 3 carries three more values, 22 to 24. That is why or2 can set
    // value 24 below, while the blocks that leave value 0 at -1 end after 22.
    const int count = values.contains(0) && values.at(0) == 3 ? 25 : 22;
    for (int i = 0; i < count; ++i)
        bytes.i16(values.contains(i) ? values.at(i) : -1);
    return bytes;
}

std::string layoutFile(const std::vector<std::string>& blocks) {
    FileBytes bytes;
    // The counts come before what they count: one animation file, hero, then later one form with
    // the number of its blocks and its name. A block list of another length needs no other change.
    bytes.i16(1).text("hero").i16(1, 2, 7, 8).text("unused").i16(1, blocks.size()).text("shop");
    for (const std::string& one : blocks)
        bytes.raw(one);
    return bytes;
}

/// Every box of a nested layout's forms a plain box.
std::string boxControls(const std::vector<std::pair<std::string, int>>& forms) {
    FileBytes bytes;
    // Declares one type with three fields of kind 3, then for each form the number of its
    // controls.
    bytes.i16(1).text("box").i16(3, 3, 3, 3).i16(forms.size());
    for (const auto& [form, levels] : forms) {
        bytes.text(form).i16(levels);
        // The names count from 1, so the form deep has deep1, deep2 and so on, and the number in a
        // name is the depth of its box. The tests use this to ask how far a form was built. Each
        // control gives its type, 0, then the count of its values, 3, and the values.
        for (int level = 1; level <= levels; ++level)
            bytes.text(form + std::to_string(level)).i16(0, 3, 0, -1, -1);
    }
    return bytes;
}

class LayoutFiles : public testing::Test {
protected:
    // The layout is read first. When both files fail, the line about the controls is therefore the
    // last in the log, and the test with the cut files expects it there.
    void load(const std::string& layout, const std::string& controls) {
        support::writeFile(ui.saveFolder() / "layout", layout);
        support::writeFile(ui.saveFolder() / "controls", controls);
        manager.initUIDataWithFile(ui.saveFolder() / "layout");
        manager.initUIControlDataWithFile(ui.saveFolder() / "controls");
    }

    // The order of the members matters: the log captures from before the scene exists, and the
    // manager is a reference into the scene.
    support::LogLines log;
    support::UIScene ui;
    UIManager& manager = ui.manager;

    // The names hold the special cases: twin occurs twice with different fathers, orphan names the
    // form itself as its father, and loop names itself.
    const std::string layout = layoutFile({
        block("shop", ""),
        block("or2", "", {{0, 3}, {9, 1}, {10, 2}, {11, 30}, {12, 40}, {24, 6}}),
        block("or10", "", {{1, 5}}),
        block("twin", "or2", {{1, 1}}),
        block("twin", "or10", {{1, 2}}),
        block("orphan", "shop"),
        block("loop", "loop"),
    });
    // The control or2 gives values to its type's fields, while or10 stops after the first, which
    // is allowed. The control none has type -1 and no values.
    const std::string controls = FileBytes{}
                                     .i16(1)
                                     .text("type")
                                     .i16(7, 1, 2, 3, 4, 9, 5, 6)
                                     .i16(1)
                                     .text("shop")
                                     .i16(3)
                                     .text("none")
                                     .i16(-1)
                                     .text("or2")
                                     .i16(0, 7)
                                     .text("hello")
                                     .i32(7)
                                     .i16(7)
                                     .i32(0x80FF0001)
                                     .i32(1250)
                                     .i16(-2)
                                     .text("or10")
                                     .i16(0, 1)
                                     .text("hello");
};

TEST_F(LayoutFiles, BlocksAreIndexedByTheirFirstNameAndLinkedByTheirLast) {
    load(layout, controls);
    EXPECT_EQ(manager.getAniFileNameByUIAniID(0), "hero");
    EXPECT_EQ(manager.getAniFileNameByUIAniID(-1), "unknownFile");
    EXPECT_EQ(manager.getAniFileNameByUIAniID(1), "unknownFile");
    // Values 9 to 12 of a block are its x, y, width and height.
    EXPECT_EQ(manager.getBlockRect("shop", "or2"), tessel::Rect(1, 2, 30, 40));
    int third = 0, width = 0;
    manager.getBlockDataByType("shop", "or2", Value::ThirdAnimationSequence, third, Value::Width, width);
    EXPECT_EQ(std::pair(third, width), std::pair(6, 30));
    // The block or10 has no third animation in the file and reads as -1, but an unknown block or
    // form number reads as 0.
    EXPECT_EQ(manager.getBlockDataByType("shop", "or10", Value::ThirdAnimationFile), -1);
    EXPECT_EQ(manager.getBlockDataByType("shop", "or10", Value::ZOrder), 5);
    EXPECT_EQ(manager.getBlockDataByType("shop", "nobody", Value::ZOrder), 0);
    EXPECT_EQ(manager.getBlockDataByType(0, 7, Value::ZOrder), 0);

    // For the doubled twin, the lookup by name answers from the first block, with father or2, and
    // the tree from the last, with father or10.
    EXPECT_EQ(manager.getBlockFatherName("shop", "twin"), "or2");
    EXPECT_EQ(manager.getBlockTreeDataByName("shop", "twin")->fatherName, "or10");
    // The file has or2 before or10, but compared as text or10 is the smaller, so it comes first
    // among the children.
    EXPECT_EQ(manager.getFormRoot("shop")->children.begin()->first, "or10");
    // Neither block hangs below the root: no path of fathers leads there from orphan or loop, so
    // the tree leaves them out.
    EXPECT_FALSE(manager.getBlockTreeDataByName("shop", "orphan"));
    EXPECT_FALSE(manager.getBlockTreeDataByName("shop", "loop"));
}

TEST_F(LayoutFiles, FieldsShareTheirPoolsAndReadAsNothingPastTheEnd) {
    load(layout, controls);
    const UISourceControlData& data = manager.getUISourceControlData("shop", "or2");
    // An index counts within a pool of values, not over the fields. Five fields point at the first
    // entry of their pool, and the -2 at the second entry of the pool it shares.
    EXPECT_EQ(data.valueIndexes, (std::vector{0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(manager.getUISourceControlData("shop", "or10").valueIndexes, std::vector{0});
    EXPECT_EQ(manager.getUISourceControlData("shop", "none").type, -1);
    const UIControlFields fields(data);
    EXPECT_EQ(fields.text(0), "hello");
    // The colour is stored with alpha in the top byte: 0x80FF0001 is alpha 128, red 255, green 0,
    // blue 1. Decimals are stored in hundredths, so 1250 reads as 12.5.
    EXPECT_EQ(fields.color(3), tessel::Color4B(255, 0, 1, 128));
    EXPECT_EQ(fields.decimal(4), 12.5f);
    EXPECT_EQ(fields.number(5), -2);
    // The control has six values, 0 to 5, so field 6 is the first one past the end.
    EXPECT_EQ(fields.number(6), 0);
    EXPECT_EQ(fields.text(6), "");
}

TEST_F(LayoutFiles, AFileThatIsCutOrNamesAnUnknownTypeCountsAsMissing) {
    for (std::size_t cut = 1; cut <= layout.size(); ++cut) {
        log.take();
        // The layout loses one more byte each round until nothing is left. The controls grow from
        // nothing to one byte short and then start again, so neither file is ever whole.
        load(layout.substr(0, layout.size() - cut), controls.substr(0, (cut - 1) % controls.size()));
        ASSERT_FALSE(manager.getFormRoot("shop") || manager.getFormControlData("shop")) << cut;
        ASSERT_EQ(log.take().back(), "LoadFile :" + (ui.saveFolder() / "controls").string() + " Failed!");
    }
    // With a whole layout, the controls alone must stop the form. The first pair names type 1
    // where only type 0 exists, and the second gives two values to a type with one field.
    for (auto [type, count] : {std::pair{1, 0}, {0, 2}}) {
        load(layout, FileBytes{}.i16(1).text("t").i16(1, 3, 1).text("shop").i16(1).text("or2").i16(type, count, 5, 5));
        EXPECT_FALSE(manager.popUpFormByName("shop"));
    }
}

TEST_F(LayoutFiles, BlocksNestedPastTheLimitMakeTheFileCountAsMissingInOneLine) {
    // The limit itself must still build, one level more must not, and 32'000 is a depth that still
    // fits the 16 bit counts of the files.
    for (const int levels : {tessel::MAX_NESTING_DEPTH, tessel::MAX_NESTING_DEPTH + 1, 32'000}) {
        load(support::nested::layout({{"deep", levels}}), boxControls({{"deep", levels}}));
        if (levels > tessel::MAX_NESTING_DEPTH) {
            EXPECT_FALSE(manager.getFormRoot("deep")) << levels;
            const std::string path = (ui.saveFolder() / "layout").string();
            // The log is compared as a whole, so a second line about the same file, or one about
            // the controls, fails the test.
            EXPECT_EQ(log.take(), std::vector{path + " is nested deeper than 64 levels, and is refused"});
        } else {
            ui.show("deep");
            EXPECT_TRUE(ui.find("deep64"));
            EXPECT_EQ(log.take(), std::vector<std::string>{});
        }
    }
}

TEST_F(LayoutFiles, AFormBuiltInsideAnotherIsCutAtTheNestingLimitWithOneLine) {
    const std::vector<std::pair<std::string, int>> forms{{"inner", 40}, {"outer", 40}};
    load(support::nested::layout(forms), boxControls(forms));
    // The callback builds the form inner inside the deepest box of outer. Each form has 40 levels
    // and is within the limit alone, but together they would reach 80.
    manager.registUICustomControlCreateFunc("outer", "outer40", [this](auto parameters) {
        parameters.parent->addElement(manager.createFormByName("inner", false));
    });
    ui.show("outer");
    // Outer uses up 40 of the 64 levels, which leaves 24 for inner.
    EXPECT_TRUE(ui.find("inner24"));
    EXPECT_FALSE(ui.find("inner25"));
    EXPECT_EQ(log.take(), std::vector<std::string>{"The form inner is nested deeper than 64 levels, and is refused"});

    // In a new scene inner is built whole, so the cut belonged to that one place and was not kept
    // with the form.
    ui.changeScene();
    ui.show("inner");
    EXPECT_TRUE(ui.find("inner40"));
    EXPECT_EQ(log.take(), std::vector<std::string>{});
}

TEST_F(LayoutFiles, CorruptGalleriesAreBuiltAndTouchedWithoutHarm) {
    const std::array sound{support::readFile(ui.dataFolder() / "UI/uiform.bin"),
                           support::readFile(ui.dataFolder() / "UI/uicontrol.bin")};
    // The fixed seed makes each run damage the same bytes, so a failing round can be repeated.
    std::mt19937 chance(4);
    int built = 0;
    for (int round = 0; round < 120; ++round) {
        std::array files = sound;
        // Even rounds damage the layout and odd rounds the controls, each time starting from a
        // fresh copy of the sound files.
        std::string& victim = files[round % 2];
        const std::size_t gallery = victim.find(FileBytes{}.text("kit-controls"));
        for (int i = 0; i < 4; ++i) {
            // Four bytes are changed within the 4500 that start at the gallery's name, and a place
            // past the end falls on the last byte.
            const std::size_t place = std::min(gallery + chance() % 4500, victim.size() - 1);
            victim[place] = static_cast<char>(chance());
        }
        load(files[0], files[1]);
        // A form that is refused is a valid outcome here. The drag moves up by 6 each round, from
        // y 100 to 814, so touches reach the controls at many heights.
        built += manager.popUpFormByName("kit-controls") != nullptr;
        ui.drag({240, 100 + 6 * round}, {140, 100 + 6 * round}, 2);
        ui.changeScene();
    }
    // If nearly every file were refused, the loop would hardly touch a damaged form, so a fair
    // number must have been built.
    EXPECT_GT(built, 30);
}

TEST_F(LayoutFiles, BlocksThatAskForItAreScaledWhenTheFormIsReady) {
    FileBytes types;
    types.i16(1).text("box").i16(3, 3, 3, 3).i16(1).text("shop").i16(3);
    std::vector blocks{block("shop", "")};
    for (int placement : {0, 1, 2}) {
        const std::string name = std::to_string(placement);
        blocks.push_back(block(name, "", {{9, 10}, {10, 20}, {11, 101}, {12, 40}, {17, placement}}));
        types.text(name).i16(0, 3, 0, -1, -1);
    }
    load(layoutFile(blocks), types);
    manager.setLayoutScale({1.5f, 2});
    ui.show("shop");
    // Placement 0 ignores the scale: the centre is 10 + 101 / 2 = 60.5 across and 854 - 20 - 20 =
    // 814 up, as y in the file runs down from the top.
    EXPECT_TRUE(isAt(ui.get("0").getPosition(), {60.5, 814}));
    // Placement 1 takes the centre of the scaled box but keeps its own size. The width 101 * 1.5
    // is cut to 151, so x is 15 + 75.5 = 90.5, and y is 854 - 40 - 40 = 774.
    EXPECT_TRUE(isAt(ui.get("1").getPosition(), {90.5, 774}));
    EXPECT_EQ(ui.get("1").getContentSize(), tessel::Size(101, 40));
    EXPECT_EQ(ui.get("2").getContentSize(), tessel::Size(151, 80));
}

TEST_F(LayoutFiles, ALabelChoosesItsFontAndSizeByLanguage) {
    // No such font file exists, so a label that keeps to it cannot be made.
    FileBytes file;
    // The 27 kinds are three numbers, two texts, twenty numbers and two texts. The values below
    // must follow the same order: 30 is field 5, the font size, and the two language lists are
    // fields 25 and 26.
    file.i16(1).text("label").i16(27, 3, 3, 3, 1, 1);
    for (int field = 5; field < 25; ++field)
        file.i16(3);
    file.i16(1, 1, 1).text("shop").i16(1).text("or2").i16(0, 27, 0, -1, -1).text("1", "none.ttf").i16(30);
    for (int field = 6; field < 24; ++field)
        file.i16(0);
    load(layout, file.i16(1).text("kr|de", "cn|20|jp"));

    // Under kr the label keeps to the font file and has no base label, which is counted as size 0
    // here. In the second list cn is followed by its size, 20, but jp by none, so jp stays at 30.
    for (auto [language, size] : {std::pair{"en", 30.f}, {"cn", 20.f}, {"jp", 30.f}, {"kr", 0.f}}) {
        MultiLanguageManager::getInstance().changeLanguageByTag(language);
        auto* label = UILabelTTF::create("shop", "or2", manager.getUISourceControlData("shop", "or2"));
        EXPECT_EQ(label->getBaseLabel() ? label->getBaseLabel()->getFontSize() : 0, size) << language;
        EXPECT_EQ(label->getString(), size ? "1" : "") << language;
    }
}

} // namespace
