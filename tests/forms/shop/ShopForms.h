#pragma once

#include "tests/drive/Driver.h"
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
    static GameData& data() { return GameData::getInstance(); }

    drive::Driver game;
};
