/*
 * Registers refresh functions for two elements and reads from a string of letters which ones ran
 * and in what order. A function belongs to an owner and is named, unnamed or special. A call with
 * true waits for a coming frame and a call with false runs at once. The letter x marks functions
 * that must not run.
 */
#include "tests/support/game/UIScene.h"

#include <gtest/gtest.h>

namespace {

using namespace cc;

class RefreshFunctions : public testing::Test {
protected:
    std::function<void()> note(char letter) {
        return [this, letter] { calls += letter; };
    }

    support::UIScene ui;
    UIManager& manager = ui.manager;
    UIBase* first = ui.add(UIBase::create());
    UIBase* second = ui.add(UIBase::create());
    std::string calls;
};

TEST_F(RefreshFunctions, TheFirstNamedAndTheLastUnnamedWinAndRequestsOfAFrameMerge) {
    manager.registerUIRefreshFunctionWithName("coins", second, note('a'));
    manager.registerUIRefreshFunctionWithName("coins", second, note('x'));
    // This function asks for its own name again while the round runs. The request must not start
    // another round, or the three frames below would add more letters.
    manager.registerUIRefreshFunctionWithName("coins", first, [this] {
        calls += 'b';
        manager.callUIRefreshFunctionsWithName("coins", true);
    });
    manager.registerUIRefreshFunction(first, note('x'));
    manager.registerUIRefreshFunction(first, note('c'));
    // Three requests of each kind give one call of each function. The second round shows that the
    // merging starts afresh and the functions stay registered.
    for (int frame = 0; frame < 2; ++frame) {
        for (int i = 0; i < 3; ++i) {
            manager.callUIRefreshFunctionsWithName("coins", true);
            manager.callUIRefreshFunctionsWithName("unknown", true);
            manager.callUIRefreshFunctions(true);
        }
        EXPECT_EQ(calls, "");
        ui.runFrames(3);
        EXPECT_EQ(std::exchange(calls, ""), "abc");
    }
}

TEST_F(RefreshFunctions, AnOwnerThatLeftOrDiedIsNotCalledEvenInTheRunningRound) {
    // The first owner's function removes the second while the round is under way, and the second
    // is next in line.
    manager.registerUIRefreshFunctionWithName("coins", first, [this] { second->removeFromParent(); });
    manager.registerUIRefreshFunctionWithName("coins", second, note('x'));
    manager.registerUIRefreshFunction(second, note('x'));
    {
        // This owner was never in the scene and dies at the end of the block, before the calls, so
        // the manager must not reach for it.
        const auto neverShown = tessel::makeRef<UIBase>();
        manager.registerUIRefreshFunctionWithName("coins", neverShown, note('x'));
        manager.registerUIRefreshFunction(neverShown, note('x'));
    }
    manager.callUIRefreshFunctionsWithName("coins", false);
    manager.callUIRefreshFunctions(false);
    EXPECT_EQ(calls, "");
}

TEST_F(RefreshFunctions, ClearingKeepsOnlyTheNamedOnes) {
    // The special function is called by form and element name, so the element needs both names
    // before it registers.
    first->setUIElementName("form", "or1");
    manager.registerUIRefreshFunctionWithName("coins", first, note('n'));
    manager.registerUIRefreshFunction(first, note('u'));
    manager.registerSpecialUIRefreshFunction(first, note('s'));
    const auto fireAll = [this] {
        manager.callUIRefreshFunctionsWithName("coins", false);
        manager.callUIRefreshFunctions(false);
        manager.callSpecialUIRefreshFunctions("form", "or1");
        return std::exchange(calls, "");
    };
    EXPECT_EQ(fireAll(), "nus");
    manager.clear();
    EXPECT_EQ(fireAll(), "n");
    manager.removeUIRefreshByNameFunction("coins");
    EXPECT_EQ(fireAll(), "");
}

} // namespace
