/*
 * Gives tests of whole battles a fixture that loads a scene by its file name, finds and kills
 * enemies, hits the hero and reads the HUD. The helpers work on the layer and hero of the Battle
 * base and on global managers, so they keep no copies that could go stale. Most only look or act
 * at once; crash() and closeTopForm() also run the frames that follow.
 */
#pragma once

#include "battle/collision/AttackManager.h"
#include "battle/enemies/GameObject.h"
#include "battle/flow/GameLayer.h"
#include "battle/flow/Hud.h"
#include "battle/player/Player.h"
#include "data/GameData.h"
#include "qorCore/component/editorData/SceneCommonDataManager.h"
#include "qorCore/component/ui/UILabelBase.h"
#include "qorCore/component/ui/UIManager.h"
#include "tests/support/game/Battle.h"

#include <gtest/gtest.h>

/// A battle over the fixture pack, with short ways to look at it and to make things happen in it.
class BattleTest : public testing::Test, public support::Battle {
protected:
    BattleTest() : Battle({.dataFolder = FRESHJET_FIXTURE_PACK_DIR}) {}

    static void loadScene(const std::string& name) {
        int id = 0;
        // The lowest id with that name wins, and the bound ends the search when no id has it.
        while (cc::SceneCommonDataManager::getInstance().getSceneFileNameBySceneID(id) != name && id < 10'000)
            ++id;
        layer().replaceScene(id);
    }

    static std::vector<qor::GameObject*> enemies() {
        std::vector<qor::GameObject*> found;
        // Looks at direct children of the layer only; enemies nested deeper are not found.
        for (tessel::Node* child : layer().getChildren()) {
            if (auto* enemy = dynamic_cast<qor::GameObject*>(child))
                found.push_back(enemy);
        }
        return found;
    }

    // The same forced hit as in hitHero(), with no attacker to take a damage figure from.
    static void kill(qor::GameObject* enemy) { enemy->getMainEmitter()->attackBy(nullptr, true); }

    /// A hit that has got past any immunity.
    static void hitHero() { hero().getMainEmitter()->attackBy(nullptr, true); }

    /// Takes the last life and waits for the explosion to end.
    void crash() {
        data.extraLives = 0;
        hitHero();
        runSeconds(1.5f);
    }

    void closeTopForm() {
        cc::UIManager::getInstance().removePopUpForm();
        runFrames(3);
    }

    static std::string text(const std::string& label) { return qor::hud::label(label)->getString(); }
    static bool isShown(const std::string& control) { return qor::hud::control(control)->isVisibleInTree(); }

    // Counts boxes by their own visibility, wherever they stand in the row: 19, 20 and 22 shown
    // make 3.
    static int countShown(std::initializer_list<int> boxes) {
        return static_cast<int>(std::ranges::count_if(boxes, [](int box) { return qor::hud::box(box)->isVisible(); }));
    }
    static int shownLives() { return countShown({19, 20, 21, 22, 23, 69}); }
    static int shownFireLimit() { return countShown({25, 26, 27, 28, 29, 30, 31, 32, 33}); }
    static int shownFireLevel() { return countShown({35, 36, 37, 38, 39, 40, 41, 42, 43}); }

    // A reference to the singleton, so that a write such as extraLives = 0 reaches the running
    // game.
    GameData& data = GameData::getInstance();
};
