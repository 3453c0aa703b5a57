/*
 * Builds a scrolling control around an inner list and a timer child that calls update in its
 * steps. Unpooled rows, whether editor children or added by code, go through insertCustomItem,
 * which puts each into a wrapper of its size. A step of update either binds pooled rows or runs
 * queued row tasks, never both. Scroll calls are passed to the inner list, while pooled mode works
 * out an item's place from the row geometry. Code that changes the control's size must refit the
 * inner list with fitInnerList.
 */
#include "qorCore/component/ui/UIListView.h"

#include "qorCore/component/base/CallIfSet.h"
#include "qorCore/component/base/GlobleConfig.h"
#include "qorCore/component/tools/Tools.h"
#include "qorCore/component/tutorial/TeachManager.h"
#include "qorCore/component/ui/UIControlFields.h"
#include "qorCore/component/ui/UIManager.h"
#include "tessel/loop/Director.h"

#include <algorithm>

namespace cc {
namespace {

using tessel::Size;
using tessel::Vec2;
using Direction = tessel::ScrollView::Direction;

// Positions in the control data. Only the first is given and the others count up from it, so
// BOUNCE is 4 and SCREEN_ADAPTATION is 12; a name inserted in the middle shifts those after it.
enum Field {
    DIRECTION = 3,
    BOUNCE,
    GRAVITY,
    ITEMS_MARGIN,
    INERTIA,
    MAGNETIC_TYPE,
    SCROLL_BAR,
    SCROLL_BAR_X,
    SCROLL_BAR_Y,
    SCREEN_ADAPTATION,
};

// A value other than these two leaves the choice to bListViewContentSizeIsAdapterScreen.
enum class Adaptation { Always = 1, Never = 2 };

constexpr int STEPPER_Z_ORDER = 10;
constexpr int TASKS_PER_FRAME = 4;

// A whole of 0, as with no rows or no room to scroll, gives 0 instead of a division by zero. 30 of
// 120 gives 25.
float toPercent(float part, float whole) {
    return whole == 0 ? 0 : std::clamp(part * 100 / whole, 0.0f, 100.0f);
}

} // namespace

// Growing starts from the block's rectangle, so initFromBlock comes first, and followTutorial
// needs the inner list to exist.
UIListView::UIListView(const std::string& form, const std::string& element, const UISourceControlData& data) {
    const UIControlFields fields(data);
    initFromBlock(form, element);
    const auto adaptation = fields.choice<Adaptation>(SCREEN_ADAPTATION);
    if (adaptation == Adaptation::Always || (adaptation != Adaptation::Never && bListViewContentSizeIsAdapterScreen)) {
        growWithWindow();
    }
    createInnerList(fields);
    // A timer runs after the inner list has glided, so the rows are bound for the place that is drawn.
    tessel::Node* stepper = tessel::Node::create();
    addChild(stepper, STEPPER_Z_ORDER);
    stepper->schedule([this](float seconds) { update(seconds); }, " ");
    followTutorial();
    readAnchorAndActionIds(fields);
}

void UIListView::growWithWindow() {
    const Size excess =
        tessel::Director::instance().getWinSize() - GlobleConfig::getInstance().getDesignResolutionSize();
    // The right edge keeps its coordinate and the list grows to the left and down. With a window
    // 250 wider than the design, x 300 and width 400 become x 50 and width 650, both ending at
    // 700.
    placeInRect({layoutRect.origin - Vec2(excess.width, 0), layoutRect.size + excess});
    setContentSize(layoutRect.size);
}

void UIListView::createInnerList(const UIControlFields& fields) {
    list = CustomListView::create();
    gravity = fields.choice<tessel::ListView::Gravity>(GRAVITY);
    list->setMagneticAllowedOutOfBoundary(false);
    list->setDirection(fields.choice<Direction>(DIRECTION));
    list->setBounceEnabled(fields.isOn(BOUNCE));
    list->setGravity(gravity);
    list->setItemsMargin(fields.decimal(ITEMS_MARGIN));
    list->setInertiaScrollEnabled(fields.isOn(INERTIA));
    list->setMagneticType(fields.choice<tessel::ListView::MagneticType>(MAGNETIC_TYPE));
    list->setScrollBarEnabled(fields.isOn(SCROLL_BAR));
    list->setSwallowTouches(!bListViewDefaultNotSwallowTouch);
    if (fields.number(SCROLL_BAR) != 0) {
        list->setScrollBarPositionFromCorner(Vec2(fields.number(SCROLL_BAR_X), fields.number(SCROLL_BAR_Y)));
    }
    addChild(list);
}

// UIManager::setIgnoreScrollCheck sends both events. A list made while a tutorial is already
// running has missed the pause, so its first state is asked from TeachManager.
void UIListView::followTutorial() {
    UIManager& manager = UIManager::getInstance();
    manager.registerUIRefreshFunctionWithName(UIManager::PAUSE_SCROLL_EVENT, this, [this] { list->setEnabled(false); });
    manager.registerUIRefreshFunctionWithName(UIManager::RESUME_SCROLL_EVENT, this, [this] { list->setEnabled(true); });
    list->setEnabled(!TeachManager::getInstance().isTeaching());
}

void UIListView::fitInnerList() {
    list->setContentSize(getContentSize());
    // Centres the list on this node's origin: a size of 400 by 300 puts its corner at (-200,
    // -150).
    list->setPosition(-getContentSize().toVec2() / 2.0f);
}

void UIListView::setAnchorType(UIAnchorType type) {
    UIBase::setAnchorType(type);
    setContentSize(layoutRect.size);
    fitInnerList();
}

void UIListView::alignWith(bool vertical, UIBase* a, UIBase* b) {
    UIBase::alignWith(vertical, a, b);
    fitInnerList();
}

// Stretches the list along its scroll axis only. It starts from the block's editor rectangle and
// not from the present size, so repeated calls do not add up. With a window 1280 high and a design
// 960 high, a vertical list of 600 becomes 800.
void UIListView::adaptScreenSize() {
    const int axis = getAxis();
    const float factor = tessel::Director::instance().getWinSize().toVec2()[axis] /
                         GlobleConfig::getInstance().getDesignResolutionSize().toVec2()[axis];
    const tessel::Rect block = UIManager::getInstance().getBlockRect(getFormName(), getElementName());
    Vec2 centre = Tools::ConvertPointToGL(block.getCenter());
    Vec2 extent = block.size.toVec2();
    centre[axis] *= factor;
    extent[axis] *= factor;

    Vec2 position = getPosition();
    position[axis] = toParentSpace(centre)[axis];
    placeAt(position);
    // Must be set before setAnchorType, which takes the content size from it.
    layoutRect = {Tools::ConvertPointFromGL(centre) - extent / 2.0f, Size(extent)};
    setAnchorType(getAnchorType());
}

// Moves the editor children into wrappers. The Ref keeps a row alive between leaving this node and
// entering its wrapper, and going without cleanup leaves its actions and timers in place.
void UIListView::onChildCreateComplete() {
    for (const tessel::Ref<UIBase> row : getChildElementsByZOrder()) {
        row->removeFromParentAndCleanup(false);
        addToChildrenList(row);
        pushBackCustomItem(row.get());
    }
    list->forceDoLayout();
}

// The anchor call fixes the view's size first, since the pooled container is measured against that
// size.
void UIListView::onFormReadyLogic() {
    UIBase::onFormReadyLogic();
    setAnchorType(getAnchorType());
    list->forceDoLayout();
    if (poolMode) {
        resetPooledContainer();
    }
}

tessel::Layout* UIListView::createWrapper(const Size& size) {
    tessel::Layout* wrapper = tessel::Layout::create();
    wrapper->setTouchEnabled(true);
    wrapper->setSwallowTouches(!bListViewDefaultNotSwallowTouch);
    wrapper->setContentSize(size);
    return wrapper;
}

// The wrapper has the element's size, so a fraction of that size is the element's place in the
// wrapper.
void UIListView::placeByAnchor(UIBase& element) {
    element.placeAt(getAnchorFraction(element.getAnchorType()) * element.getContentSize().toVec2());
}

tessel::Layout* UIListView::pushBackCustomItem(UIBase* element) {
    if (element) {
        placeByAnchor(*element);
    }
    // The cast picks the node overload; without it this method would call itself without end.
    return pushBackCustomItem(static_cast<tessel::Node*>(element));
}

tessel::Layout* UIListView::pushBackCustomItem(tessel::Node* node) {
    return insertCustomItem(node, list->getItemCount());
}

// Unlike an appended element, an inserted one is placed at its middle whatever its anchor type:
// 200 by 80 gives (100, 40).
tessel::Layout* UIListView::insertCustomItem(UIBase* element, int index) {
    if (element) {
        element->placeAt(element->getContentSize().toVec2() / 2.0f);
    }
    return insertCustomItem(static_cast<tessel::Node*>(element), index);
}

tessel::Layout* UIListView::insertCustomItem(tessel::Node* node, int index) {
    if (!node) {
        return nullptr;
    }
    tessel::Layout* wrapper = createWrapper(node->getContentSize());
    wrapper->addChild(node);
    list->insertCustomItem(wrapper, index);
    return wrapper;
}

void UIListView::removeAllItems() {
    // Walks a copy, because removing a row can change the list of children. Elements that sit
    // directly on this node, not in a wrapper, are kept.
    for (UIBase* row : std::vector(getChildElements())) {
        if (row->getParent() != this) {
            row->removeFromParent();
        }
    }
    list->removeAllItems();
    itemTasks.clear();
    slots.clear();
    spareWrappers.clear();
}

void UIListView::forceDoLayout() {
    list->forceDoLayout();
}

void UIListView::queueItemTask(std::function<void()> task) {
    itemTasks.push_back(std::move(task));
    loadingItems = true;
}

void UIListView::runItemTasks() {
    for (int run = 0; run < TASKS_PER_FRAME && !itemTasks.empty(); ++run) {
        // Taken out of the queue before it runs, so a task may queue others or call removeAllItems
        // without destroying itself.
        const std::function<void()> task = std::move(itemTasks.front());
        itemTasks.pop_front();
        task();
    }
    // Ten tasks take three steps, and the callback comes in the third. The flag is reset before
    // the call, so a callback that queues more work is called again when that is done. As the flag
    // starts as true, a list without tasks reports once too.
    if (itemTasks.empty() && std::exchange(loadingItems, false)) {
        callIfSet(allLoadedCallback);
    }
}

void UIListView::update(float) {
    // A task or the bind function may close the form.
    const tessel::Ref<UIListView> self = this;
    // A pool without slots is stepped only if it is to be kept; otherwise the queued tasks get
    // their turn.
    if (poolMode && bindFunction && (keepsPool || !slots.empty())) {
        stepPool();
    } else {
        runItemTasks();
    }
}

void UIListView::onExit() {
    itemTasks.clear();
    UIBase::onExit();
}

int UIListView::getAxis() const {
    return list->getDirection() == Direction::Horizontal ? 0 : 1;
}

// Pooled mode ignores the anchors and goes by the share of rows: index 4 of 10 jumps to 50
// percent.
void UIListView::jumpToItem(int index, Vec2 viewAnchor, Vec2 itemAnchor) {
    if (poolMode) {
        jumpToPercent(toPercent(static_cast<float>(index) + 1, static_cast<float>(geometry.count)));
    } else {
        list->jumpToItem(index, viewAnchor, itemAnchor);
    }
}

void UIListView::scrollToItem(int index, float seconds, Vec2 viewAnchor, Vec2 itemAnchor) {
    if (!poolMode) {
        list->scrollToItem(index, viewAnchor, itemAnchor, seconds);
    } else if (list->getDirection() == Direction::Vertical || list->getDirection() == Direction::Horizontal) {
        const tessel::Rect row = getPooledRowRect(index);
        // The container position that brings the row's anchor point onto the view's. With a view
        // 600 high, a row 100 high at y 900 and both anchors 0.5, y is 300 - 900 - 50 = -650.
        const Vec2 wanted = list->getContentSize().toVec2() * viewAnchor - row.origin - row.size.toVec2() * itemAnchor;
        list->startAutoScrollToDestination(keepInBounds(wanted), seconds, true);
    }
}

void UIListView::jumpToPercent(float percent) {
    if (list->getDirection() == Direction::Vertical) {
        list->jumpToPercentVertical(percent);
    } else if (list->getDirection() == Direction::Horizontal) {
        list->jumpToPercentHorizontal(percent);
    }
}

void UIListView::scrollToPercent(float percent, float seconds, bool attenuated) {
    if (list->getDirection() == Direction::Vertical) {
        list->scrollToPercentVertical(percent, seconds, attenuated);
    } else if (list->getDirection() == Direction::Horizontal) {
        list->scrollToPercentHorizontal(percent, seconds, attenuated);
    }
}

float UIListView::getCurrentScrollPercent() const {
    if (list->getDirection() != Direction::Vertical && list->getDirection() != Direction::Horizontal) {
        return 0;
    }
    // How far the container can move. A vertical list with a view of 600 and a container of 1000
    // has 400, so a container y of -300 gives 25 percent.
    const float travel = (list->getInnerContainerSize() - list->getContentSize()).toVec2()[getAxis()];
    return toPercent(travel + list->getInnerContainerPosition()[getAxis()], travel);
}

// Needs a container at least as large as the view, or the lower bound would exceed 0. For 600 in
// 1000, the position stays from -400 to 0.
Vec2 UIListView::keepInBounds(Vec2 containerPosition) const {
    return glm::clamp(containerPosition, (list->getContentSize() - list->getInnerContainerSize()).toVec2(), Vec2(0, 0));
}

void UIListView::doSetAllChildDetectVisble() {
    for (tessel::Widget* wrapper : list->getItems()) {
        const auto check = [this, wrapper](float) {
            // The view in container coordinates: a container at y -400 shows what starts at y 400.
            const tessel::Rect view{-list->getInnerContainerPosition(), list->getContentSize()};
            wrapper->setVisible(view.intersectsRect(wrapper->getBoundingBox()));
        };
        wrapper->schedule(getWatcher().guard(check), "__check__");
    }
}

} // namespace cc
