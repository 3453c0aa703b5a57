#pragma once

#include "qorCore/component/ui/UIBase.h"
#include "tests/drive/Driver.h"
#include "tests/drive/Screen.h"
#include "tests/forms/shop/Holdings.h"

#include <gtest/gtest.h>

/// A player on the cover, for the rules that depend on what a form's opener left in memory.
class ShopForms : public testing::Test {
protected:
    ShopForms() { game.run("set showteach 1\n set setlanguage en\n wait cover"); }
    void TearDown() override { game.run("expect missing 0"); }

    void open(const std::string& form) { game.run("open " + form + "\n wait " + form); }
    /// Taps, and waits for the host's answer.
    Holdings gainsOfTap(const std::string& form, const std::string& button) {
        return gainsOf([&] {
            game.tap(form, button);
            game.frames(45);
        });
    }
    /// Both taps land before the work of the first runs.
    Holdings gainsOfDoubleTap(const std::string& form, const std::string& name) {
        return gainsOf([&] {
            cc::UIBase* button = drive::findShownControl(form, name);
            ASSERT_TRUE(button) << name;
            button->getTouchEndCallback()(button);
            button->getTouchEndCallback()(button);
            game.frames(3);
        });
    }
    static GameData& data() { return GameData::getInstance(); }

    drive::Driver game;
};
