/*
 * Sizes each page to the view and ends a flick with one page in the middle, by lining up page and
 * view at their midpoints through the inherited list.
 */
#include "tessel/widgets/PageView.h"

#include <algorithm>

namespace tessel {
namespace {

const Vec2 MIDDLE{0.5f, 0.5f};

} // namespace

PageView* PageView::create() {
    return autoreleased(new PageView);
}

PageView::PageView() {
    setDirection(Direction::Horizontal);
    setMagneticType(MagneticType::Center);
    setScrollBarEnabled(false);
}

void PageView::insertCustomItem(Widget* page, int index) {
    if (page)
        page->setContentSize(getContentSize());
    ListView::insertCustomItem(page, index);
}

void PageView::setContentSize(const Size& size) {
    for (Widget* page : getItems())
        page->setContentSize(size);
    ListView::setContentSize(size);
}

int PageView::getCurrentPageIndex() {
    doLayout();
    return getIndex(getClosestItemToPositionInCurrentView(MIDDLE, MIDDLE));
}

void PageView::setCurrentPageIndex(int index) {
    jumpToItem(index, MIDDLE, MIDDLE);
}

void PageView::scrollToPage(int index) {
    scrollToItem(index, MIDDLE, MIDDLE);
}

void PageView::startAttenuatingAutoScroll(Vec2 delta, Vec2) {
    const int nearest = getCurrentPageIndex();
    if (nearest < 0)
        return;
    // Of the two pages in view, the flick goes to the one that it points at.
    const float wayToNearest = getItemDestination(*getItem(nearest), MIDDLE, MIDDLE).x - getInnerContainerPosition().x;
    // A nearest page that lies the way the flick points wins; otherwise the turn goes one page on.
    // With pages 300 wide and no gaps, a container at -330 is nearest to page 1 at -300, so the
    // way is +30 and a flick with delta.x of -200 goes to page 2.
    const int turn = wayToNearest * delta.x >= 0 ? 0 : delta.x < 0 ? 1 : -1;
    scrollToPage(std::clamp(nearest + turn, 0, getItemCount() - 1));
}

} // namespace tessel
