#pragma once

#include "tessel/widgets/ListView.h"

namespace tessel {

/// A horizontal list whose items are pages: each is given the size of the view, and a flick turns one at a time.
class PageView : public ListView {
public:
    static PageView* create();
    PageView();

    void insertCustomItem(Widget* page, int index) override;
    void setContentSize(const Size& size) override;

    /// The page nearest to the middle of the view; -1 without pages.
    int getCurrentPageIndex();
    void setCurrentPageIndex(int index);
    void scrollToPage(int index);

protected:
    void startAttenuatingAutoScroll(Vec2 delta, Vec2 initialVelocity) override;
};

} // namespace tessel
