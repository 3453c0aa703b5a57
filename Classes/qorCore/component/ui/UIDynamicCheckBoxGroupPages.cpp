/*
 * Builds the pages behind the tabs and keeps the paging list and the strip in step.
 * `initScrollBase` makes the list and the forms, puts the pages of unlocked tabs into item holders
 * and has `refreshFormLvMapInfo` record in `tabOfItem` which tab each item shows. Locked tabs have
 * no item, so item and tab numbers can differ and must be converted through that map, which is
 * stale after an insertion or removal until it is rebuilt. `setCurrentLayerByIndex` scrolls to a
 * tab's page, and `onPagingEvent` selects the tab of the page where a scroll ends.
 */
#include "qorCore/component/ui/UIDynamicCheckBoxGroup.h"

#include "qorCore/component/base/GlobleConfig.h"
#include "qorCore/component/base/Lookup.h"
#include "qorCore/component/ui/UIManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace cc {
namespace {

using tessel::Vec2;

constexpr int NONE = -1;
constexpr int PAGE_TAG = 111;
constexpr int OVERSCROLL = 120;
constexpr float SNAP_SECONDS = 0.001f;
constexpr float PAGE_TURN_SECONDS = 0.2f;
const Vec2 MIDDLE{0.5f, 0.5f};

// The eighth root flattens differences in speed: 256 gives 2 / 7, about 0.29 seconds, and 6561
// only 3 / 7, about 0.43.
float flickSeconds(float speed) {
    return std::pow(speed, 1.0f / 8) / 7;
}

} // namespace

void UIDynamicCheckBoxGroup::initScrollBase() {
    if (!bTouchScroll || pages.empty()) {
        return;
    }
    if (!pagingList) {
        createPagingList();
    }
    // Locked tabs get their forms too, because `removeControlUnOpen` inserts a page but creates
    // none.
    for (Page& page : pages) {
        if (!page.form) {
            page.form = UIManager::getInstance().createFormByName(page.name, false);
        }
    }
    for (int tab = 0; tab < std::ssize(pages); ++tab) {
        if (!isControlUnOpen(tab) && findItemOfTab(tab) == NONE) {
            insertPageItem(tab, pagingList->getItemCount());
        }
    }
    refreshFormLvMapInfo();
}

void UIDynamicCheckBoxGroup::createPagingList() {
    const GlobleConfig& config = GlobleConfig::getInstance();
    pagingList = CustomListView::create();
    pagingList->setClippingEnabled(false);
    pagingList->setDirection(CustomListView::Direction::Horizontal);
    pagingList->setScrollBarEnabled(false);
    pagingList->setScrollDuration(SNAP_SECONDS);
    pagingList->setSwallowTouches(false);
    pagingList->setMagneticType(CustomListView::MagneticType::Center);
    pagingList->setContentSize(config.getDesignResolutionSize());
    pagingList->setMaxOutOfBoundaryLength(OVERSCROLL);
    pagingList->setMaxItemsPerFlick(1);
    pagingList->setAttenuatingAutoScrollTimeFunc(flickSeconds);
    pagingList->addEventListener(getWatcher().guard([this](tessel::ScrollView&, auto event) { onPagingEvent(event); }));
    // Measured from the world origin, not from the strip, so the list's place on screen does not
    // depend on where the group stands.
    pagingList->setPosition(convertToNodeSpace({0, 0}) +
                            (config.getDesignResolutionSize() - config.getDesignSize()).toVec2() / 2.0f);
    addChild(pagingList, pagingListZOrder);
}

// Leaves `tabOfItem` alone, so a caller must run `refreshFormLvMapInfo` afterwards. A page without
// a form adds no item.
void UIDynamicCheckBoxGroup::insertPageItem(int tab, int item) {
    UIBase* page = pages[tab].form;
    if (!page) {
        return;
    }
    const tessel::Size& pageSize = GlobleConfig::getInstance().getDesignSize();
    tessel::Layout* holder = tessel::Layout::create();
    holder->setTouchEnabled(true);
    holder->setContentSize({static_cast<float>(designItemWidth), pagingList->getContentSize().height});
    holder->setLocalZOrder(tab);
    page->removeFromParentAndCleanup(false);
    page->setContentSize(pageSize);
    page->placeAt((holder->getContentSize() - pageSize).toVec2() / 2.0f);
    holder->addChild(page, 0, PAGE_TAG);
    pagingList->insertCustomItem(holder, item);
}

void UIDynamicCheckBoxGroup::setControlUnOpen(int tab) {
    if (!hasIndex(tabs, tab) || !lockedTabs.insert(tab).second) {
        return;
    }
    switchPending = true;
    if (const int item = findItemOfTab(tab); item != NONE) {
        // Without clean-up, so that the page still plays when it comes back.
        pages[tab].form->removeFromParentAndCleanup(false);
        pagingList->removeItem(item);
    }
    refreshFormLvMapInfo();
}

