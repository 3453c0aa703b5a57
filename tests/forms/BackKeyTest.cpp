// Every pop-up that has a class answers the back key as its constructor declares: it closes at once, closes at the
// next unnamed refresh, or stays for the reason that it gives. Each is opened over the cover, alone on top. A pop-up is
// watched without being kept alive: a freed one must not pass for whatever the game opens next at its address. A press
// acts once, on the pop-up that was on top when it came.

#include "app/RuntimeConfigManager.h"
#include "data/GameData.h"
#include "forms/common/FormBase.h"
#include "qorCore/component/scene/GameStateManager.h"
#include "qorCore/component/tutorial/TeachManager.h"
#include "qorCore/component/ui/UIManager.h"
#include "qorCore/component/ui/WeakElement.h"
#include "tests/drive/Driver.h"
#include "tests/drive/Screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using Answer = qor::FormBase::BackKeyAnswer;
using Watched = cc::WeakElement<cc::UIBase>;

/// The forms that the scenes show themselves, which are no pop-ups.
const std::set<std::string> SCENE_FORMS{"logo", "loading", "cover", "interface", "battle_ui"};
/// The pop-ups whose layouts close them as they enter, so that the back key finds them gone.
const std::set<std::string> LEAVE_AS_THEY_ENTER{"teachitem"};
/// Enough for a pop-up to come in, and for one to play its leave animation.
constexpr int SETTLE_FRAMES = 40;
/// Enough for a change of scene that a pop-up began to end.
constexpr int SCENE_FRAMES = 180;
/// Enough for a leave animation to have begun.
constexpr int REACTION_FRAMES = 3;

const qor::FormBase* formIn(cc::UIBase* popUp) {
    if (const auto* form = dynamic_cast<const qor::FormBase*>(popUp))
        return form;
    for (cc::UIBase* element : popUp->getChildElements())
        if (const auto* form = dynamic_cast<const qor::FormBase*>(element))
            return form;
    return nullptr;
}

class EveryPopUp : public testing::Test {
protected:
    EveryPopUp() { game.run("set showteach 1\nwait cover"); }

    bool isOpen(const Watched& popUp) const {
        const std::vector<cc::UIBase*> open = ui.getPopUpForms();
        return popUp && std::ranges::find(open, popUp.get()) != open.end();
    }

    /// Closes what the pop-up opened over itself, and ends a lesson that it began, which holds some back keys off.
    void bringToTop(const Watched& popUp) {
        while (isOpen(popUp) && ui.getTopPopUpForm() != popUp.get()) {
            ui.removePopUpForm();
            game.frames(REACTION_FRAMES);
        }
        if (cc::TeachManager::getInstance().isTeaching()) {
            cc::TeachManager::getInstance().setTeachEnd();
            game.frames(REACTION_FRAMES);
        }
    }

    /// Back to the bare cover, whatever the pop-up did.
    void backToCover() {
        while (!ui.getPopUpForms().empty()) {
            ui.removePopUpForm();
            game.frames(REACTION_FRAMES);
        }
        if (drive::topForm() != "cover") {
            game.frames(SCENE_FRAMES);
            cc::GameStateManager::getInstance().setGameState(qor::GameState::COVER);
            game.wait("cover");
        }
    }

    /// Opened anew over the bare cover, and on top.
    Watched reopen(const std::string& name) {
        backToCover();
        const Watched popUp(ui.popUpFormByName(name));
        game.frames(SETTLE_FRAMES);
        bringToTop(popUp);
        return popUp;
    }

    void refresh() {
        ui.callUIRefreshFunctions(false);
        game.frames(SETTLE_FRAMES);
    }

    /// A press acts once, on the pop-up that was on top when it came: the same pop-up opened again, after the press
    /// took it away or after it was closed otherwise while the press waited, stays at the next refresh.
    void expectNoOldPressToAct(const std::string& name) {
        Watched again = reopen(name);
        refresh();
        EXPECT_TRUE(isOpen(again)) << name << ", opened again, leaves on the press that took it away before";
        game.back();
        game.frames(REACTION_FRAMES);
        again = reopen(name);
        refresh();
        EXPECT_TRUE(isOpen(again)) << name << ", opened again, leaves on a press made before it was closed";
    }

    drive::Driver game;
    cc::UIManager& ui = cc::UIManager::getInstance();
};

TEST_F(EveryPopUp, AnswersTheBackKeyAsItDeclares) {
    int checked = 0;
    for (const std::string& name : ui.getFormNames()) {
        if (SCENE_FORMS.contains(name) || !ui.hasFormClass(name))
            continue;
        SCOPED_TRACE(name);
        const Watched popUp(ui.popUpFormByName(name));
        ASSERT_TRUE(popUp) << name;
        const qor::FormBase* form = formIn(popUp.get());
        ASSERT_TRUE(form) << name;
        const Answer answer = form->backKeyAnswer();
        const std::string reason = form->backKeyIgnoredBecause();
        game.frames(SETTLE_FRAMES);
        bringToTop(popUp);
        const bool leavesAsItEnters = LEAVE_AS_THEY_ENTER.contains(name);
        EXPECT_EQ(isOpen(popUp), !leavesAsItEnters)
            << name << (leavesAsItEnters ? " stays, though its layout closes it" : " leaves before the back key");
        if (!isOpen(popUp)) {
            EXPECT_EQ(answer, Answer::Ignores) << name << " is gone, so the back key cannot reach it";
            EXPECT_FALSE(reason.empty()) << name;
            backToCover();
            ++checked;
            continue;
        }
        game.back();
        game.frames(REACTION_FRAMES);
        if (answer == Answer::Ignores) {
            EXPECT_TRUE(isOpen(popUp) && !GameData::getInstance().isOutActionRunning())
                << name << " leaves on a back key that it ignores";
            EXPECT_FALSE(reason.empty()) << name;
        }
        game.frames(SETTLE_FRAMES);
        switch (answer) {
        case Answer::Undeclared: ADD_FAILURE() << name << " declares nothing for the back key"; break;
        case Answer::Closes: EXPECT_FALSE(isOpen(popUp)) << name << " stays on a back key that should close it"; break;
        case Answer::ClosesAtNextRefresh:
            EXPECT_TRUE(isOpen(popUp)) << name << " closes before the refresh";
            refresh();
            EXPECT_FALSE(isOpen(popUp)) << name << " stays after the refresh";
            expectNoOldPressToAct(name);
            break;
        case Answer::Ignores: break;
        }
        backToCover();
        ++checked;
    }
    EXPECT_GT(checked, 90);
}

} // namespace
