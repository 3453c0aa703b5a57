/*
 * Tests how the UI manager builds forms from layouts, swaps main forms and keeps the stack of
 * pop-ups. Forms go in by name and come back as elements, which the tests then tap, remove or look
 * up again. The manager's list and the scene can differ for a while, because a form may leave one
 * before the other, so several tests check both around a run of frames. The last test reads
 * rendered pixels to check the blur behind pop-ups.
 */
#include "qorCore/component/ui/UIButton.h"
#include "qorCore/component/ui/UICustomBase.h"
#include "qorCore/component/ui/UILabelBase.h"
#include "tessel/base/Log.h"
#include "tests/core/ui/Points.h"
#include "tests/support/Pixels.h"
#include "tests/support/game/UIScene.h"

#include <gtest/gtest.h>

namespace {

using namespace cc;
using support::isAt;
using support::isNear;
using support::UIScene;
using tessel::Color3B;

class ProbeForm : public CreateSimpleT<ProbeForm, UICustomBase> {
public:
    explicit ProbeForm(CustomControlCreateFuncParameters&& parameters) {
        initWith(std::move(parameters));
        // Asks during construction whether the manager already lists this form as open, which can
        // only be observed from inside the constructor.
        wasOpenWhileBuilt = UIManager::getInstance().isPopUpFormExit(getFormName());
    }

    static void registerFor(const std::string& form, const std::string& element) {
        UIManager::getInstance().registUICustomControlCreateFunc(
            form, element, [](auto parameters) { create(std::move(parameters)); });
    }

