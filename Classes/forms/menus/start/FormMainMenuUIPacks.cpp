// The main menu's carousel of pack offers.
#include "app/ads/ADs.h"
#include "data/GameData.h"
#include "data/GameRules.h"
#include "data/util/Tools.h"
#include "forms/menus/start/FormMainMenuUI.h"
#include "tessel/base/Clock.h"
#include "tessel/widgets/PageView.h"

#include <algorithm>
#include <utility>

namespace qor {

namespace {

constexpr const char* CAROUSEL_HOLDER = "or65";
constexpr const char* ATHENA_TIME_LABEL = "tb16";
constexpr const char* LEGEND_TIME_LABEL = "tb17";
// The pages' controls follow each other from here in the order of Page: the starter pack is "or69"
// and the value pack, page 2, is "or71".
constexpr int FIRST_PAGE_CONTROL = 69;
constexpr int Z_CAROUSEL = 1000;

enum Page { STARTER_PAGE, ATHENA_PAGE, VALUE_PAGE, LEGEND_PAGE };

constexpr int LEGEND_WINDOW_SECONDS = 4 * 60 * 60;
constexpr int FRAMES_PER_PAGE = 90;

} // namespace

// Can run again to rebuild the carousel, so it first drops the old view and everything that points
// into it.
void FormMainMenuUI::initShowView() {
    if (packView)
        std::exchange(packView, nullptr)->removeFromParent();
    // If the holder is missing the method ends early, and update must not go on with a null view.
    unscheduleUpdate();
    packs.clear();
    // Forgetting the shown text makes the next countdown write it into the new label.
    athenaTimeShown.clear();
    packView = addTo(CAROUSEL_HOLDER, tessel::PageView::create(), Z_CAROUSEL);
    if (!packView)
        return;
    packView->setContentSize(control(CAROUSEL_HOLDER)->getContentSize());
    packView->setAnchorPoint({0.5f, 0.5f});
    packView->setTouchEnabled(false);

    const auto& data = GameData::getInstance();
    // Must come before isLegendOnOffer, which looks at these seconds.
    legendSecondsLeft = Tools::secondsLeft(data.legendPackTime, LEGEND_WINDOW_SECONDS);
    if (topLevel >= STARTER_PACK_LEVEL && data.gift099)
        addPackPage(STARTER_PAGE, "tpack");
    athenaPack = isAthenaOnOffer() ? addPackPage(ATHENA_PAGE, "yadianna") : nullptr;
    if (topLevel >= VALUE_PACK_LEVEL)
        addPackPage(VALUE_PAGE, "valuepack");
    legendPack = isLegendOnOffer() ? addPackPage(LEGEND_PAGE, "2999bao") : nullptr;
    Controls(athenaPack).setText(ATHENA_TIME_LABEL, "");
    Controls(legendPack).setText(LEGEND_TIME_LABEL, "");

    packView->scrollToPage(0);
    enablePackInView();
    scheduleUpdate();
}

// Returns null, and adds no page, when the layout has no such control. Otherwise the pack joins
// the list in the same order as the pages.
cc::UIBase* FormMainMenuUI::addPackPage(int index, const char* form) {
    auto* pack = buildElement("interface", numbered("or", FIRST_PAGE_CONTROL + index));
    if (!pack)
        return nullptr;
    pack->placeAt(packView->getContentSize().toVec2() / 2.0f);
    pack->setTag(index);
    pack->setTouchEndCallback([index, form](cc::UIBase* tapped) {
        ADs::shieldVideoButton(tapped);
        if (index == VALUE_PAGE)
            GameData::getInstance().valuePackFromMenu = true;
        openPopUp(form);
    });
    auto* page = tessel::Layout::create();
    page->addChild(pack);
    packView->pushBackCustomItem(page);
    packs.push_back(pack);
    return pack;
}

void FormMainMenuUI::update(float) {
    if (++frameCount % FRAMES_PER_PAGE == 0)
        refrshDynamicListView();
    countDownLegendPack();
    countDownAthenaPack();
}

void FormMainMenuUI::refrshDynamicListView() {
    if (packs.size() > 1) {
        // The last page goes to the front, so A, B, C becomes C, A, B. The page that was in view
        // is now at index 1, so the view is set there first and then scrolls to the new page 0.
        packView->moveItem(packView->getItemCount() - 1, 0);
        // The list turns along with the pages, so its front is the pack in view, the one that
        // enablePackInView leaves tappable.
        std::rotate(packs.begin(), packs.end() - 1, packs.end());
        packView->setCurrentPageIndex(1);
        packView->scrollToPage(0);
    }
    enablePackInView();
}

// Turns off the pack in view as well. This lasts until the next page turn, when enablePackInView
// switches the front one on again.
void FormMainMenuUI::setGiftButtonUI() {
    for (cc::UIBase* pack : packs)
        pack->setEnableUserTouch(false);
}

void FormMainMenuUI::enablePackInView() {
    for (cc::UIBase* pack : packs)
        pack->setEnableUserTouch(pack == packs.front());
}

bool FormMainMenuUI::isAthenaOnOffer() const {
    const auto& data = GameData::getInstance();
    return topLevel >= ATHENA_LEVEL && !data.planeUnlocked.test(ATHENA_PLANE) && !data.getAthenaT().empty();
}

bool FormMainMenuUI::isLegendOnOffer() const {
    return legendSecondsLeft > 0 && GameData::getInstance().legendPackBought;
}

void FormMainMenuUI::countDownLegendPack() {
    auto& data = GameData::getInstance();
    if (isLegendOnOffer()) {
        // The time goes down once in FRAMES_PER_SECOND calls, so it follows the frames and not the
        // clock.
        if (frameCount % FRAMES_PER_SECOND != 0)
            return;
        const auto seconds = static_cast<int>(--legendSecondsLeft);
        Controls(legendPack).setText(LEGEND_TIME_LABEL, Tools::toTimeHMS(seconds, TimeShowType::HoursMinutesSeconds));
        data.legendTimeRun = true;
    } else if (std::exchange(data.legendTimeRun, false)) {
        // The flag is set while the offer counts down and is taken back here, so the end of the
        // offer is handled once and not at every frame.
        data.setBuyLPack(false);
        fireRefresh("tPackG");
    }
}

void FormMainMenuUI::countDownAthenaPack() {
    if (isAthenaOnOffer()) {
        // The label is written only when the text has changed, though this runs every frame.
        if (std::string time = GameData::getInstance().getAthenaT(); time != athenaTimeShown) {
            athenaTimeShown = std::move(time);
            Controls(athenaPack).setText(ATHENA_TIME_LABEL, athenaTimeShown);
        }
        athenaCounting = true;
    } else if (std::exchange(athenaCounting, false)) {
        fireRefresh("tPackG");
    }
}

} // namespace qor
