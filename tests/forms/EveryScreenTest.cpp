// Every layout of the pack, opened over the cover in each language. With FRESHJET_SHOTS=DIR set, each is also
// photographed into DIR as LANGUAGE-LAYOUT.png, for a contact sheet, in a window of FRESHJET_SHOTS_SIZE (480x854).
// With FRESHJET_TOUR_PACK=DIR the tour is of another pack, whose values may be wrong: only that it gets through counts.

#include "app/scenes/FormScenes.h"
#include "qorCore/component/ui/UIManager.h"
#include "tests/drive/Driver.h"
#include "tests/drive/Screen.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace {

const char* shotFolder() {
    return std::getenv("FRESHJET_SHOTS");
}

const char* touredPack() {
    return std::getenv("FRESHJET_TOUR_PACK");
}

drive::DriverOptions options() {
    drive::DriverOptions options{.canDraw = shotFolder() != nullptr};
    if (touredPack())
        options.game.dataFolder = touredPack();
    if (const char* size = std::getenv("FRESHJET_SHOTS_SIZE"))
        std::sscanf(size, "%fx%f", &options.game.frameSize.width, &options.game.frameSize.height);
    return options;
}

class EveryScreen : public testing::TestWithParam<const char*> {
protected:
    EveryScreen() : game{options()} {
        game.run(std::string("set showteach 1\nset setlanguage ") + GetParam() + "\nwait cover");
    }

    void look(const std::string& name) {
        if (shotFolder())
            game.run(std::string("shot ") + shotFolder() + "/" + GetParam() + "-" + name + ".png");
    }

    /// Back to the bare cover, whatever the form opened on its way.
    void closeAll() {
        for (int tries = 0; tries < 20 && !cc::UIManager::getInstance().getPopUpForms().empty(); ++tries) {
            cc::UIManager::getInstance().removePopUpForm();
            game.frames(3);
        }
    }

    /// Fails with what is missing.
    void expectNothingMissing(const std::string& after) {
        if (touredPack())
            return;
        try {
            game.run("expect missing 0");
        } catch (const drive::Failure& failure) {
            FAIL() << "after " << after << ": " << failure.what();
        }
    }

    drive::Driver game;
};

TEST_P(EveryScreen, OpensWithNothingMissing) {
    auto& ui = cc::UIManager::getInstance();
    const std::vector<std::string> names = ui.getFormNames();
    ASSERT_GT(names.size(), 100u);
    look("cover");
    for (const std::string& name : names) {
        if (std::ranges::find(qor::SCENE_FORMS, name) != qor::SCENE_FORMS.end())
            continue;
        ASSERT_TRUE(ui.popUpFormByName(name)) << name;
        game.frames(40);
        look(name);
        closeAll();
        ASSERT_EQ(drive::topForm(), "cover") << "after " << name;
        expectNothingMissing(name);
        if (HasFailure())
            return;
    }
    game.run("tap cover bt2\nframes 90");
    closeAll();
    EXPECT_EQ(drive::topForm(), "interface");
    look("interface");
    expectNothingMissing("interface");
}

INSTANTIATE_TEST_SUITE_P(InEachLanguage, EveryScreen, testing::Values("en", "cn", "kr", "jp"));

} // namespace