void UIDynamicCheckBoxGroup::removeControlUnOpen(int tab) {
    if (lockedTabs.erase(tab) == 0) {
        return;
    }
    switchPending = true;
    if (pagingList && hasIndex(pages, tab) && findItemOfTab(tab) == NONE) {
        // The count of lower tabs already in the list is the place that keeps tab order: with
        // items for tabs 0, 2 and 3, unlocking tab 1 counts one and inserts at item 1.
        insertPageItem(tab,
                       static_cast<int>(std::ranges::count_if(tabOfItem, [tab](int other) { return other < tab; })));
        refreshFormLvMapInfo();
    }
}

void UIDynamicCheckBoxGroup::refreshFormLvMapInfo() {
    if (!pagingList) {
        return;
    }
    pagingList->forceDoLayout();
    tabOfItem.clear();
    for (const tessel::Widget* item : pagingList->getItems()) {
        const tessel::Node* shown = item->getChildByTag(PAGE_TAG);
        const auto page =
            std::ranges::find_if(pages, [shown](const Page& candidate) { return candidate.form == shown; });
        // Without the test of `shown`, a holder with no page would match a page whose form is
        // still null.
        tabOfItem.push_back(shown && page != pages.end() ? static_cast<int>(page - pages.begin()) : NONE);
    }
    jumpToIndex(currentTab);
}

int UIDynamicCheckBoxGroup::findItemOfTab(int tab) const {
    const auto item = std::ranges::find(tabOfItem, tab);
    // Unmatched items are stored as `NONE`, so a search for -1 would otherwise find one of them.
    return tab < 0 || item == tabOfItem.end() ? NONE : static_cast<int>(item - tabOfItem.begin());
}

int UIDynamicCheckBoxGroup::findItemInView() const {
    return pagingList->getIndex(pagingList->getClosestItemToPositionInCurrentView(MIDDLE, MIDDLE));
}

void UIDynamicCheckBoxGroup::jumpToIndex(int tab) {
    if (const int item = findItemOfTab(tab); item != NONE) {
        pagingList->jumpToItem(item, MIDDLE, MIDDLE);
        currentPage = tab;
    }
}

// `immediate` lifts only the check against `currentPage`. The scroll still takes
// `PAGE_TURN_SECONDS`, and is skipped if the item is already in view.
void UIDynamicCheckBoxGroup::setCurrentLayerByIndex(int tab, bool immediate) {
    if (const int item = findItemOfTab(tab); item != NONE && (immediate || tab != currentPage)) {
        setCurrentListViewIndex(item);
        currentPage = tab;
    }
}

void UIDynamicCheckBoxGroup::setCurrentListViewIndex(int item) {
    if (pagingList && findItemInView() != item) {
        pagingList->scrollToItem(item, MIDDLE, MIDDLE, PAGE_TURN_SECONDS);
    }
}

void UIDynamicCheckBoxGroup::onChildCreateComplete() {
    setCurrentLayerByIndex(currentTab, true);
}

void UIDynamicCheckBoxGroup::onPagingEvent(tessel::ScrollView::Event event) {
    if (event == tessel::ScrollView::Event::AutoScrollEnded) {
        // An item in view that is missing from the map yields `NONE`, which names no tab and is
        // ignored.
        setCurLayerIndex(valueOr(findAt(tabOfItem, findItemInView()), NONE));
    } else if (highlight && highlight->getNumberOfRunningActions() == 0) {
        // While it slides by itself, the two motions would add up.
        moveHighlightWithPages();
    }
}

void UIDynamicCheckBoxGroup::moveHighlightWithPages() {
    // By item, not by tab: past a locked tab the two differ.
    const int item = findItemOfTab(currentTab);
    const float home = pagingList->getDestPositionByIndex(item, MIDDLE, MIDDLE).x;
    const float position = pagingList->getInnerContainerPosition().x;
    // The container moves left as later pages come into view, so a position below `home` means
    // that the next item is approaching.
    const int neighbourItem = position < home ? item + 1 : item - 1;
    const float travel = home - pagingList->getDestPositionByIndex(neighbourItem, MIDDLE, MIDDLE).x;
    if (item == NONE || !hasIndex(tabOfItem, neighbourItem) ||
        std::abs(travel) <= std::numeric_limits<float>::epsilon()) {
        return;
    }
    // Say `home` is -960, the next item's position -1920 and the container at -1200: `travel` is
    // 960 and the fraction 240 / 960 = 0.25. From tab 1 towards tab 3, with tab 2 locked, that
    // gives 1.5. Towards the previous item both differences are negative, so the fraction stays
    // positive.
    const float tab = std::lerp(static_cast<float>(currentTab), static_cast<float>(tabOfItem[neighbourItem]),
                                (home - position) / travel);
    highlight->setPosition(getSelectedWidth() / 2 + getUnselectedWidth() * tab, 0);
}

void UIDynamicCheckBoxGroup::onExit() {
    for (const Page& page : pages) {
        UIManager::getInstance().unRegisterSkipEnterActionElement(page.name, page.name);
    }
    UIBase::onExit();
}

} // namespace cc
