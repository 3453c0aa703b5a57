// The controls that the sample pack's layouts number by plane, against the names that the forms ask for.

#include "forms/common/PlaneControls.h"
#include "data/GameTypes.h"
#include "qorCore/component/ui/UIBase.h"
#include "qorCore/component/ui/UIManager.h"
#include "tests/drive/Driver.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Bears the name of the class under test, which must therefore be written qor::PlaneControls
// inside the tests.
class PlaneControls : public testing::Test {
protected:
    PlaneControls() { game.run("set showteach 1\nset setlanguage en\nwait cover"); }

    cc::UIBase& open(const std::string& layout) {
        game.run("open " + layout + "\nwait " + layout);
        // The script has waited for the layout, so the pointer is there to be dereferenced.
        return *cc::UIManager::getInstance().getPopUpForm<cc::UIBase*>(layout);
    }

    /// Each name once among all that are asked for, and each in the layout.
    static void expectDistinctAndIn(cc::UIBase& form, const std::vector<std::string>& names) {
        std::set<std::string> seen;
        for (const std::string& name : names) {
            // The set refuses a name that it already holds and reports false, which marks the
            // second plane using it.
            EXPECT_TRUE(seen.insert(name).second) << name << " serves two planes";
            EXPECT_TRUE(form.getOptionalChildByName(name)) << name << " is not in " << form.getFormName();
        }
    }

    drive::Driver game;
};

TEST_F(PlaneControls, EveryPlaneHasItsOwnBadge) {
    std::vector<std::string> badges;
    for (int plane = 0; plane < PLANE_COUNT; ++plane)
        badges.push_back(qor::PlaneControls::badge(plane));
    expectDistinctAndIn(open("fb_deng"), badges);
}

TEST_F(PlaneControls, EveryPlaneButTheFirstHasItsOwnShipCell) {
    std::vector<std::string> buttonsAndCounts;
    cc::UIBase& form = open("selectship");
    // Starts at 1, as plane 0 has no cell to ask for.
    for (int plane = 1; plane < PLANE_COUNT; ++plane) {
        const auto cell = qor::PlaneControls::shipCell(plane);
        // Buttons and counts go into one list, so a button may not share its name with a count
        // either, even that of another plane.
        buttonsAndCounts.insert(buttonsAndCounts.end(), {cell.button, cell.count});
        // Pictures are checked for presence alone; two planes may show the same one.
        EXPECT_TRUE(form.getOptionalChildByName(cell.picture)) << cell.picture;
    }
    expectDistinctAndIn(form, buttonsAndCounts);
}

} // namespace