    bool wasOpenWhileBuilt = false;
};

TEST(Forms, AFormClassLivesInsideItsContainerAndFindsItsControlsByNameAndType) {
    UIScene ui;
    ProbeForm::registerFor("probe-home", "probe-home");
    UIBase& container = ui.show("probe-home");
    auto* form = ui.manager.getFormByName<ProbeForm*>("probe-home", UIManager::ALL_LAYERS);
    ASSERT_TRUE(form);
    // The manager returns the container built from the layout, and the registered class sits
    // inside it as a child. Code that wants the class has to ask for it by type.
    EXPECT_EQ(form->getParent(), &container);
    EXPECT_FALSE(ui.manager.getFormByName("probe-home", 1));
    EXPECT_EQ(form->getChildByName<UILabelBase*>("caption")->getString(), "Yes");
    // The name exists but the type does not match, which gives null just as an unknown name does.
    EXPECT_FALSE(form->getChildByName<UIButton*>("caption"));
    EXPECT_FALSE(form->getChildByName("nobody"));
    EXPECT_TRUE(isAt(form->getChildByName("under")->getWorldPosition(), {240, 427}));

    ui.popUp("probe-home");
    // A pop-up joins the list only after its constructor has finished, so a form must not expect
    // to find itself there while being built.
    EXPECT_FALSE(ui.manager.getPopUpForm<ProbeForm*>("probe-home")->wasOpenWhileBuilt);
}

TEST(Forms, ANameThatTheLayoutLacksCountsAsMissingUnlessAskedForAsOptional) {
    UIScene ui;
    // The deliberate misspellings below differ from one another, so each entry in the record of
    // missing names can be traced to one lookup.
    UIBase* form = ui.manager.createFormByName("probe-home", false);
    EXPECT_TRUE(form->getChildByName("caption"));
    EXPECT_FALSE(form->getChildByName("captoin"));
    EXPECT_FALSE(form->getChildByName<UIButton*>("captian", UIBase::Need::Optional));
    EXPECT_FALSE(form->getOptionalChildByName("spare"));
    // In the layout, but not built under this element: no misspelling.
    EXPECT_FALSE(ui.manager.createUIControlByName("probe-home", "panel", false)->getChildByName("under"));
    // An element built on its own counts too.
    EXPECT_FALSE(ui.manager.createUIControlByName("probe-home", "pnael", true));

    const auto& missing = tessel::missingNames();
    EXPECT_TRUE(missing.contains("control probe-home/captoin"));
    EXPECT_TRUE(missing.contains("control probe-home/pnael"));
    // None of these may be recorded: "caption" was found, "captian" and "spare" were asked for as
    // optional, and "under" does occur in the layout.
    for (const char* found : {"caption", "captian", "spare", "under"})
        EXPECT_FALSE(missing.contains(std::string("control probe-home/") + found)) << found;
}

TEST(Forms, AnElementCanBeStampedCustomMadeOrBuiltAhead) {
    UIScene ui;
    // The last argument decides whether the children are built too: with true "under" is there,
    // with false the panel comes alone.
    UIBase* stamped = ui.manager.createUIControlByName("probe-home", "panel", true);
    EXPECT_TRUE(stamped->getChildByName("under"));
    EXPECT_FALSE(ui.manager.createUIControlByName("probe-home", "panel", false)->getChildByName("under"));
    EXPECT_FALSE(ui.manager.createUIControlByName("probe-home", "nobody", true));
    EXPECT_EQ(ui.manager.createUIControlBySourceControlType(99, "probe-home", "panel", {})->getElementName(), "");

    ui.manager.preCreateUI("probe-home", "panel", stamped);
    // The form takes the very element that was built ahead, not a copy. The stock is cleared
    // afterwards so that the next form builds its own panel.
    EXPECT_EQ(ui.manager.createFormByName("probe-home", false)->getChildByName("panel"), stamped);
    ui.manager.clearAllPreCreateUI();

    ProbeForm::registerFor("probe-home", "panel");
    UIBase* panel = ui.manager.createFormByName("probe-home", false)->getChildByName("panel");
    // For an inner element the nesting is the reverse of a form's: the lookup yields the panel
    // itself, and the registered class is its parent.
    EXPECT_TRUE(dynamic_cast<ProbeForm*>(panel->getParent()));
    EXPECT_TRUE(panel->getChildByName("under"));

    EXPECT_FALSE(ui.manager.createFormByName("no such form", true));
    EXPECT_TRUE(ui.manager.createFormByName("probe-own-tab", true));
}

TEST(Forms, AReplacedMainFormPlaysItsOutActionAndIsReused) {
    UIScene ui;
    UIBase& first = ui.show("probe-home");
    ui.show("probe-other");
    ui.runSeconds(0.5);
    // The out action has moved the panel 300 to the right, from 240 to 540, beyond the window's
    // width of 480.
    EXPECT_TRUE(isAt(ui.get("panel").getPosition(), {540, 427}));

    ui.manager.runWithFormByName("probe-home");
    EXPECT_EQ(ui.manager.getCurrentForm(), &first);
    // Coming back, the panel starts its enter action 100 above its resting place at once, with
    // nothing left of the earlier shift to the right.
    EXPECT_TRUE(isAt(ui.get("panel").getPosition(), {240, 527}));
    EXPECT_FALSE(first.isAtRest());
    ui.runSeconds(0.5);
    EXPECT_TRUE(first.isAtRest());
    // Three requests leave two children, because the second request for "probe-home" returned the
    // kept form.
    EXPECT_EQ(ui.manager.getMainFormLayer()->getChildrenCount(), 2u);
}

TEST(Forms, AFormThatAnActionDestroyedCountsAsAbsent) {
    UIScene ui;
    ui.show("probe-other");
    ui.tapOn("remover");
    ui.runFrames(2);
    EXPECT_FALSE(ui.manager.getCurrentForm());
    ui.show("probe-home");

    ui.popUp("probe-popup");
    // This goes behind the manager's back, so the stack has to notice by itself that its top entry
    // is gone and fall back to the one below.
    ui.popUp("probe-other").removeFromParent();
    ui.runFrames(2);
    EXPECT_EQ(ui.manager.getTopPopUpForm()->getFormName(), "probe-popup");
    // The form is closed through the manager and then removed by hand as well. Draining before the
    // next frames releases what is pending, so the manager must not rely on the form still being
    // there when it finishes the closing.
    UIBase* closing = ui.manager.getTopPopUpForm();
    ui.manager.removePopUpForm();
    closing->removeFromParent();
    tessel::drainAutoreleased();
    ui.runFrames(2);
    EXPECT_FALSE(ui.manager.isPopUpFormExit());
}

TEST(PopUps, StackBlockWhatIsUnderThemAndCloseByButtonOrByTheirOutAction) {
    UIScene ui;
    ui.show("probe-home");
    int clicks = 0;
    ui.get("under").setTouchEndCallback([&clicks](UIBase*) { ++clicks; });
    UIBase& lower = ui.popUp("probe-popup");
    ui.tapOn("again");
    ui.runSeconds(0.5);
    ASSERT_EQ(ui.manager.getPopUpForms().size(), 2u);

    // Both pop-ups have this button, and the upper one receives the tap. It closes without an out
    // action, so the list shrinks at once.
    ui.tapOn("close-now");
    EXPECT_EQ(ui.manager.getPopUpForms(), std::vector{&lower});
    ui.tapOn("under");
    EXPECT_EQ(clicks, 0);

    ui.tapOn("close");
    // This button plays the out action first, and the form counts as open until that has ended.
    EXPECT_TRUE(ui.manager.isPopUpFormExit("probe-popup"));
    ui.runSeconds(0.5);
    EXPECT_EQ(ui.manager.getPopUpLayer()->getChildrenCount(), 0u);
    ui.tapOn("under");
    EXPECT_EQ(clicks, 1);
}

TEST(PopUps, LeaveTheStackAtOnceAndTheSceneOnTheNextFrame) {
    UIScene ui;
    UIBase& lower = ui.popUp("probe-popup");
    UIBase& upper = ui.popUp("probe-popup");
    UIBase& other = ui.popUp("probe-other");
    // No pop-up has this name, so the call changes nothing.
    ui.manager.removePopUpFormByName("probe-home");
    ui.manager.removePopUpFormByName("probe-popup");
    // Of two forms with one name the newer goes, even though another form lies above it.
    EXPECT_EQ(ui.manager.getPopUpForms(), (std::vector{&lower, &other}));
    // Off the list but still in the scene: code that runs later in this frame can still reach the
    // form.
    EXPECT_TRUE(upper.isRunning());
    ui.manager.removeAllPopUpForm();
    ui.runFrames();
    EXPECT_EQ(ui.manager.getPopUpLayer()->getChildrenCount(), 0u);

    ui.manager.popUpFormByName("probe-popup", true);
    ui.manager.clear();
    ui.runFrames();
    // Once the manager has been cleared, a request for a pop-up gives null, and callers have to
    // expect that.
    EXPECT_FALSE(ui.manager.popUpFormByName("probe-popup"));
}

TEST(PopUps, OfOneNameEachClosesItselfAndNotTheTopOne) {
    UIScene ui;
    UIBase& lower = ui.popUp("probe-popup");
    UIBase& upper = ui.popUp("probe-popup");
    UIBase& other = ui.popUp("probe-other");
    UIBase* lowerButton = lower.getChildByName("close-now");
    EXPECT_EQ(ui.manager.getPopUpFormHolding(lowerButton), &lower);
    // The pop-up layer itself lies inside no pop-up, so the search ends in null, and the removal
    // below does nothing.
    EXPECT_EQ(ui.manager.getPopUpFormHolding(ui.manager.getPopUpLayer()), nullptr);

    // As the action of its button would.
    ui.manager.removePopUpFormHolding(lowerButton);
    EXPECT_EQ(ui.manager.getPopUpForms(), (std::vector{&upper, &other}));
    ui.manager.removePopUpFormHolding(ui.manager.getPopUpLayer());
    EXPECT_EQ(ui.manager.getPopUpForms(), (std::vector{&upper, &other}));
}

TEST(PopUps, BeyondTheLimitFadeOutAndComeBack) {
    UIScene ui;
    ui.manager.setVisiblePopUpLimit(1);
    UIBase& lower = ui.popUp("probe-popup");
    // With a limit of one, the second pop-up buries the first. After 1.1 seconds it has faded out
    // and is hidden; after 0.3 it is still fading and visible. Both ways it must return to full
    // opacity, so an interrupted fade may not leave it half transparent.
    for (const float buriedSeconds : {1.1f, 0.3f}) {
        ui.popUp("probe-other");
        ui.runSeconds(buriedSeconds);
        EXPECT_EQ(lower.isVisible(), buriedSeconds < 1);
        ui.manager.removePopUpForm();
        ui.runSeconds(1.1f);
        EXPECT_TRUE(lower.isVisible());
        EXPECT_EQ(lower.getOpacity(), 255);
    }
}

TEST(PopUps, TheBlurShowsTheSceneUprightWithoutThePopUpUntilTheLastOneCloses) {
    UIScene ui(support::Drawing::OnRequest);
    ui.show("probe-halves");
    // Four units left of the seam at 240 the sharp scene is red. Blurring mixes in blue from the
    // other side, so the blue value here tells whether the blur is showing.
    const tessel::Vec2 nearSeam{236, 700};
    // A second round shows that the blur can be set up again after it was taken down.
    for (int round = 0; round < 2; ++round) {
        UIBase& popUp = ui.popUp("probe-green", true);
        ui.popUp("probe-other", true);
        ui.manager.removePopUpForm();
        // Hiding the form uncovers the blur behind it. Red above and black below prove that the
        // picture is not upside down, and the absence of green that the form was not captured.
        popUp.setVisible(false);
        ui.runSeconds(0.4f);
        ui.screenshot();
        EXPECT_TRUE(isNear(ui.pixel({100, 700}), Color3B::RED));
        EXPECT_TRUE(isNear(ui.pixel({100, 150}), Color3B::BLACK));
        EXPECT_TRUE(isNear(ui.pixel({240, 50}), Color3B::BLACK));
        EXPECT_GT(ui.pixel(nearSeam).b, 40);

        ui.manager.removePopUpForm();
        ui.runSeconds(0.3f);
        ui.screenshot();
        EXPECT_TRUE(isNear(ui.pixel(nearSeam), Color3B::RED));
    }
}

} // namespace
